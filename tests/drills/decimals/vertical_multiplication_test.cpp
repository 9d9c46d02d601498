// VerticalMultiplicationDrill's window: its layout and looks, what a start and a grading write,
// and a pupil's session. The rules are tested in vertical_multiplication_rules_test.
#include "drills/decimals/vertical_multiplication.h"

#include <gtest/gtest.h>

#include <QTest>
#include <vector>

#include "platform/controls.h"
#include "platform/random.h"
#include "tests/support/code_points.h"
#include "tests/support/drill_fixture.h"
#include "tests/support/places.h"

namespace {

using drills::VerticalMultiplicationDrill;

constexpr int kProblems = VerticalMultiplicationDrill::kProblems;
// Scripted as a draw, this gives the top of a level's range. At level 3 the first problem then
// reads 99.9 and its product 89.91, so its multiplier is 0.9.
constexpr float kTop = 0.99999994f;  // the largest single below 1

// The tests drive the drill as a pupil would, through level choice, start, typing and grading, and
// read the results back from the controls. Scripted draws fix the operands, so the expected
// products can be written out as plain numbers.
class VerticalMultiplicationDrillTest
    : public test_support::DrillFixture<VerticalMultiplicationDrill> {
 protected:
  // Starts at the level with every one of the thirty draws at r.
  void StartEvery(int level, float r) {
    // Level and script must both be in place before Start(), which draws the operands. Thirty
    // values cover two operands for each of the fifteen problems, and as all are equal, the order
    // of the draws doesn't matter to the tests.
    ChooseLevel(level);
    platform::ScriptRandom(std::vector<float>(30, r));
    Start();
  }
  QString Red(int i) { return platform::BoxText(drill().CorrectProductLabel(i)); }
};

// --- the sheet at design ---

TEST_F(VerticalMultiplicationDrillTest, ProblemsStandInThreeRowsOfFive) {
  // Each row gives name, index and left, top, width, height in twips. Problem i stands in column i
  // % 5 and row i / 5, with columns 1440 apart and rows 1560 apart: problem 7 has its multiplicand
  // at 480 + 2 × 1440 = 3360 and 2520 + 1560 = 4080. Some boxes and red labels leave the grid by a
  // little, such as Label14(8) at 5280 beside Label14(7) at 5160, so don't replace the table by a
  // formula.
  test_support::ExpectPlaces(drill().Widget(), {
                                                   {"Label1", 0, {480, 2520, 1095, 375}},
                                                   {"Label2", 0, {480, 2880, 1095, 375}},
                                                   {"Text1", 0, {480, 3240, 1095, 375}},
                                                   {"Label14", 0, {480, 3600, 975, 375}},
                                                   {"Label1", 7, {3360, 4080, 1095, 375}},
                                                   {"Label2", 7, {3360, 4440, 1095, 375}},
                                                   {"Text1", 7, {3360, 4800, 1095, 375}},
                                                   {"Label14", 7, {3360, 5160, 975, 375}},
                                                   {"Label14", 8, {4800, 5280, 975, 375}},
                                                   {"Label14", 10, {480, 6840, 975, 255}},
                                                   {"Text1", 10, {480, 6360, 1095, 375}},
                                                   {"Text1", 11, {1920, 6360, 1095, 405}},
                                                   {"Text1", 14, {6240, 6360, 1095, 405}},
                                                   {"Label1", 14, {6240, 5640, 1095, 375}},
                                                   {"Label6", 0, {240, 3000, 240, 240}},
                                                   {"Label6", 4, {6000, 3000, 240, 240}},
                                                   {"Label6", 6, {240, 4560, 240, 240}},
                                                   {"Label6", 15, {6000, 6120, 240, 240}},
                                               });
  // Every "×" is Label6 of its own index; index 5 is the title.
  for (int n : {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}) {
    // Because the title takes index 5, the sign of problem i is Label6(i) up to problem 4 and
    // Label6(i + 1) from problem 5 on. Label6(6) therefore stands beside problem 5 and Label6(15)
    // beside problem 14.
    EXPECT_EQ(Text("Label6", n), QStringLiteral("×")) << n;
  }
  const platform::Twips title = platform::PlaceOf(Control("Label6", 5));
  EXPECT_NEAR(title.left, 360, test_support::kPlaceTolerance);
  EXPECT_NEAR(title.top, 120, test_support::kPlaceTolerance);
  EXPECT_SAME_CODE_POINTS(Text("Label6", 5), "５年生の かけ算（小数）");
  // Accessors by role find the designed controls.
  EXPECT_EQ(drill().MultiplicandLabel(9)->objectName(), "Label1(9)");
  // Index 9 is the last problem of the second row. An accessor that counted by column, or carried
  // over the shifted numbering of the signs, would return another control here.
  EXPECT_EQ(drill().MultiplierLabel(9)->objectName(), "Label2(9)");
  EXPECT_EQ(drill().ProductBox(9)->objectName(), "Text1(9)");
  EXPECT_EQ(drill().CorrectProductLabel(9)->objectName(), "Label14(9)");
  EXPECT_EQ(drill().HintLabel()->objectName(), "Label3");
}

// Checks the looks on all fifteen problems, since each control of an array carries its own
// properties and one of them could differ from its neighbours.
TEST_F(VerticalMultiplicationDrillTest, ProblemControlsHaveTheirLooks) {
  for (int i = 0; i < kProblems; ++i) {
    for (const platform::Label* operand :
         {drill().MultiplicandLabel(i), drill().MultiplierLabel(i)}) {
      EXPECT_EQ(operand->font().family(), platform::FamilyName(platform::Typeface::Gothic));
      EXPECT_DOUBLE_EQ(operand->font().pointSizeF(), 12.0);
      EXPECT_TRUE(operand->font().bold());
      // alignment() combines horizontal and vertical flags, so the mask leaves only the horizontal
      // part to compare.
      EXPECT_EQ(operand->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
      EXPECT_EQ(operand->frameShape(), QFrame::Box);
      EXPECT_TRUE(operand->text().isEmpty());
    }
    const platform::MultiLineBox* box = drill().ProductBox(i);
    EXPECT_EQ(box->font().family(), platform::FamilyName(platform::Typeface::Gothic));
    EXPECT_DOUBLE_EQ(box->font().pointSizeF(), 12.0);
    // The text box is a document editor: its alignment is read from the default text option of its
    // document, where the labels have a property of their own.
    EXPECT_EQ(box->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignRight);
    EXPECT_EQ(platform::FaceColour(box), platform::kWhite);

    const platform::Label* red = drill().CorrectProductLabel(i);
    EXPECT_DOUBLE_EQ(red->font().pointSizeF(), 9.75);
    EXPECT_EQ(red->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(platform::TextColour(red), platform::kRed);
    EXPECT_EQ(platform::FaceColour(red), platform::kWhite);
    EXPECT_EQ(red->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_TRUE(red->text().isEmpty());
  }
  // The rules over the answer boxes keep their designed names.
  for (const char* name :
       {"Line1(0)", "Line2(0)", "Line1(1)", "Line2(1)", "Line2(2)", "Line2(7)", "Line2(12)"}) {
    // Only the existence of the lines under these names is checked here, not their places.
    EXPECT_NE(Control(QString::fromLatin1(name)), nullptr) << name;
  }
}

// The text mixes full-width blanks with one ordinary blank, before the last word. They look alike
// on screen, so the comparison goes code point by code point; retyping the string in an editor can
// easily change it.
TEST_F(VerticalMultiplicationDrillTest, HintStandsWithItsExactBlanks) {
  const platform::Label* hint = drill().HintLabel();
  test_support::ExpectPlace(hint, {120, 1200, 3600, 720}, "Label3");
  EXPECT_SAME_CODE_POINTS(hint->text(), "　小数点　の　位置を　考えて　計算を 　しょう");
  EXPECT_EQ(platform::TextColour(hint), platform::kRed);
  EXPECT_EQ(platform::FaceColour(hint), platform::kWhite);
  EXPECT_EQ(hint->frameShape(), QFrame::Box);
  EXPECT_EQ(hint->font().family(), platform::FamilyName(platform::Typeface::Mincho));
  EXPECT_DOUBLE_EQ(hint->font().pointSizeF(), 9.75);
}

// --- start and grading ---

TEST_F(VerticalMultiplicationDrillTest, StartWritesTheOperandsAndGradingTheProducts) {
  // With every draw at the top, problem 0 is 99.9 × 0.9 = 89.91, and problem 14 has the multiplier
  // 0.09 and the product 0.8991.
  StartEvery(3, kTop);
  EXPECT_EQ(platform::BoxText(drill().MultiplicandLabel(0)), "99.9");
  EXPECT_EQ(platform::BoxText(drill().MultiplierLabel(14)), "0.09");
  Type(drill().ProductBox(0), QStringLiteral("89.91"));
  // The right digits without the decimal point count as wrong. Only box 0 scores, which gives 6 of
  // the 15 × 6 = 90 points.
  Type(drill().ProductBox(1), QStringLiteral("8991"));
  Grade();
  EXPECT_EQ(Red(0), "89.91");
  EXPECT_EQ(Red(14), "0.8991");
  EXPECT_SAME_CODE_POINTS(ScoreText(), "6 /90てん ");
  // Grading never changes what the pupil typed.
  EXPECT_EQ(platform::BoxText(drill().ProductBox(1)), "8991");
}

TEST_F(VerticalMultiplicationDrillTest, StartEmptiesTheLastSheet) {
  StartEvery(1, 0.5f);
  Type(drill().ProductBox(3), QStringLiteral("12"));
  Grade();
  // This must hold before the second start. If grading had written nothing, the empty labels found
  // below would prove nothing about the start.
  ASSERT_FALSE(Red(3).isEmpty());
  StartEvery(3, 0.25f);
  for (int i = 0; i < kProblems; ++i) {
    EXPECT_TRUE(Red(i).isEmpty()) << i;
    EXPECT_TRUE(drill().ProductBox(i)->toPlainText().isEmpty()) << i;
  }
  // A start clears the score along with the boxes and the red products.
  EXPECT_TRUE(ScoreText().isEmpty());
}

TEST_F(VerticalMultiplicationDrillTest, ScoreTextBeforeAnyStartAndOnAnUntouchedSheet) {
  // Before any start the stored products are 0 and an empty box reads as 0, so all fifteen boxes
  // match and the score is full.
  Grade();
  for (int i = 0; i < kProblems; ++i) EXPECT_EQ(Red(i), "0") << i;
  EXPECT_SAME_CODE_POINTS(ScoreText(), "90 /90てん ");
  // Even the lowest draws give products other than 0, so the same empty boxes now earn nothing.
  StartEvery(3, 0.0f);
  Grade();
  EXPECT_SAME_CODE_POINTS(ScoreText(), "0 /90てん ");
}

TEST_F(VerticalMultiplicationDrillTest, AReopenedWindowGradesItsEmptyBoxesAgainstTheLastSheet) {
  StartEvery(3, kTop);
  Reopen();
  // These checks come before Grade(), which fills the red labels again.
  for (int i = 0; i < kProblems; ++i) {
    EXPECT_TRUE(drill().MultiplicandLabel(i)->text().isEmpty());
    EXPECT_TRUE(Red(i).isEmpty());
  }
  Grade();
  // The products survive the closing although the reopened window shows no operands: grading
  // compares with what the last start stored, not with the labels. The new boxes are empty, read
  // as 0 and score nothing.
  EXPECT_EQ(Red(0), "89.91");
  EXPECT_EQ(Red(14), "0.8991");
  EXPECT_SAME_CODE_POINTS(ScoreText(), "0 /90てん ");
}

TEST_F(VerticalMultiplicationDrillTest, GradingIgnoresALevelChosenAfterStart) {
  StartEvery(1, kTop);
  ChooseLevel(3);
  // 72.9 is the product of the level 1 sheet. Had grading looked at the level now chosen, the same
  // draws would have led to 89.91, as in the level 3 tests above.
  Type(drill().ProductBox(0), QStringLiteral("72.9"));
  Grade();
  EXPECT_EQ(Red(0), "72.9");
  EXPECT_EQ(drill().Score, 6);
  // Pressed again, grading gives the same.
  Grade();
  // The score is counted afresh at each grading; adding to the last one would give 12.
  EXPECT_EQ(drill().Score, 6);
}

// A pupil types the fifteen products of a level-2 sheet, one of them wrong.
TEST_F(VerticalMultiplicationDrillTest, PupilTypesTheProducts) {
  StartEvery(2, kTop);  // 9.9 × 0.9, 0.99 × 0.9, 0.99 × 0.09
  const char* products[] = {"8.91", "0.891", "0.0891"};
  for (int i = 0; i < kProblems; ++i) {
    // i / 5 picks the product of the row, as all five problems in a row have the same operands
    // here. Box 7 is in the second row, where 0.89 falls short of 0.891, so fourteen right answers
    // make 14 × 6 = 84.
    QTest::keyClicks(drill().ProductBox(i), i == 7 ? "0.89" : products[i / 5]);
  }
  Grade();
  EXPECT_EQ(drill().Score, 84);
  EXPECT_SAME_CODE_POINTS(ScoreText(), "84 /90てん ");
  EXPECT_EQ(Red(7), "0.891");
}

}  // namespace
