#pragma once
// The rules of the word-problem board: what its start sets, what a click on a cell poses, and
// how the hundred cells are graded. Standard C++ only.

#include <array>
#include <string>

#include "drills/hundred_square/board_rules.h"

namespace drills {

// The board's numbers. They belong to the window object and outlive its closing.
struct WordProblemSheet {
  // The numbers of the last problem posed in each column, whatever its row; a start sets
  // element c to c (the headers show 0 to 9).
  std::array<float, kBoardSize> FirstNumbers{};
  std::array<float, kBoardSize> SecondNumbers{};
  // The answer of the problem last posed in each cell; 0 for a cell not clicked since the start.
  BoardOf<float> CorrectAnswers{};
};

// A start: FirstNumbers and SecondNumbers run 0 to 9, every stored answer is 0. Nothing drawn.
void StartWordProblems(WordProblemSheet& sheet);

// Poses the problem of cell (row, column): draws and stores its numbers in that column's
// FirstNumbers and SecondNumbers (as far as it makes them), stores its answer, and gives its
// sentence (UTF-8). Every call poses afresh.
std::string PoseProblem(WordProblemSheet& sheet, int row, int column);

// Grading: a cell is right when its text is not empty and matches its stored answer.
BoardGrading GradeWordProblems(const WordProblemSheet& sheet, const CellTexts& texts);

}  // namespace drills
