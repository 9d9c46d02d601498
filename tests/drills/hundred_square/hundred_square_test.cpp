// The hundred-square game: the board, the draws of every operation and level, grading.
#include <gtest/gtest.h>

#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "drills/common/numbers.h"
#include "drills/hundred_square/hundred_board.h"
#include "drills/hundred_square/hundred_square.h"
#include "platform/controls.h"
#include "platform/random.h"

namespace {

using drills::HundredSquareDrill;
using drills::kBoardSize;

constexpr float kTop = 0.99999994f;  // the largest single below 1
const QColor kStartColour(0, 0, 64);

// The generator value that makes DrawWhole(n, k) give v.
float DrawOf(int v, int n, int k) { return static_cast<float>((v - k + 0.5) / n); }

struct Range {
  int n, k;
};
struct SheetRanges {
  Range column;  // in division, the factor
  Range row;
};
const SheetRanges kRanges[4][3] = {
    {{{199, 1}, {99, 1}}, {{399, 101}, {399, 101}}, {{899, 101}, {899, 101}}},
    {{{299, 101}, {99, 1}}, {{299, 301}, {249, 1}}, {{499, 501}, {499, 1}}},
    {{{99, 1}, {9, 1}}, {{99, 1}, {99, 1}}, {{399, 1}, {249, 1}}},
    {{{9, 11}, {8, 2}}, {{19, 20}, {18, 2}}, {{49, 50}, {49, 1}}},
};

// The script giving these whole draws: ten column numbers then ten row numbers; in division,
// factor and row number index by index.
std::vector<float> SheetScript(int operation, int level, const std::vector<int>& columns,
                               const std::vector<int>& rows) {
  const SheetRanges& r = kRanges[operation][level - 1];
  std::vector<float> script;
  if (operation == HundredSquareDrill::kDivision) {
    for (std::size_t i = 0; i < 10; ++i) {
      script.push_back(DrawOf(columns[i], r.column.n, r.column.k));
      script.push_back(DrawOf(rows[i], r.row.n, r.row.k));
    }
    return script;
  }
  for (int v : columns) script.push_back(DrawOf(v, r.column.n, r.column.k));
  for (int v : rows) script.push_back(DrawOf(v, r.row.n, r.row.k));
  return script;
}

std::u16string U16(const QString& s) { return s.toStdU16String(); }

class HundredSquareDrillTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ClearRandomScript();
    form.Show();
  }
  void TearDown() override {
    if (form.IsOpen()) form.Close();
    platform::ClearRandomScript();
  }

  template <typename T = QWidget>
  T* Find(const QString& name) const {
    return form.Widget()->findChild<T*>(name);
  }
  void SelectOperation(int operation) {
    const char* names[] = {"Option1", "Option2", "Option3", "Option4"};
    Find<QRadioButton>(names[operation])->setChecked(true);
  }
  void SelectLevel(int level) {
    const char* names[] = {"Option5", "Option6", "Option7"};
    Find<QRadioButton>(names[level - 1])->setChecked(true);
  }
  void Start(int operation, int level, const std::vector<float>& script) {
    SelectOperation(operation);
    SelectLevel(level);
    platform::ScriptRandom(script);
    ASSERT_TRUE(form.StartButton()->isVisible());
    QTest::mouseClick(form.StartButton(), Qt::LeftButton);
  }
  void Grade() {
    ASSERT_TRUE(form.GradeButton()->isVisible());
    QTest::mouseClick(form.GradeButton(), Qt::LeftButton);
  }
  platform::MultiLineBox* Cell(int row, int column) const {
    return form.CellBox(row, column);
  }
  QString CellText(int row, int column) const { return Cell(row, column)->toPlainText(); }
  void Type(int row, int column, const std::string& text) {
    QTest::keyClicks(Cell(row, column), QString::fromStdString(text));
  }
  QString ColumnHeader(int i) const { return form.ColumnHeaderLabel(i)->text(); }
  QString RowHeader(int k) const { return form.RowHeaderLabel(k)->text(); }
  QString ScoreText() const { return form.ScoreLabel()->text(); }

  int menuShown = 0;
  HundredSquareDrill form{[this] { ++menuShown; }};
};

// --- the board at design ---

TEST_F(HundredSquareDrillTest, HundredCellsStandInTheirRowsAndColumns) {
  for (int k = 0; k < kBoardSize; ++k) {
    for (int i = 0; i < kBoardSize; ++i) {
      const QString name = QStringLiteral("Text%1(%2)").arg(k + 1).arg(i);
      const auto* cell = Find<platform::MultiLineBox>(name);
      ASSERT_EQ(cell, Cell(k, i)) << name.toStdString();
      EXPECT_EQ(cell->geometry(), platform::ToPixels({1080 + 600 * i, 1800 + 360 * k, 615, 375}))
          << name.toStdString();
      EXPECT_TRUE(cell->toPlainText().isEmpty());
      EXPECT_EQ(cell->font().family(), platform::FamilyName(platform::Typeface::Gothic));
      EXPECT_DOUBLE_EQ(cell->font().pointSizeF(), 9.0);
      EXPECT_TRUE(cell->font().bold());
      EXPECT_EQ(cell->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask,
                Qt::AlignHCenter);
      const bool first = k == 0 && i == 0;
      EXPECT_EQ(platform::TextColour(cell), first ? platform::kRed : platform::kSystemText);
      EXPECT_EQ(platform::FaceColour(cell), first ? platform::kWhite : platform::kSystemWindow);
    }
  }
}

TEST_F(HundredSquareDrillTest, HeadersCornerAndLabelsHaveTheirPlacesAndLooks) {
  struct Expected {
    const char* name;
    platform::Twips at;
    QColor face;
  };
  const QColor green(192, 255, 192), yellow(255, 255, 128);
  const Expected labels[] = {
      {"Label1(0)", {1080, 1440, 615, 375}, green},  {"Label1(9)", {6480, 1440, 615, 375}, green},
      {"Label1(10)", {480, 1440, 615, 375}, green},  {"Label2(0)", {480, 1800, 615, 375}, yellow},
      {"Label2(9)", {480, 5040, 615, 375}, yellow},  {"Label3", {1080, 5640, 3600, 1200}, Qt::white},
      {"Label9", {4440, 6960, 1095, 495}, QColor(255, 192, 255)},
      {"Label6", {360, 120, 3615, 255}, Qt::white},
  };
  for (const Expected& e : labels) {
    const auto* label = Find<platform::Label>(QString::fromLatin1(e.name));
    ASSERT_NE(label, nullptr) << e.name;
    EXPECT_EQ(label->geometry(), platform::ToPixels(e.at)) << e.name;
    EXPECT_EQ(platform::FaceColour(label), e.face) << e.name;
    EXPECT_EQ(label->frameShape(), QString(e.name) == "Label6" ? QFrame::NoFrame : QFrame::Box)
        << e.name;
  }
  for (int i = 0; i <= kBoardSize; ++i) {
    const platform::Label* header = i < kBoardSize ? form.ColumnHeaderLabel(i) : form.CornerLabel();
    EXPECT_TRUE(header->text().isEmpty());
    EXPECT_DOUBLE_EQ(header->font().pointSizeF(), 11.25);
    EXPECT_EQ(header->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  }
  const platform::Label* instruction = form.InstructionLabel();
  EXPECT_EQ(instruction->font().family(), platform::FamilyName(platform::Typeface::Mincho));
  EXPECT_DOUBLE_EQ(instruction->font().pointSizeF(), 12.0);
  EXPECT_TRUE(instruction->wordWrap());
  EXPECT_EQ(U16(form.TitleLabel()->text()), u"五年生 の 百ますゲーム");

  for (int n = 0; n < 5; ++n) {
    const auto* square = Find<platform::Decoration>(platform::ArrayName("Shape5", n));
    ASSERT_NE(square, nullptr) << n;
    EXPECT_EQ(square->geometry(),
              platform::ToPixels({1680 + 240 * n, n % 2 == 0 ? 7560 : 7320, 255, 255}));
    EXPECT_EQ(square->Colour(), QColor(255, 128, 128));
    EXPECT_EQ(square->ShapeKind(), platform::Decoration::Kind::FilledSquare);
  }
}

TEST_F(HundredSquareDrillTest, TabVisitsTheCellsFromBottomRightToTopLeftAfterTheButtons) {
  // The focusable controls in focus-chain order, starting at the name box.
  QWidget* start = Find(QStringLiteral("Text11(2)"));
  ASSERT_NE(start, nullptr);
  std::vector<QString> chain;
  QWidget* w = start;
  do {
    if ((w->focusPolicy() & Qt::TabFocus) && form.Widget()->isAncestorOf(w))
      chain.push_back(w->objectName());
    w = w->nextInFocusChain();
  } while (w != start && chain.size() < 1000);

  std::vector<QString> cells;
  for (int k = kBoardSize - 1; k >= 0; --k)
    for (int i = kBoardSize - 1; i >= 0; --i) cells.push_back(QStringLiteral("Text%1(%2)").arg(k + 1).arg(i));
  ASSERT_GE(chain.size(), cells.size());
  // The hundred cells close the chain, right after the start button.
  const std::vector<QString> tail(chain.end() - static_cast<std::ptrdiff_t>(cells.size()), chain.end());
  EXPECT_EQ(tail, cells);
  EXPECT_EQ(chain[chain.size() - cells.size() - 1], QStringLiteral("Command1"));

  // Before them: the sheet header (name, day, month), print, level, operation, grade, close.
  const std::vector<QString> frameOrder = {"Text11(2)", "Text11(1)", "Text11(0)", "Command5",
                                           "Option5",   "Option1",   "Command3",  "Command2",
                                           "Command1"};
  std::vector<QString> seen;
  for (const QString& name : chain)
    if (std::find(frameOrder.begin(), frameOrder.end(), name) != frameOrder.end())
      seen.push_back(name);
  EXPECT_EQ(seen, frameOrder);
}

// The board builder serves other boards too: the same grid with its own looks and sizes.
TEST(HundredBoard, ALayoutChangesOnlyWhatItSays) {
  drills::BoardLayout layout;
  layout.title = QStringLiteral("title");
  layout.titleWidth = 4935;
  layout.headerTop = 1200;
  layout.cellFace = QColor(192, 255, 255);
  layout.cellSizes = {{1, 4, 615, 405}, {6, 0, 600, 375}};
  layout.columnHeaderLook = {.font = platform::Gothic(14.25), .face = {}, .text = {},
                             .align = Qt::AlignHCenter, .border = false, .autoSize = false,
                             .transparent = true};
  layout.rowHeaderLook = layout.columnHeaderLook;
  layout.cornerLook = layout.columnHeaderLook;
  layout.cornerLook.font = platform::Gothic(15.75);
  layout.columnHeaderSizes = {{0, 3, 735, 375}};
  layout.rowHeaderSizes = {{0, 7, 615, 495}, {0, 9, 615, 495}};
  layout.labelAt = {1080, 5400, 4200, 1320};
  layout.labelLook = {.font = platform::Mincho(9.75), .face = platform::kWhite,
                            .text = platform::kRed, .border = true};

  platform::FormWidget window(QStringLiteral("Board"), QStringLiteral("Board"), 9075, 8325,
                              QColor(192, 255, 255));
  const drills::HundredBoard board = drills::BuildBoard(&window, layout, nullptr);

  EXPECT_EQ(board.CellBox(0, 0)->geometry(), platform::ToPixels({1080, 1560, 615, 375}));
  EXPECT_EQ(board.CellBox(9, 9)->geometry(), platform::ToPixels({6480, 4800, 615, 375}));
  EXPECT_EQ(board.CellBox(1, 4)->geometry(), platform::ToPixels({3480, 1920, 615, 405}));
  EXPECT_EQ(board.CellBox(6, 0)->geometry(), platform::ToPixels({1080, 3720, 600, 375}));
  EXPECT_EQ(board.CellBox(4, 1)->geometry(), platform::ToPixels({1680, 3000, 615, 375}));
  for (const auto* cell : {board.CellBox(0, 0), board.CellBox(5, 5)}) {
    EXPECT_EQ(platform::FaceColour(cell), QColor(192, 255, 255));
    EXPECT_EQ(platform::TextColour(cell), platform::kSystemText);
  }
  EXPECT_EQ(board.columnHeaders[3]->geometry(), platform::ToPixels({2880, 1200, 735, 375}));
  EXPECT_EQ(board.columnHeaders[4]->geometry(), platform::ToPixels({3480, 1200, 615, 375}));
  EXPECT_EQ(board.rowHeaders[7]->geometry(), platform::ToPixels({480, 4080, 615, 495}));
  EXPECT_EQ(board.rowHeaders[8]->geometry(), platform::ToPixels({480, 4440, 615, 375}));
  EXPECT_EQ(board.corner->geometry(), platform::ToPixels({480, 1200, 615, 375}));
  EXPECT_DOUBLE_EQ(board.corner->font().pointSizeF(), 15.75);
  EXPECT_FALSE(board.columnHeaders[0]->autoFillBackground());
  EXPECT_EQ(board.columnHeaders[0]->frameShape(), QFrame::NoFrame);
  EXPECT_EQ(board.label->geometry(), platform::ToPixels({1080, 5400, 4200, 1320}));
  EXPECT_EQ(platform::TextColour(board.label), platform::kRed);
  EXPECT_EQ(board.title->geometry(), platform::ToPixels({360, 120, 4935, 255}));
  // Without a control to follow, the cells still run bottom-right to top-left.
  QWidget* next = board.CellBox(9, 9)->nextInFocusChain();
  while (!(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
  EXPECT_EQ(next, board.CellBox(9, 8));
}

// --- start ---

// Every operation and level: the corner's sign, the instruction, and both ends of each range.
struct StartCase {
  int operation;
  int level;
  const char16_t* corner;
  const char16_t* instruction;
  int smallestColumn, smallestRow, largestColumn, largestRow;
};

class HundredSquareStarts : public HundredSquareDrillTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(HundredSquareStarts, StartWritesSignInstructionAndHeaders) {
  const StartCase& c = GetParam();
  for (const float r : {0.0f, kTop}) {
    Start(c.operation, c.level, std::vector<float>(20, r));
    EXPECT_EQ(platform::ScriptedRandomLeft(), 0u);  // exactly twenty draws
    EXPECT_EQ(U16(form.CornerLabel()->text()), c.corner);
    EXPECT_EQ(U16(form.InstructionLabel()->text()), c.instruction);
    const int column = r == 0.0f ? c.smallestColumn : c.largestColumn;
    const int row = r == 0.0f ? c.smallestRow : c.largestRow;
    for (int i = 0; i < kBoardSize; ++i) {
      EXPECT_EQ(ColumnHeader(i), QString::number(column)) << i;
      EXPECT_EQ(RowHeader(i), QString::number(row)) << i;
      EXPECT_EQ(form.ColumnNumbers[static_cast<std::size_t>(i)], static_cast<float>(column));
      EXPECT_EQ(form.RowNumbers[static_cast<std::size_t>(i)], static_cast<float>(row));
    }
  }
}

const char16_t kAdd[] = u"みどり色のカズと き色のカズを たしてください。";
const char16_t kSubtract[] = u"みどりのカズからき色のカズを ひいてください。";
const char16_t kMultiply[] = u"みどり色のカズと き色のカズを かけてください。";
// The three division texts differ in their blanks (U+3000 is the ideographic blank).
const char16_t kDivide1[] = u" わり算、  答えだけ\u3000あまりはいらない！\u3000";
const char16_t kDivide2[] = u"  わり算、  答えだけ\u3000あまりはいらない！";
const char16_t kDivide3[] = u"   わり算、答えだけ\u3000あまりはいらない！";

INSTANTIATE_TEST_SUITE_P(
    EveryOperationAndLevel, HundredSquareStarts,
    ::testing::Values(
        StartCase{0, 1, u"\uFF0B", kAdd, 1, 1, 199, 99},
        StartCase{0, 2, u"\uFF0B", kAdd, 101, 101, 499, 499},
        StartCase{0, 3, u"\uFF0B", kAdd, 101, 101, 999, 999},
        StartCase{1, 1, u"\uFF0D", kSubtract, 101, 1, 399, 99},
        StartCase{1, 2, u"\uFF0D", kSubtract, 301, 1, 599, 249},
        StartCase{1, 3, u"\uFF0D", kSubtract, 501, 1, 999, 499},
        StartCase{2, 1, u"\u00D7", kMultiply, 1, 1, 99, 9},
        StartCase{2, 2, u"\u00D7", kMultiply, 1, 1, 99, 99},
        StartCase{2, 3, u"\u00D7", kMultiply, 1, 1, 399, 249},
        // In division a column number is its factor times the row number of its index.
        StartCase{3, 1, u"\u00F7", kDivide1, 22, 2, 171, 9},
        StartCase{3, 2, u"\u00F7", kDivide2, 40, 2, 722, 19},
        StartCase{3, 3, u"\u00F7", kDivide3, 50, 1, 4802, 49}));

TEST_F(HundredSquareDrillTest, ColumnNumbersAreDrawnBeforeRowNumbers) {
  Start(HundredSquareDrill::kAddition, 1, SheetScript(0, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                                          {11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
  for (int i = 0; i < kBoardSize; ++i) {
    EXPECT_EQ(ColumnHeader(i), QString::number(i + 1));
    EXPECT_EQ(RowHeader(i), QString::number(i + 11));
  }
}

TEST_F(HundredSquareDrillTest, DivisionDrawsFactorAndRowNumberIndexByIndex) {
  const std::vector<int> factors = {19, 11, 12, 13, 14, 15, 16, 17, 18, 19};
  const std::vector<int> rows = {9, 2, 3, 4, 5, 6, 7, 8, 9, 2};
  Start(HundredSquareDrill::kDivision, 1, SheetScript(3, 1, factors, rows));
  for (std::size_t i = 0; i < 10; ++i) {
    EXPECT_EQ(ColumnHeader(static_cast<int>(i)), QString::number(factors[i] * rows[i]));
    EXPECT_EQ(RowHeader(static_cast<int>(i)), QString::number(rows[i]));
  }
  Grade();
  // 171 (19 × 9) by the row number 2 is 85, the remainder dropped.
  EXPECT_EQ(CellText(1, 0), QStringLiteral("85"));
  // Every diagonal cell divides exactly, giving its column's factor.
  for (int i = 0; i < kBoardSize; ++i)
    EXPECT_EQ(CellText(i, i), QString::number(factors[static_cast<std::size_t>(i)])) << i;
  EXPECT_EQ(form.Score, 0);
}

TEST_F(HundredSquareDrillTest, StartEmptiesAndRecoloursEveryCell) {
  Start(HundredSquareDrill::kMultiplication, 1, std::vector<float>(20, 0.5f));
  Type(0, 1, "1");
  Grade();
  ASSERT_EQ(platform::TextColour(Cell(0, 1)), platform::kRed);
  ASSERT_FALSE(ScoreText().isEmpty());

  Start(HundredSquareDrill::kAddition, 2, std::vector<float>(20, 0.5f));
  for (int k = 0; k < kBoardSize; ++k) {
    for (int i = 0; i < kBoardSize; ++i) {
      EXPECT_TRUE(CellText(k, i).isEmpty());
      EXPECT_EQ(platform::TextColour(Cell(k, i)), kStartColour);
      EXPECT_EQ(form.CorrectAnswers[static_cast<std::size_t>(k)][static_cast<std::size_t>(i)], 0.0f);
    }
  }
  EXPECT_TRUE(ScoreText().isEmpty());
}

// --- grading ---

TEST_F(HundredSquareDrillTest, RightCellsStayAndWrongOnesAreOverwrittenInRed) {
  // Every column number 12, row 0's number 1: the first row's right value is 12 everywhere.
  Start(HundredSquareDrill::kMultiplication, 1,
        SheetScript(2, 1, std::vector<int>(10, 12), {1, 2, 3, 4, 5, 6, 7, 8, 9, 2}));
  struct Entry {
    const char* text;
    bool right;
  };
  const Entry entries[kBoardSize] = {{"12", true},   {"12.0", true}, {" 12", true},
                                     {"  12 ", true}, {"+12", true},  {"12.5", false},
                                     {"", false},     {" ", false},   {"13", false},
                                     {"1 2", true}};
  for (int i = 0; i < kBoardSize; ++i) Type(0, i, entries[i].text);
  Grade();
  int right = 0;
  for (int i = 0; i < kBoardSize; ++i) {
    if (entries[i].right) {
      ++right;
      EXPECT_EQ(CellText(0, i), QString::fromLatin1(entries[i].text)) << i;
      EXPECT_EQ(platform::TextColour(Cell(0, i)), kStartColour) << i;
    } else {
      EXPECT_EQ(CellText(0, i), QStringLiteral("12")) << i;
      EXPECT_EQ(platform::TextColour(Cell(0, i)), platform::kRed) << i;
    }
  }
  EXPECT_EQ(form.Score, right);
  EXPECT_EQ(CellText(9, 3), QStringLiteral("24"));
  EXPECT_EQ(U16(ScoreText()), QString::number(right).toStdU16String() + u"  てん ");

  // The corrections now stand in the cells: a second grading scores them all.
  Grade();
  EXPECT_EQ(U16(ScoreText()), u"100  てん ");
}

TEST_F(HundredSquareDrillTest, ACorrectionOverALongEntryStandsInView) {
  Start(HundredSquareDrill::kMultiplication, 1, std::vector<float>(20, 0.0f));  // every right value 1
  Type(2, 2, std::string(60, '7'));
  QTest::keyClick(Cell(3, 3), Qt::Key_Return);
  QTest::keyClick(Cell(3, 3), Qt::Key_Return);
  Type(3, 3, "5");
  Grade();
  for (const auto* cell : {Cell(2, 2), Cell(3, 3)}) {
    EXPECT_EQ(cell->toPlainText(), QStringLiteral("1"));
    EXPECT_EQ(cell->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(cell->verticalScrollBar()->value(), 0);
  }
}

TEST_F(HundredSquareDrillTest, TheLargestProductIsGradedExactly) {
  Start(HundredSquareDrill::kMultiplication, 3, std::vector<float>(20, kTop));
  ASSERT_EQ(ColumnHeader(0), QStringLiteral("399"));
  ASSERT_EQ(RowHeader(0), QStringLiteral("249"));
  Type(4, 7, "99351");
  Type(5, 7, "99350");
  Grade();
  EXPECT_EQ(form.Score, 1);
  EXPECT_EQ(CellText(4, 7), QStringLiteral("99351"));
  EXPECT_EQ(CellText(5, 7), QStringLiteral("99351"));
  EXPECT_EQ(form.CorrectAnswers[4][7], 99351.0f);
}

TEST_F(HundredSquareDrillTest, GradingAppliesTheOperationSelectedNow) {
  Start(HundredSquareDrill::kAddition, 3, std::vector<float>(20, kTop));  // 999 and 999
  SelectOperation(HundredSquareDrill::kMultiplication);
  Type(2, 2, "998001");
  Type(3, 3, "1998");
  Grade();
  EXPECT_EQ(form.Score, 1);
  EXPECT_EQ(CellText(3, 3), QStringLiteral("998001"));
  EXPECT_EQ(U16(form.CornerLabel()->text()), u"\uFF0B");  // the start's sign stays
  EXPECT_EQ(U16(form.InstructionLabel()->text()), kAdd);
}

TEST_F(HundredSquareDrillTest, ADivisionSheetGradedAsAdditionWantsEveryCellFilled) {
  const std::vector<int> factors = {11, 12, 13, 14, 15, 16, 17, 18, 19, 11};
  const std::vector<int> rows = {2, 3, 4, 5, 6, 7, 8, 9, 2, 3};
  Start(HundredSquareDrill::kDivision, 1, SheetScript(3, 1, factors, rows));
  SelectOperation(HundredSquareDrill::kAddition);
  Type(0, 0, "24");  // 22 + 2
  Grade();
  EXPECT_EQ(form.Score, 1);
  EXPECT_EQ(CellText(1, 0), QStringLiteral("25"));  // 22 + 3
  EXPECT_EQ(platform::TextColour(Cell(1, 0)), platform::kRed);
}

// Grading before the first start, when every header number is 0.
struct UnstartedCase {
  int operation;
  int score;
  bool zerosWritten;
};

class HundredSquareUnstarted : public HundredSquareDrillTest, public ::testing::WithParamInterface<UnstartedCase> {};

TEST_P(HundredSquareUnstarted, EveryRightValueIsZero) {
  const UnstartedCase& c = GetParam();
  SelectOperation(c.operation);
  Grade();
  EXPECT_EQ(form.Score, c.score);
  EXPECT_EQ(ScoreText(), QString::number(c.score) + QStringLiteral("  てん "));
  for (int k = 0; k < kBoardSize; ++k)
    for (int i = 0; i < kBoardSize; ++i)
      EXPECT_EQ(CellText(k, i), c.zerosWritten ? QStringLiteral("0") : QString());
  // Where nothing is written, the first cell keeps its design colours.
  EXPECT_EQ(platform::TextColour(Cell(0, 0)), platform::kRed);
}

INSTANTIATE_TEST_SUITE_P(
    EveryOperation, HundredSquareUnstarted,
    ::testing::Values(UnstartedCase{HundredSquareDrill::kAddition, 0, true},
                      UnstartedCase{HundredSquareDrill::kSubtraction, 0, true},
                      UnstartedCase{HundredSquareDrill::kMultiplication, 100, false},
                      // A row number of 0 gives the quotient 0, so an empty cell is right.
                      UnstartedCase{HundredSquareDrill::kDivision, 100, false}));

TEST_F(HundredSquareDrillTest, BeforeAnyStartAZeroOrABlankIsARightSum) {
  Type(3, 3, "0");
  Type(4, 4, " ");
  Type(5, 5, "abc");
  Grade();
  EXPECT_EQ(form.Score, 3);
  EXPECT_EQ(CellText(4, 4), QStringLiteral(" "));
  EXPECT_EQ(CellText(6, 6), QStringLiteral("0"));
}

TEST_F(HundredSquareDrillTest, AReopenedWindowGradesItsBlankCellsAgainstTheLastHeaders) {
  Start(HundredSquareDrill::kAddition, 1, SheetScript(0, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                                          {10, 20, 30, 40, 50, 60, 70, 80, 90, 99}));
  form.Close();
  form.Show();
  EXPECT_TRUE(ColumnHeader(0).isEmpty());
  EXPECT_TRUE(form.CornerLabel()->text().isEmpty());
  EXPECT_TRUE(CellText(0, 0).isEmpty());
  Grade();
  EXPECT_EQ(form.Score, 0);
  EXPECT_EQ(CellText(0, 0), QStringLiteral("11"));
  EXPECT_EQ(CellText(9, 9), QStringLiteral("109"));
}

// --- whole sheets, played as a pupil plays them ---

// The pupil's answer to one cell, worked out from the two header texts, in one of several
// spellings: plain, with blanks around it, with a trailing ".0", with a leading "+".
std::string PupilAnswer(int operation, const QString& column, const QString& row, int style) {
  const long long c = column.toLongLong(), r = row.toLongLong();
  long long value = 0;
  switch (operation) {
    case HundredSquareDrill::kAddition: value = c + r; break;
    case HundredSquareDrill::kSubtraction: value = c - r; break;
    case HundredSquareDrill::kMultiplication: value = c * r; break;
    default: value = c / r; break;
  }
  const std::string digits = std::to_string(value);
  switch (style % 7) {
    case 1: return " " + digits + " ";
    case 3: return digits + ".0";
    case 5: return "+" + digits;
    default: return digits;
  }
}

TEST_F(HundredSquareDrillTest, APupilWhoWritesEveryRightValueGetsFullMarks) {
  for (int operation = 0; operation < 4; ++operation) {
    for (int level = 1; level <= 3; ++level) {
      SelectOperation(operation);
      SelectLevel(level);
      platform::ReseedRandom(static_cast<std::uint64_t>(operation * 10 + level));
      QTest::mouseClick(form.StartButton(), Qt::LeftButton);
      for (int k = 0; k < kBoardSize; ++k)
        for (int i = 0; i < kBoardSize; ++i)
          Type(k, i, PupilAnswer(operation, ColumnHeader(i), RowHeader(k), k * 10 + i));
      Grade();
      EXPECT_EQ(U16(ScoreText()), u"100  てん ") << "operation " << operation << " level " << level;
      EXPECT_EQ(platform::TextColour(Cell(9, 9)), kStartColour);
    }
  }
}

}  // namespace
