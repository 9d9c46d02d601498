#include "drills/hundred_square/hundred_square.h"

#include <algorithm>
#include <utility>

#include "drills/common/frame_table.h"
#include "drills/common/numbers.h"

namespace drills {
namespace {

using platform::Gothic;
using platform::Mincho;

QString Text(float x) { return QString::fromStdString(NumberText(x)); }

// The board of the hundred-square game.
const BoardLayout& HundredSquareLayout() {
  static const BoardLayout layout = [] {
    BoardLayout b;
    b.title = QStringLiteral("五年生 の 百ますゲーム");
    b.titleWidth = 3615;
    b.headerTop = 1440;
    b.cellFace = std::nullopt;
    b.firstCellRedOnWhite = true;
    b.columnHeaderLook = {.font = Gothic(11.25),
                          .face = QColor(192, 255, 192),
                          .text = {},
                          .align = Qt::AlignHCenter,
                          .border = true};
    b.rowHeaderLook = {.font = Gothic(11.25),
                       .face = QColor(255, 255, 128),
                       .text = {},
                       .align = Qt::AlignHCenter,
                       .border = true};
    b.cornerLook = b.columnHeaderLook;
    b.labelAt = {1080, 5640, 3600, 1200};
    b.labelLook = {.font = Mincho(12), .face = platform::kWhite, .text = {}, .border = true};
    return b;
  }();
  return layout;
}

}  // namespace

// --- the game ---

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
    {{{{199, 1}, {99, 1}}, {{399, 101}, {399, 101}}, {{899, 101}, {899, 101}}}},  // たし算
    {{{{299, 101}, {99, 1}}, {{299, 301}, {249, 1}}, {{499, 501}, {499, 1}}}},    // ひき算
    {{{{99, 1}, {9, 1}}, {{99, 1}, {99, 1}}, {{399, 1}, {249, 1}}}},              // かけ算
    {{{{9, 11}, {8, 2}}, {{19, 20}, {18, 2}}, {{49, 50}, {49, 1}}}},              // わり算
}};

// The corner's sign, by operation.
const std::array<QString, 4>& CornerSigns() {
  static const std::array<QString, 4> signs = {
      QStringLiteral("＋"),  // U+FF0B
      QStringLiteral("－"),  // U+FF0D
      QStringLiteral("×"),   // U+00D7
      QStringLiteral("÷"),   // U+00F7
  };
  return signs;
}

// The instruction, by operation; division has one per level.
QString Instruction(int operation, int level) {
  switch (operation) {
    case HundredSquareDrill::kAddition:
      return QStringLiteral("みどり色のカズと き色のカズを たしてください。");
    case HundredSquareDrill::kSubtraction:
      return QStringLiteral("みどりのカズからき色のカズを ひいてください。");
    case HundredSquareDrill::kMultiplication:
      return QStringLiteral("みどり色のカズと き色のカズを かけてください。");
    default:
      break;
  }
  switch (level) {
    case 1:
      return QStringLiteral(" わり算、  答えだけ　あまりはいらない！　");
    case 2:
      return QStringLiteral("  わり算、  答えだけ　あまりはいらない！");
    default:
      return QStringLiteral("   わり算、答えだけ　あまりはいらない！");
  }
}

}  // namespace

HundredSquareDrill::HundredSquareDrill(std::function<void()> showMenu)
    : DrillWindow(HundredSquareFrame(), std::move(showMenu)) {}

void HundredSquareDrill::BuildSheet(platform::FormWidget* window) {
  board_ = BuildBoard(window, HundredSquareLayout(), StartButton());
}

void HundredSquareDrill::ForgetSheet() { board_ = {}; }

void HundredSquareDrill::StartBody() {
  Score = 0;
  board_.ClearCells(kCellTextColour);
  for (auto& row : CorrectAnswers) row.fill(0.0f);

  const int operation = std::clamp(SelectedOption(), 0, 3);
  const int level = std::clamp(SelectedLevel(), 1, 3);
  board_.corner->SetCaption(CornerSigns()[static_cast<std::size_t>(operation)]);
  board_.label->SetCaption(Instruction(operation, level));
  DrawHeaders(operation, level);
}

void HundredSquareDrill::DrawHeaders(int operation, int level) {
  const SheetDraw& draw =
      kSheetDraws[static_cast<std::size_t>(operation)][static_cast<std::size_t>(level - 1)];
  if (operation == kDivision) {
    // Each column number is its factor times the row number of the same index, so the cells
    // of the diagonal divide exactly.
    for (std::size_t i = 0; i < kBoardSize; ++i) {
      ColumnNumbers[i] = static_cast<float>(DrawWhole(draw.column.n, draw.column.k));
      RowNumbers[i] = static_cast<float>(DrawWhole(draw.row.n, draw.row.k));
      ColumnNumbers[i] = static_cast<float>(static_cast<double>(ColumnNumbers[i]) * RowNumbers[i]);
      board_.columnHeaders[i]->SetCaption(Text(ColumnNumbers[i]));
      board_.rowHeaders[i]->SetCaption(Text(RowNumbers[i]));
    }
    return;
  }
  for (std::size_t i = 0; i < kBoardSize; ++i) {
    ColumnNumbers[i] = static_cast<float>(DrawWhole(draw.column.n, draw.column.k));
    board_.columnHeaders[i]->SetCaption(Text(ColumnNumbers[i]));
  }
  for (std::size_t k = 0; k < kBoardSize; ++k) {
    RowNumbers[k] = static_cast<float>(DrawWhole(draw.row.n, draw.row.k));
    board_.rowHeaders[k]->SetCaption(Text(RowNumbers[k]));
  }
}

float HundredSquareDrill::RightValue(int operation, float columnNumber, float rowNumber) {
  const double column = columnNumber;
  const double row = rowNumber;
  switch (operation) {
    case kAddition:
      return static_cast<float>(column + row);
    case kSubtraction:
      return static_cast<float>(column - row);
    case kMultiplication:
      return static_cast<float>(column * row);
    default:
      // A row number of 0 (only before the first start) gives the quotient 0.
      return static_cast<float>(WholeDivide(column, row));
  }
}

void HundredSquareDrill::GradeBody() {
  // The operation is read again now; the level is not.
  const int operation = std::clamp(SelectedOption(), 0, 3);
  const bool needsText = operation == kAddition || operation == kSubtraction;
  for (std::size_t r = 0; r < kBoardSize; ++r) {
    for (std::size_t c = 0; c < kBoardSize; ++c) {
      CorrectAnswers[r][c] = RightValue(operation, ColumnNumbers[c], RowNumbers[r]);
    }
  }
  const BoardGrading grading = GradeCells(CorrectAnswers, board_.Texts(), needsText);
  Score = grading.score;
  board_.WriteCorrections(CorrectAnswers, grading);
}

}  // namespace drills
