#include "drills/decimals/order_of_operations.h"

#include <utility>

namespace drills {

Form7::Form7(std::function<void()> showMenu) : DrillWindow(Form7Frame(), std::move(showMenu)) {}

void Form7::BuildSheet(platform::FormWidget* window) {
  platform::Look look;
  look.font = platform::Mincho(9.75);
  look.face = platform::kWhite;
  look.text = platform::kRed;
  look.border = true;
  label3_ = platform::AddLabel(window, "Label3", {240, 1200, 4920, 840}, QString(), look);
}

void Form7::ForgetSheet() { label3_ = nullptr; }

void Form7::StartBody() {}

void Form7::GradeBody() {}

}  // namespace drills
