#include "drills/hundred_square/word_problem_board.h"

#include <utility>

namespace drills {

Form11::Form11(std::function<void()> showMenu) : DrillWindow(Form11Frame(), std::move(showMenu)) {}

void Form11::BuildSheet(platform::FormWidget* window) {
  platform::Look look;
  look.font = platform::Mincho(9.75);
  look.face = platform::kWhite;
  look.text = platform::kRed;
  look.border = true;
  label3_ = platform::AddLabel(window, "Label3", {1080, 5400, 4200, 1320}, QString(), look);
}

void Form11::ForgetSheet() { label3_ = nullptr; }

void Form11::StartBody() {}

void Form11::GradeBody() {}

}  // namespace drills
