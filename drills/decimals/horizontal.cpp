#include "drills/decimals/horizontal.h"

#include <utility>

namespace drills {

Form6::Form6(std::function<void()> showMenu) : DrillWindow(Form6Frame(), std::move(showMenu)) {}

void Form6::BuildSheet(platform::FormWidget* window) {
  platform::Look look;
  look.font = platform::Mincho(9.75);
  look.face = platform::kWhite;
  look.text = platform::kBlack;
  look.border = true;
  label3_ = platform::AddLabel(window, "Label3", {240, 1200, 3600, 720}, QString(), look);
}

void Form6::ForgetSheet() { label3_ = nullptr; }

void Form6::StartBody() {}

void Form6::GradeBody() {}

}  // namespace drills
