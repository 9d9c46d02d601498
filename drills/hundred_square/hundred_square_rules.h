#pragma once
// The rules of the hundred-square game: drawing a sheet's ten column numbers and ten row
// numbers for an operation and a level, and grading the hundred cells, each against the column
// number and the row number joined by the operation selected when grading. Standard C++ only.

#include <array>

#include "drills/hundred_square/board_rules.h"

namespace drills {

// The operations, in the order of their options.
enum class HundredSquareOperation { kAddition, kSubtraction, kMultiplication, kDivision };

// The game's numbers. They belong to the window object and outlive its closing.
struct HundredSquareSheet {
  std::array<float, kBoardSize> ColumnNumbers{};  // index = column, shown in the column headers
  std::array<float, kBoardSize> RowNumbers{};     // index = row, shown in the row headers
  BoardOf<float> CorrectAnswers{};                // set to 0 by a start, worked out by grading
};

// A start: every stored answer 0, then the twenty header numbers drawn for the operation and
// level 1 to 3: the ten column numbers, then the ten row numbers; in division, index by index,
// a factor and a row number, the column number being their product.
void DrawHundredSquare(HundredSquareSheet& sheet, HundredSquareOperation operation, int level);

// A cell's right value, worked out in double precision and stored in single precision; in
// division the whole quotient (a row number of 0, only before the first start, gives 0).
float RightValue(HundredSquareOperation operation, float columnNumber, float rowNumber);

// Grading: every CorrectAnswers is worked out anew under `operation`; a cell is right when its
// text matches, and under addition and subtraction also holds some text.
BoardGrading GradeHundredSquare(HundredSquareSheet& sheet, HundredSquareOperation operation,
                                const CellTexts& texts);

}  // namespace drills
