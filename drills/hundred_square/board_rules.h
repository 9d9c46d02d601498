#pragma once
// What the two hundred-square boards share apart from their windows: a ten-by-ten board of
// cells, and grading every cell's text against its stored answer. Standard C++ only.

#include <array>
#include <cstdint>
#include <string>

namespace drills {

inline constexpr int kBoardSize = 10;

// One value per cell, indexed [row][column]: row 0 is the top row, column 0 the left column.
template <typename T>
using BoardOf = std::array<std::array<T, kBoardSize>, kBoardSize>;

// The texts of the hundred cells, UTF-8.
using CellTexts = BoardOf<std::string>;

struct BoardGrading {
  std::int16_t points = 0;  // one point a right cell
  BoardOf<bool> right{};    // a wrong cell is overwritten with its stored answer, in red
};

// A cell is right when its text matches its stored answer (AnswerMatches) and, where
// `needsText`, the text is not empty (a text of blanks alone is not empty).
BoardGrading GradeCells(const BoardOf<float>& answers, const CellTexts& texts, bool needsText);

}  // namespace drills
