// The order-of-operations window: its ten rows in their shapes, long numbers drawn whole, and
// sheets played as a pupil plays them.
#include "drills/decimals/order_of_operations.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QTest>
#include <array>
#include <map>
#include <vector>

#include "platform/controls.h"
#include "platform/random.h"
#include "tests/drills/decimals/decimal_window_support.h"
#include "tests/support/code_points.h"
#include "tests/support/drill_fixture.h"
#include "tests/support/places.h"

namespace {

using decimal_window_test::ExpectAppearance;
using drills::OrderOfOperationsDrill;
using platform::Typeface;
using test_support::Draw;

constexpr int kRows = OrderOfOperationsDrill::kRows;

// A row's three draws in the order the row draws them.
using RowDraws = std::array<Draw, 3>;

// Drives the window through a scripted draw. StartSheet fixes the level and the random values,
// Start draws the rows from them, and the tests then type into the answer boxes, call Grade and
// read back labels and score.
class OrderOfOperationsWindow : public test_support::DrillFixture<OrderOfOperationsDrill> {
 protected:
  // Rows not given draw the bottom of their ranges.
  void StartSheet(int level, const std::map<int, RowDraws>& rows) {
    // The level comes first because it sets the ranges the draws fall in; a script built for one
    // level gives other numbers at another.
    ChooseLevel(level);
    std::vector<float> script;
    // Rows go in order with three values each, since the script is one flat list: row 4's draws
    // are entries 12 to 14. Leaving a row out would hand its values to the next one.
    for (int row = 0; row < kRows; ++row) {
      const auto given = rows.find(row);
      // For a row not given, the blank RowDraws only makes the loop run three times; its contents
      // go unread and 0 is pushed, the lowest draw.
      for (const Draw& d : given == rows.end() ? RowDraws{} : given->second)
        script.push_back(given == rows.end() ? 0.0f : test_support::DrawValue(d.v, d.n, d.k));
    }
    // Must precede Start, which takes its draws from this script.
    platform::ScriptRandom(script);
    Start();
  }
  // The text of row i's correct-answer label, which is empty after a start and filled by Grade.
  QString Red(int i) { return drill().CorrectAnswerLabel(i)->text(); }
};

// --- the sheet at design ---

TEST_F(OrderOfOperationsWindow, RowsStandInTheirShapes) {
  // Each entry is a control name, its index (-1 for a control without one) and its left, top,
  // width and height. Rows lie 480 apart, so row 9 stands at 2160 + 9 × 480 = 6480 and row 5 at
  // 4560. Rows 0 and 9 are checked as the two ends, the brackets in the rows that have them.
  test_support::ExpectPlaces(drill().Widget(), {
                                                   {"Label1", 0, {840, 2160, 615, 375}},
                                                   {"Label10", 0, {1680, 2160, 255, 255}},
                                                   {"Label2", 0, {2280, 2160, 615, 375}},
                                                   {"Label13", 0, {3120, 2160, 255, 255}},
                                                   {"Label12", 0, {3720, 2160, 615, 375}},
                                                   {"Label10", 10, {4680, 2160, 255, 255}},
                                                   {"Text1", 0, {5040, 2160, 615, 375}},
                                                   {"Label11", 0, {5760, 2160, 495, 255}},
                                                   {"Label1", 9, {840, 6480, 615, 375}},
                                                   {"Label13", 9, {3120, 6480, 255, 255}},
                                                   {"Label10", 19, {4680, 6480, 255, 255}},
                                                   {"Text1", 9, {5040, 6480, 615, 375}},
                                                   {"Label11", 9, {5760, 6480, 495, 255}},
                                                   {"Label12", 5, {3720, 4560, 615, 375}},
                                                   // The brackets of rows 4, 6 and 7.
                                                   {"Label14", 0, {600, 4080, 255, 375}},
                                                   {"Label14", 3, {2880, 4080, 255, 375}},
                                                   {"Label14", 2, {2040, 5040, 255, 375}},
                                                   {"Label14", 5, {4320, 5040, 255, 375}},
                                                   {"Label14", 1, {2040, 5520, 255, 375}},
                                                   {"Label14", 4, {4320, 5520, 255, 375}},
                                                   {"Label6", -1, {360, 120, 3615, 255}},
                                                   {"Label3", -1, {240, 1200, 4920, 840}},
                                                   {"Shape5", 0, {1680, 7560, 255, 255}},
                                                   {"Shape5", 1, {1920, 7320, 255, 255}},
                                                   {"Shape5", 2, {2160, 7560, 255, 255}},
                                                   {"Shape5", 3, {2400, 7320, 255, 255}},
                                                   {"Shape5", 4, {2640, 7560, 255, 255}},
                                               });
  // The first and second operator of each row. Rows 5 and 7 carry the same pair, so only the
  // brackets tell A ÷ B − C from A ÷ (B − C).
  const char* shapes[kRows][2] = {{"＋", "－"}, {"＋", "×"}, {"×", "÷"},  {"－", "＋"},
                                  {"＋", "÷"},  {"÷", "－"}, {"×", "－"}, {"÷", "－"},
                                  {"－", "÷"},  {"÷", "＋"}};
  for (int i = 0; i < kRows; ++i) {
    EXPECT_SAME_CODE_POINTS(Text("Label10", i), shapes[i][0]);
    EXPECT_SAME_CODE_POINTS(Text("Label13", i), shapes[i][1]);
    // Label10 serves two columns: indices 0 to 9 are the first operators, 10 to 19 the equals
    // signs, so row i's is 10 + i.
    EXPECT_SAME_CODE_POINTS(Text("Label10", 10 + i), "＝");
  }
  // Opening brackets are 0 to 2 and closing ones 3 to 5, so a pair is n and n + 3. The pairs do
  // not follow row order: 0 and 3 belong to row 4, 1 and 4 to row 7, 2 and 5 to row 6.
  const char* brackets[6] = {"（", "（", "（", "）", "）", "）"};
  for (int n = 0; n < 6; ++n) EXPECT_SAME_CODE_POINTS(Text("Label14", n), brackets[n]);
}

TEST_F(OrderOfOperationsWindow, ControlsHaveTheirLooks) {
  const QColor white = platform::kWhite, black = platform::kBlack;
  for (int i = 0; i < kRows; ++i) {
    const decimal_window_test::Appearance operand{
        Typeface::Gothic, 11.25, Qt::AlignHCenter, true, white, black};
    ExpectAppearance(drill().FirstOperandLabel(i), operand);
    ExpectAppearance(drill().SecondOperandLabel(i), operand);
    // The third operand does not share the look of the first two: it is Mincho and left-aligned,
    // where they are Gothic and centred.
    ExpectAppearance(drill().ThirdOperandLabel(i),
                     {Typeface::Mincho, 11.25, Qt::AlignLeft, true, white, black});
    ExpectAppearance(drill().AnswerBox(i), operand);
    ExpectAppearance(drill().CorrectAnswerLabel(i),
                     {Typeface::Mincho, 9, Qt::AlignLeft, false, white, platform::kRed});
    ExpectAppearance(Control("Label13", i),
                     {Typeface::Mincho, 12, Qt::AlignLeft, false, white, black});
  }
  ExpectAppearance(Control("Label14", 0),
                   {Typeface::Mincho, 15.75, Qt::AlignLeft, false, white, black});
  ExpectAppearance(drill().InstructionLabel(),
                   {Typeface::Mincho, 9.75, Qt::AlignLeft, true, white, platform::kRed});
}

TEST_F(OrderOfOperationsWindow, TextsAtOpeningAtStartAndAfterReopening) {
  const char* opening =
      "はじめに たしざんか、ひきざん、か えらんでください。                  レベル\u3000を "
      "えらんで\u3000   つぎに かいし をおしてね";
  EXPECT_SAME_CODE_POINTS(drill().InstructionLabel()->text(), opening);
  EXPECT_SAME_CODE_POINTS(Text("Label6"), "５年生 の 計算の\u3000順じょ （小数）");
  StartSheet(1, {});
  EXPECT_SAME_CODE_POINTS(
      drill().InstructionLabel()->text(),
      " 計算の\u3000順に\u3000注意して計算してください。時々パソコンもストを"
      "おこして数字がオーバーフローします！、そんな時はその問題をパスしてください。");
  Reopen();
  EXPECT_SAME_CODE_POINTS(drill().InstructionLabel()->text(), opening);
}

// --- numbers wider than their labels ---

TEST_F(OrderOfOperationsWindow, ANumberWiderThanItsLabelIsDrawnWholeInANarrowerFace) {
  // Measures the text in the font the label has now, so a narrowed font counts. contentsRect
  // leaves out any margins, which the text cannot use.
  auto fits = [](platform::Label* label) {
    return QFontMetrics(label->font()).horizontalAdvance(label->text()) <=
           label->contentsRect().width();
  };
  // Level 3, row 4 with C = 0.6, k = 45, B = 27: A is 2^-19; level 2's row 8 red 0.9999999.
  StartSheet(3, {{4, {{{6, 9, 1}, {45, 49, 41}, {27, 39, 1}}}}});
  platform::Label* tiny = drill().FirstOperandLabel(4);
  // A is C × k − B, exactly 0 here. In single precision 0.6 is about 0.600000024; times 45 that is
  // 27.00000107, which rounds to the next single above 27, about 27.0000019. Taking away 27 leaves
  // 2^-19.
  EXPECT_EQ(tiny->text(), "1.907349E-06");
  EXPECT_TRUE(fits(tiny));
  EXPECT_LT(tiny->font().stretch(), 100);
  EXPECT_GE(tiny->font().pointSizeF(), 7.0);  // narrowed first, so that it stays legible

  // Half is exact in binary, so 0.5 × 22 − 11 is a true 0 and row 4 gets a short text after the
  // long one.
  StartSheet(2, {{4, {{{5, 9, 1}, {22, 19, 21}, {11, 19, 1}}}},  // A = 0
                 {8, {{{1, 19, 1}, {3, 19, 1}, {1, 19, 1}}}}});
  // The red labels stay empty until grading, so row 8's long answer needs this call before it can
  // be measured.
  Grade();
  EXPECT_EQ(Red(8), "0.9999999");
  EXPECT_TRUE(fits(drill().CorrectAnswerLabel(8)));
  // A short number is drawn in the designed font again.
  EXPECT_EQ(tiny->text(), "0");
  // The pointer still refers to the same label, now on its second sheet. Comparing whole fonts
  // also catches a stretch or size left over from the narrowed number.
  EXPECT_EQ(tiny->font(), platform::MakeFont(platform::Gothic(11.25)));
}

// --- grading ---

struct PupilSheet {
  int level;
  // The n and k in each draw must be the ones this level uses for that row. Row 0's A, for
  // example, is {v, 9, 11} at level 1 but {v, 19, 21} at level 2.
  std::map<int, RowDraws> rows;
  std::array<const char*, kRows> answers;  // the exact value of each row
  // The whole score text, unit and spaces included, at ten points for each right row.
  const char* score;
};

TEST_F(OrderOfOperationsWindow, APupilWorkingEveryRowGetsThePredictedScore) {
  // The scores follow from which numbers binary holds exactly. Every value on the level 3 sheet is
  // a multiple of 0.5, so nothing is rounded and all ten rows are right. At level 2 only rows 4
  // and 8 use 0.1, and those two are refused: 80.
  const PupilSheet sheets[] = {
      // Rows 0, 2, 3, 4 and 8 store a value beside the right decimal and refuse it.
      {1,
       {{0, {{{11, 9, 11}, {1, 9, 1}, {3, 9, 1}}}},   // 1.1 + 0.1 − 0.3
        {1, {{{11, 9, 11}, {3, 9, 1}, {7, 9, 1}}}},   // 11 + 3 × 0.7
        {2, {{{1, 9, 1}, {7, 9, 1}, {9, 9, 1}}}},     // 9 × 0.7 ÷ 0.1
        {3, {{{15, 9, 15}, {6, 9, 1}, {7, 9, 1}}}},   // 1.5 − 0.6 + 0.7
        {4, {{{1, 9, 1}, {12, 9, 11}, {4, 9, 1}}}},   // (0.8 + 0.4) ÷ 0.1
        {5, {{{3, 9, 1}, {9, 9, 1}, {8, 9, 1}}}},     // 9.9 ÷ 9 − 0.8
        {6, {{{4, 9, 1}, {3, 5, 1}, {2, 9, 1}}}},     // 4 × (5 − 2)
        {7, {{{15, 19, 15}, {6, 9, 1}, {9, 9, 1}}}},  // 8.1 ÷ (1.5 − 0.6)
        {8, {{{1, 9, 1}, {1, 9, 1}, {2, 9, 1}}}},     // 2.1 − 0.01 ÷ 0.1
        {9, {{{5, 9, 1}, {4, 9, 1}, {3, 9, 1}}}}},    // 2 ÷ 0.5 + 3
       {"0.9", "13.1", "63", "1.6", "12", "0.3", "12", "9", "2", "7"},
       "50  てん "},
      // Row 4 shows a negative A and refuses 21; row 8 is stored as 0.9999999.
      {2,
       {{0, {{{25, 19, 21}, {5, 19, 1}, {10, 19, 1}}}},  // 2.5 + 0.5 − 1
        {1, {{{25, 19, 21}, {2, 19, 1}, {5, 19, 1}}}},   // 2.5 + 2 × 0.5
        {2, {{{5, 9, 1}, {6, 19, 1}, {4, 9, 1}}}},       // 4 × 3 ÷ 0.5
        {3, {{{25, 29, 21}, {5, 19, 1}, {15, 19, 1}}}},  // 2.5 − 0.5 + 1.5
        {4, {{{1, 9, 1}, {21, 19, 21}, {13, 19, 1}}}},   // (−10.9 + 13) ÷ 0.1
        {5, {{{5, 19, 1}, {2, 9, 1}, {5, 9, 1}}}},       // 2 ÷ 2 − 0.5
        {6, {{{5, 19, 1}, {4, 9, 1}, {3, 9, 1}}}},       // 0.5 × (7 − 3)
        {7, {{{25, 39, 23}, {5, 19, 1}, {3, 9, 1}}}},    // 6 ÷ (2.5 − 0.5)
        {8, {{{1, 19, 1}, {3, 19, 1}, {1, 19, 1}}}},     // 4 − 0.3 ÷ 0.1
        {9, {{{5, 19, 1}, {6, 9, 1}, {10, 39, 1}}}}},    // 3 ÷ 0.5 + 10
       {"2", "3.5", "24", "3.5", "21", "0.5", "2", "3", "1", "16"},
       "80  てん "},
      {3,
       {{0, {{{45, 39, 21}, {7, 29, 1}, {5, 19, 1}}}},   // 4.5 + 7 − 0.5
        {1, {{{25, 39, 21}, {4, 29, 1}, {5, 19, 1}}}},   // 2.5 + 4 × 0.5
        {2, {{{5, 9, 1}, {20, 29, 1}, {29, 29, 1}}}},    // 29 × 10 ÷ 0.5
        {3, {{{65, 49, 21}, {15, 19, 1}, {5, 19, 1}}}},  // 6.5 − 1.5 + 0.5
        {4, {{{5, 9, 1}, {50, 49, 41}, {25, 39, 1}}}},   // (0 + 25) ÷ 0.5
        {5, {{{15, 19, 1}, {5, 19, 1}, {15, 19, 1}}}},   // 1.5 ÷ 0.5 − 1.5
        {6, {{{25, 49, 1}, {3, 9, 1}, {5, 9, 1}}}},      // 2.5 × (3.5 − 0.5)
        {7, {{{45, 59, 43}, {25, 39, 1}, {7, 9, 1}}}},   // 14 ÷ (4.5 − 2.5)
        {8, {{{5, 39, 1}, {5, 29, 1}, {15, 49, 11}}}},   // 6.5 − 2.5 ÷ 0.5
        {9, {{{25, 49, 1}, {4, 9, 1}, {5, 49, 1}}}}},    // 10 ÷ 2.5 + 0.5
       {"11", "4.5", "580", "5.5", "50", "1.5", "7.5", "7", "1.5", "4.5"},
       "100  てん "},
  };
  for (const PupilSheet& sheet : sheets) {
    SCOPED_TRACE(sheet.level);
    StartSheet(sheet.level, sheet.rows);
    // A start empties the red answers the grading of the sheet before left.
    for (int i = 0; i < kRows; ++i) EXPECT_EQ(Red(i), "") << i;
    // Typing adds to what a box holds, so the second and third scores also rely on a start
    // emptying the boxes: a "7" left in row 9 would turn "16" into another number.
    for (int i = 0; i < kRows; ++i)
      QTest::keyClicks(drill().AnswerBox(i),
                       QString::fromLatin1(sheet.answers[static_cast<std::size_t>(i)]));
    Grade();
    EXPECT_SAME_CODE_POINTS(ScoreText(), sheet.score);
    // The red values read as the right decimals, refused or not (row 8 at level 2 aside).
    for (int i = 0; i < kRows; ++i) {
      // The typed answer here is the exact 1, while the red text reads 0.9999999.
      if (sheet.level == 2 && i == 8) continue;
      // The red text is rounded to seven digits, so it can match an answer that grading refuses:
      // row 2 at level 1 stores 62.999996 and shows 63.
      EXPECT_EQ(Red(i), sheet.answers[static_cast<std::size_t>(i)]) << i;
    }
  }
}

TEST_F(OrderOfOperationsWindow, AnEnterEndsTheNumberThatIsRead) {
  StartSheet(1, {{2, {{{5, 9, 1}, {4, 9, 1}, {3, 9, 1}}}}});  // 3 × 2 ÷ 0.5 = 12
  QTest::keyClicks(drill().AnswerBox(2), "12");
  QTest::keyClick(drill().AnswerBox(2), Qt::Key_Return);
  QTest::keyClicks(drill().AnswerBox(2), "5");
  // Return adds a line break to the box. Grading reads up to it, giving 12; were the break
  // skipped, the number would be 125 and the row wrong.
  EXPECT_EQ(drill().AnswerBox(2)->Text(), "12\r\n5");
  Grade();
  EXPECT_SAME_CODE_POINTS(ScoreText(), "10  てん ");
}

// Before a start every correct value is 0. A typed 0 matches, and so does a lone space, which
// reads as 0; the eight empty boxes score nothing, which leaves 20.
TEST_F(OrderOfOperationsWindow, GradingBeforeAnyStartScoresOnlyBoxesHoldingZero) {
  Type(drill().AnswerBox(3), "0");
  Type(drill().AnswerBox(4), " ");
  Grade();
  for (int i = 0; i < kRows; ++i) EXPECT_EQ(Red(i), "0") << i;
  EXPECT_TRUE(decimal_window_test::Paints(drill().CorrectAnswerLabel(0), platform::kRed));
  EXPECT_SAME_CODE_POINTS(ScoreText(), "20  てん ");
}

// Reopening blanks the operand labels but keeps the stored sheet, so row 1's red answer is still
// 13.1. Were the values reset too, it would read 0, as in a window never started.
TEST_F(OrderOfOperationsWindow, AReopenedWindowGradesItsEmptyBoxesAgainstTheLastSheet) {
  StartSheet(1, {{1, {{{11, 9, 11}, {3, 9, 1}, {7, 9, 1}}}}});  // 11 + 3 × 0.7
  Reopen();
  EXPECT_EQ(drill().FirstOperandLabel(1)->text(), "");
  Grade();
  EXPECT_EQ(Red(1), "13.1");
  EXPECT_SAME_CODE_POINTS(ScoreText(), "0  てん ");
}

}  // namespace
