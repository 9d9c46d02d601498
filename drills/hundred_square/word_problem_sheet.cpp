/*
 * Keeps the word-problem board's numbers through a round: a start resets them, a posed problem
 * overwrites its cell's answer and its column's numbers, and grading compares the texts with the
 * answers last stored.
 */
#include "drills/hundred_square/word_problem_sheet.h"

#include <utility>

#include "drills/hundred_square/word_problem_templates.h"

namespace drills {

void StartWordProblems(WordProblemSheet& sheet) {
  for (auto& row : sheet.CorrectAnswers) row.fill(0.0f);
  for (std::size_t c = 0; c < kBoardSize; ++c) sheet.FirstNumbers[c] = static_cast<float>(c);
  for (std::size_t c = 0; c < kBoardSize; ++c) sheet.SecondNumbers[c] = static_cast<float>(c);
}

std::string PoseProblem(WordProblemSheet& sheet, int row, int column) {
  const auto r = static_cast<std::size_t>(row);
  const auto c = static_cast<std::size_t>(column);
  PosedProblem posed = PoseTemplate(WordProblemTemplates().at(r).at(c));
  if (posed.firstNumber) sheet.FirstNumbers[c] = *posed.firstNumber;
  // Cell (1, 5) makes no B, so posing it leaves SecondNumbers[5] as the start or an earlier
  // problem set it.
  if (posed.secondNumber) sheet.SecondNumbers[c] = *posed.secondNumber;
  sheet.CorrectAnswers[r][c] = posed.answer;
  return std::move(posed.sentence);
}

BoardGrading GradeWordProblems(const WordProblemSheet& sheet, const CellTexts& texts) {
  return GradeCells(sheet.CorrectAnswers, texts, /*needsText=*/true);
}

}  // namespace drills
