#include "drills/hundred_square/hundred_square_rules.h"

#include <algorithm>

#include "drills/common/numbers.h"

namespace drills {
namespace {

struct HeaderDraw {
  int n;
  int k;
};

// Per operation and level: the column numbers' draw (in division, the factor that the row
// number multiplies) and the row numbers' draw.
struct SheetDraw {
  HeaderDraw column;
  HeaderDraw row;
};
constexpr std::array<std::array<SheetDraw, 3>, 4> kSheetDraws = {{
    {{{{199, 1}, {99, 1}}, {{399, 101}, {399, 101}}, {{899, 101}, {899, 101}}}},  // addition
    {{{{299, 101}, {99, 1}}, {{299, 301}, {249, 1}}, {{499, 501}, {499, 1}}}},    // subtraction
    {{{{99, 1}, {9, 1}}, {{99, 1}, {99, 1}}, {{399, 1}, {249, 1}}}},              // multiplication
    {{{{9, 11}, {8, 2}}, {{19, 20}, {18, 2}}, {{49, 50}, {49, 1}}}},              // division
}};

float Drawn(const HeaderDraw& draw) { return static_cast<float>(DrawWhole(draw.n, draw.k)); }

}  // namespace

void DrawHundredSquare(HundredSquareSheet& sheet, HundredSquareOperation operation, int level) {
  for (auto& row : sheet.CorrectAnswers) row.fill(0.0f);
  const SheetDraw& draw = kSheetDraws[static_cast<std::size_t>(operation)]
                                     [static_cast<std::size_t>(std::clamp(level, 1, 3) - 1)];
  if (operation == HundredSquareOperation::kDivision) {
    // Each column number is its factor times the row number of the same index, so the cells
    // of the diagonal divide exactly.
    for (std::size_t i = 0; i < kBoardSize; ++i) {
      sheet.ColumnNumbers[i] = Drawn(draw.column);
      sheet.RowNumbers[i] = Drawn(draw.row);
      sheet.ColumnNumbers[i] =
          StoreSingle(static_cast<double>(sheet.ColumnNumbers[i]) * sheet.RowNumbers[i]);
    }
    return;
  }
  for (float& number : sheet.ColumnNumbers) number = Drawn(draw.column);
  for (float& number : sheet.RowNumbers) number = Drawn(draw.row);
}

float RightValue(HundredSquareOperation operation, float columnNumber, float rowNumber) {
  const double column = columnNumber;
  const double row = rowNumber;
  switch (operation) {
    case HundredSquareOperation::kAddition:
      return StoreSingle(column + row);
    case HundredSquareOperation::kSubtraction:
      return StoreSingle(column - row);
    case HundredSquareOperation::kMultiplication:
      return StoreSingle(column * row);
    case HundredSquareOperation::kDivision:
      break;
  }
  // A row number of 0 (only before the first start) gives the quotient 0.
  return static_cast<float>(WholeDivide(column, row));
}

BoardGrading GradeHundredSquare(HundredSquareSheet& sheet, HundredSquareOperation operation,
                                const CellTexts& texts) {
  for (std::size_t r = 0; r < kBoardSize; ++r) {
    for (std::size_t c = 0; c < kBoardSize; ++c) {
      sheet.CorrectAnswers[r][c] =
          RightValue(operation, sheet.ColumnNumbers[c], sheet.RowNumbers[r]);
    }
  }
  const bool needsText = operation == HundredSquareOperation::kAddition ||
                         operation == HundredSquareOperation::kSubtraction;
  return GradeCells(sheet.CorrectAnswers, texts, needsText);
}

}  // namespace drills
