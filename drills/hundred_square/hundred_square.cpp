#include "drills/hundred_square/hundred_square.h"

#include <QTextDocument>
#include <algorithm>
#include <utility>

#include "drills/common/frame_table.h"
#include "drills/common/numbers.h"

namespace drills {
namespace {

using platform::Gothic;
using platform::Look;
using platform::Mincho;
using platform::Twips;

// Neighbouring cells and headers overlap by 15 twips, so that they share their border lines.
constexpr int kLeft = 1080;       // column 0 of the cells
constexpr int kHeaderLeft = 480;  // the row headers and the corner
constexpr int kStepAcross = 600;
constexpr int kStepDown = 360;
constexpr int kCellWidth = 615;
constexpr int kCellHeight = 375;

Twips Sized(Twips at, const std::vector<SizeException>& sizes, int row, int column,
            bool byColumnOnly) {
  for (const SizeException& s : sizes) {
    if (s.column == column && (byColumnOnly || s.row == row)) {
      at.width = s.width;
      at.height = s.height;
    }
  }
  return at;
}

QString Text(float x) { return QString::fromStdString(NumberText(x)); }

}  // namespace

// --- the board ---

const BoardLayout& HundredSquareLayout() {
  static const BoardLayout layout = [] {
    BoardLayout b;
    b.title = QStringLiteral("五年生 の 百ますゲーム");
    b.titleWidth = 3615;
    b.headerTop = 1440;
    b.cellFace = std::nullopt;
    b.firstCellRedOnWhite = true;
    b.columnHeaderLook = {.font = Gothic(11.25), .face = QColor(192, 255, 192), .text = {},
                          .align = Qt::AlignHCenter, .border = true};
    b.rowHeaderLook = {.font = Gothic(11.25), .face = QColor(255, 255, 128), .text = {},
                       .align = Qt::AlignHCenter, .border = true};
    b.cornerLook = b.columnHeaderLook;
    b.instructionAt = {1080, 5640, 3600, 1200};
    b.instructionLook = {.font = Mincho(12), .face = platform::kWhite, .text = {},
                         .border = true};
    return b;
  }();
  return layout;
}

HundredBoard BuildBoard(platform::FormWidget* window, const BoardLayout& layout,
                        QWidget* tabAfter) {
  HundredBoard board;
  const int cellTop = layout.headerTop + kStepDown;

  board.label6 = platform::AddLabel(window, QStringLiteral("Label6"),
                                    {360, 120, layout.titleWidth, 255}, layout.title,
                                    {.font = Mincho(12), .face = platform::kWhite, .text = {}});

  for (int i = 0; i < kBoardSize; ++i) {
    const Twips at = Sized({kLeft + kStepAcross * i, layout.headerTop, kCellWidth, kCellHeight},
                           layout.columnHeaderSizes, 0, i, true);
    board.label1[static_cast<std::size_t>(i)] = platform::AddLabel(
        window, platform::ArrayName("Label1", i), at, {}, layout.columnHeaderLook);
  }
  board.label1[kBoardSize] = platform::AddLabel(
      window, platform::ArrayName("Label1", kBoardSize),
      Sized({kHeaderLeft, layout.headerTop, kCellWidth, kCellHeight}, layout.columnHeaderSizes,
            0, kBoardSize, true),
      {}, layout.cornerLook);
  for (int k = 0; k < kBoardSize; ++k) {
    const Twips at = Sized({kHeaderLeft, cellTop + kStepDown * k, kCellWidth, kCellHeight},
                           layout.rowHeaderSizes, 0, k, true);
    board.label2[static_cast<std::size_t>(k)] = platform::AddLabel(
        window, platform::ArrayName("Label2", k), at, {}, layout.rowHeaderLook);
  }

  Look cellLook{.font = Gothic(9), .face = {}, .text = {}, .align = Qt::AlignHCenter};
  if (layout.cellFace) {
    cellLook.face = *layout.cellFace;
  } else {
    cellLook.face = platform::kSystemWindow;
    cellLook.text = platform::kSystemText;
  }
  for (int k = 0; k < kBoardSize; ++k) {
    const QByteArray rowName = QByteArray("Text") + QByteArray::number(k + 1);
    for (int i = 0; i < kBoardSize; ++i) {
      Look look = cellLook;
      if (layout.firstCellRedOnWhite && k == 0 && i == 0) {
        look.face = platform::kWhite;
        look.text = platform::kRed;
      }
      const Twips at = Sized({kLeft + kStepAcross * i, cellTop + kStepDown * k, kCellWidth,
                              kCellHeight},
                             layout.cellSizes, k, i, false);
      board.cells[static_cast<std::size_t>(k)][static_cast<std::size_t>(i)] =
          platform::AddMultiLineBox(window, platform::ArrayName(rowName.constData(), i), at,
                                    look);
    }
  }

  board.label3 = platform::AddLabel(window, QStringLiteral("Label3"), layout.instructionAt, {},
                                    layout.instructionLook);

  for (int n = 0; n < 5; ++n) {
    board.shape5[static_cast<std::size_t>(n)] = platform::AddShape(
        window, platform::ArrayName("Shape5", n),
        {1680 + 240 * n, n % 2 == 0 ? 7560 : 7320, 255, 255},
        platform::Decoration::Kind::FilledSquare, QColor(255, 128, 128));
  }

  // Focus order: the bottom-right cell first, leftwards along each row, bottom row to top row.
  QWidget* previous = tabAfter;
  for (int k = kBoardSize - 1; k >= 0; --k) {
    for (int i = kBoardSize - 1; i >= 0; --i) {
      QWidget* cell = board.Cell(k, i);
      if (previous) QWidget::setTabOrder(previous, cell);
      previous = cell;
    }
  }
  return board;
}

namespace {

// A cell's text is written straight into its document: a hundred cells written through the
// edit widget's own setPlainText take about twice as long, enough to make a grading of the
// whole board cost most of a frame. The centring lives in the document and stays. A cell holds
// one line here, so there is no line break to convert.
void SetCellText(platform::MultiLineBox* cell, const QString& text) {
  cell->document()->setPlainText(text);
}

// Recolouring a box changes its palette and repaints it: a box that has the colour already is
// left as it is.
void SetCellColour(platform::MultiLineBox* cell, QColor colour) {
  if (platform::TextColour(cell) != colour) platform::SetTextColour(cell, colour);
}

}  // namespace

void HundredBoard::ClearCells(QColor textColour) const {
  for (int i = 0; i < kBoardSize; ++i) {
    for (int k = 0; k < kBoardSize; ++k) {
      if (!Cell(k, i)->document()->isEmpty()) SetCellText(Cell(k, i), {});
    }
    for (int k = 0; k < kBoardSize; ++k) SetCellColour(Cell(k, i), textColour);
  }
}

void HundredBoard::WriteCorrection(int row, int column, float rightValue) const {
  platform::MultiLineBox* cell = Cell(row, column);
  SetCellText(cell, Text(rightValue));
  SetCellColour(cell, QColor(kCorrectionColour.red, kCorrectionColour.green,
                             kCorrectionColour.blue));
}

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

HundredSquareDrill::HundredSquareDrill(std::function<void()> showMenu) : DrillWindow(HundredSquareFrame(), std::move(showMenu)) {}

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
  board_.Corner()->SetCaption(CornerSigns()[static_cast<std::size_t>(operation)]);
  board_.label3->SetCaption(Instruction(operation, level));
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
      board_.label1[i]->SetCaption(Text(ColumnNumbers[i]));
      board_.label2[i]->SetCaption(Text(RowNumbers[i]));
    }
    return;
  }
  for (std::size_t i = 0; i < kBoardSize; ++i) {
    ColumnNumbers[i] = static_cast<float>(DrawWhole(draw.column.n, draw.column.k));
    board_.label1[i]->SetCaption(Text(ColumnNumbers[i]));
  }
  for (std::size_t k = 0; k < kBoardSize; ++k) {
    RowNumbers[k] = static_cast<float>(DrawWhole(draw.row.n, draw.row.k));
    board_.label2[k]->SetCaption(Text(RowNumbers[k]));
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
  Score = 0;
  for (int i = 0; i < kBoardSize; ++i) {
    for (int k = 0; k < kBoardSize; ++k) {
      float& right = CorrectAnswers[static_cast<std::size_t>(k)][static_cast<std::size_t>(i)];
      right = RightValue(operation, ColumnNumbers[static_cast<std::size_t>(i)],
                         RowNumbers[static_cast<std::size_t>(k)]);
      const std::string text = platform::BoxUtf8(board_.Cell(k, i));
      if (AnswerMatches(text, right) && (!needsText || IsNonEmpty(text))) {
        Score = static_cast<std::int16_t>(Score + 1);
      } else {
        board_.WriteCorrection(k, i, right);
      }
    }
  }
}

}  // namespace drills
