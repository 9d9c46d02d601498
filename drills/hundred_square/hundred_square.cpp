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
QString Instruction(HundredSquareOperation operation, int level) {
  switch (operation) {
    case HundredSquareOperation::kAddition:
      return QStringLiteral("みどり色のカズと き色のカズを たしてください。");
    case HundredSquareOperation::kSubtraction:
      return QStringLiteral("みどりのカズからき色のカズを ひいてください。");
    case HundredSquareOperation::kMultiplication:
      return QStringLiteral("みどり色のカズと き色のカズを かけてください。");
    case HundredSquareOperation::kDivision:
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

HundredSquareOperation HundredSquareDrill::SelectedOperation() const {
  return static_cast<HundredSquareOperation>(std::clamp(SelectedOption(), 0, 3));
}

void HundredSquareDrill::StartBody() {
  board_.ClearCells(kCellTextColour);
  const HundredSquareOperation operation = SelectedOperation();
  const int level = std::clamp(SelectedLevel(), 1, 3);
  board_.corner->SetCaption(CornerSigns()[static_cast<std::size_t>(operation)]);
  board_.label->SetCaption(Instruction(operation, level));
  DrawHundredSquare(Sheet, operation, level);
  for (std::size_t i = 0; i < kBoardSize; ++i) {
    board_.columnHeaders[i]->SetCaption(Text(Sheet.ColumnNumbers[i]));
    board_.rowHeaders[i]->SetCaption(Text(Sheet.RowNumbers[i]));
  }
}

std::int16_t HundredSquareDrill::GradeBody() {
  // The operation is read again now; the level is not.
  const BoardGrading grading = GradeHundredSquare(Sheet, SelectedOperation(), board_.Texts());
  board_.WriteCorrections(Sheet.CorrectAnswers, grading);
  return grading.points;
}

}  // namespace drills
