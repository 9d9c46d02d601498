/*
 * Runs the hundred-square game in its window: it describes the board, draws header numbers on a
 * start and grades the hundred cells. BuildSheet makes the controls and ForgetSheet drops the
 * pointers to them, while the numbers in sheet_ live on in the window object. StartBody fills
 * sheet_ and shows it in the headers; GradeBody works out the answers from those same numbers, so
 * the headers and sheet_ must stay in step.
 */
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

const QColor kColumnHeaderGreen(192, 255, 192);
const QColor kRowHeaderYellow(255, 255, 128);

// A header of the board (and the corner above the row headers): Gothic 11.25, centred, bordered.
platform::Look HeaderLook(QColor face) {
  return {
      .font = Gothic(11.25), .face = face, .text = {}, .align = Qt::AlignHCenter, .border = true};
}

// The board of the hundred-square game.
const BoardLayout& HundredSquareLayout() {
  // Built once, on the first call, and shared by every later one. With headerTop 1440, row 0
  // stands at 1440 + 360 = 1800 and row 9 at 1440 + 3600 = 5040, so the usual cells end at 5415,
  // above the label at 5640. The size lists are left empty, so every cell and header keeps the
  // usual size.
  static const BoardLayout layout{
      .title = QStringLiteral("五年生 の 百ますゲーム"),
      .titleWidth = 3615,
      .headerTop = 1440,
      .cellFace = std::nullopt,
      .firstCellRedOnWhite = true,
      .columnHeaderLook = HeaderLook(kColumnHeaderGreen),
      .rowHeaderLook = HeaderLook(kRowHeaderYellow),
      .cornerLook = HeaderLook(kColumnHeaderGreen),
      .labelAt = {1080, 5640, 3600, 1200},
      .labelLook = {.font = Mincho(12), .face = platform::kWhite, .text = {}, .border = true},
  };
  return layout;
}

}  // namespace

// --- the game ---

namespace {

// The corner's sign, by operation.
const std::array<QString, 4>& CornerSigns() {
  // StartBody indexes this by the enum's value, so the order must follow HundredSquareOperation.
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
    // Level 3, since StartBody clamps the level to 1 to 3.
    default:
      return QStringLiteral("   わり算、答えだけ　あまりはいらない！");
  }
}

}  // namespace

HundredSquareDrill::HundredSquareDrill(std::function<void()> showMenu)
    : DrillWindow(HundredSquareFrame(), std::move(showMenu)) {}

void HundredSquareDrill::BuildSheet(platform::WindowWidget* window) {
  controls_.board = BuildBoard(window, HundredSquareLayout(), StartButton());
}

// Resets the pointers to nullptr and deletes nothing.
void HundredSquareDrill::ForgetSheet() { controls_ = {}; }

HundredSquareOperation HundredSquareDrill::SelectedOperation() const {
  // The clamp keeps the value a valid index for the sign and draw tables; -1, for instance,
  // becomes addition.
  return static_cast<HundredSquareOperation>(std::clamp(SelectedOption(), 0, 3));
}

void HundredSquareDrill::StartBody() {
  const HundredBoard& board = controls_.board;
  // Also takes back the red that WriteCorrections left in wrong cells.
  board.ClearCells(kCellTextColour);
  const HundredSquareOperation operation = SelectedOperation();
  const int level = std::clamp(SelectedLevel(), 1, 3);
  board.corner->SetCaption(CornerSigns()[static_cast<std::size_t>(operation)]);
  board.label->SetCaption(Instruction(operation, level));
  // Must come before the loop, which copies the new numbers into the headers.
  DrawHundredSquare(sheet_, operation, level);
  for (std::size_t i = 0; i < kBoardSize; ++i) {
    board.columnHeaders[i]->SetCaption(Text(sheet_.ColumnNumbers[i]));
    board.rowHeaders[i]->SetCaption(Text(sheet_.RowNumbers[i]));
  }
}

std::int16_t HundredSquareDrill::GradeBody() {
  // The operation is read again now; the level is not.
  const BoardGrading grading =
      GradeHundredSquare(sheet_, SelectedOperation(), controls_.board.Texts());
  // Needs the CorrectAnswers that GradeHundredSquare has just filled in, and overwrites wrong
  // cells only after their texts were read.
  controls_.board.WriteCorrections(sheet_.CorrectAnswers, grading);
  return grading.points;
}

}  // namespace drills
