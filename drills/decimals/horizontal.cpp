#include "drills/decimals/horizontal.h"

#include <utility>

namespace drills {

HorizontalMultiplyDivideDrill::HorizontalMultiplyDivideDrill(std::function<void()> showMenu) : DrillWindow(HorizontalMultiplyDivideFrame(), std::move(showMenu)) {}

void HorizontalMultiplyDivideDrill::BuildSheet(platform::FormWidget* window) {
  platform::Look look;
  look.font = platform::Mincho(9.75);
  look.face = platform::kWhite;
  look.text = platform::kBlack;
  look.border = true;
  label3_ = platform::AddLabel(window, "Label3", {240, 1200, 3600, 720}, QString(), look);
}

void HorizontalMultiplyDivideDrill::ForgetSheet() { label3_ = nullptr; }

void HorizontalMultiplyDivideDrill::StartBody() {}

void HorizontalMultiplyDivideDrill::GradeBody() {}

}  // namespace drills
