/*
 * Scores each cell on its own, one point apiece, so a full board gives 100.
 */
#include "drills/hundred_square/board_rules.h"

#include "drills/common/numbers.h"

namespace drills {

BoardGrading GradeCells(const BoardOf<float>& answers, const CellTexts& texts, bool needsText) {
  BoardGrading grading;
  for (std::size_t r = 0; r < kBoardSize; ++r) {
    for (std::size_t c = 0; c < kBoardSize; ++c) {
      const std::string& text = texts[r][c];
      // IsNonEmpty can only take a match away: with needsText, an empty cell scores nothing.
      const bool right = AnswerMatches(text, answers[r][c]) && (!needsText || IsNonEmpty(text));
      grading.right[r][c] = right;
      if (right) grading.points = static_cast<std::int16_t>(grading.points + 1);
    }
  }
  return grading;
}

}  // namespace drills
