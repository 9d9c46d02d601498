#include "drills/hundred_square/word_problem_board.h"

#include <utility>

namespace drills {

WordProblemBoard::WordProblemBoard(std::function<void()> showMenu) : DrillWindow(WordProblemBoardFrame(), std::move(showMenu)) {}

void WordProblemBoard::BuildSheet(platform::FormWidget* window) {
  platform::Look look;
  look.font = platform::Mincho(9.75);
  look.face = platform::kWhite;
  look.text = platform::kRed;
  look.border = true;
  label3_ = platform::AddLabel(window, "Label3", {1080, 5400, 4200, 1320}, QString(), look);
}

void WordProblemBoard::ForgetSheet() { label3_ = nullptr; }

void WordProblemBoard::StartBody() {}

void WordProblemBoard::GradeBody() {}

}  // namespace drills
