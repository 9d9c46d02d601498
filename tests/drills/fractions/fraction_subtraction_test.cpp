// FractionSubtractionDrill's window: how its sheet differs from the addition sheet, what a start
// and a grading write and hide, the grade button that grading hides, and a pupil's session. The
// rules are tested in fraction_subtraction_rules_test.
#include "drills/fractions/fraction_subtraction.h"

#include <gtest/gtest.h>

#include <QTest>

#include "tests/drills/fractions/fraction_sheet_fixture.h"
#include "tests/drills/fractions/fraction_sheets.h"
#include "tests/support/code_points.h"
#include "tests/support/drill_fixture.h"
#include "tests/support/places.h"

namespace {

using drills::FractionSubtractionDrill;
using fraction_sheets::ImproperSubtractionSheet;
using fraction_sheets::MixedSubtractionSheet;
using fraction_sheets::UniformImproperSubtraction;
using fraction_sheets::UniformMixedSubtraction;

// Drives the real window with scripted random draws: StartWith starts a known sheet, the test
// types into the boxes, Grade grades them, and the asserts read the labels back. The drawn values
// live in the drill object, not in the labels, and the format option is read again at grading.
// Some tests depend on both facts, switching the option after a start or reopening the window
// between two gradings. Operands are numbered across the sheet, so problem k holds operands 2k and
// 2k + 1, and problem 4 holds operands 8 and 9.
class FractionSubtractionDrillTest
    : public fraction_sheets::FractionSheetTest<FractionSubtractionDrill> {
 protected:
  // The type of the sheet picks the format flag, false for improper fractions here and true for
  // mixed numbers in the overload below. A test therefore cannot start one format with the draws
  // listed for the other.
  void StartWith(const ImproperSubtractionSheet& sheet) {
    StartScripted(false, sheet.level, sheet.Draws());
  }
  void StartWith(const MixedSubtractionSheet& sheet) {
    StartScripted(true, sheet.level, sheet.Draws());
  }
};

TEST_F(FractionSubtractionDrillTest, SheetDiffersFromTheAdditionSheetAsDesigned) {
  // Each row holds the array name, the index and then left, top, width and height in twips.
  test_support::ExpectPlaces(drill().Widget(), {
                                                   {"Label10", 0, {360, 2160, 255, 375}},
                                                   {"Label10", 3, {1800, 3480, 255, 375}},
                                                   {"Label6", 0, {1320, 2280, 375, 255}},
                                                   {"Label6", 4, {1320, 4680, 255, 255}},
                                                   {"Text2", 1, {3360, 3480, 495, 375}},
                                                   {"Text1", 2, {3960, 3240, 735, 345}},
                                                   {"Text1", 3, {3960, 3720, 735, 345}},
                                                   {"Label2", 3, {1920, 3720, 735, 255}},
                                                   {"Label3", 3, {5040, 6000, 345, 480}},
                                               });
  // Only left and top are compared for these two labels, within the tolerance; the second stands
  // 480 twips below the first.
  for (const auto& [name, left, top] :
       {std::tuple{"Label9(0)", 5640, 2040}, std::tuple{"Label9(1)", 5640, 2040 + 480}}) {
    const platform::Twips at = platform::PlaceOf(Control(QString::fromUtf8(name)));
    EXPECT_NEAR(at.left, left, test_support::kPlaceTolerance) << name;
    EXPECT_NEAR(at.top, top, test_support::kPlaceTolerance) << name;
  }
  EXPECT_EQ(Text("Label6", 8), QString::fromUtf8("－"));
  EXPECT_FALSE(Control("Label6", 8)->font().bold());
  EXPECT_SAME_CODE_POINTS(Text("Label6", 6), "５年生 の ひき算 （分数）");
  EXPECT_NE(drill().Widget()->findChild<QWidget*>("Label8(8)"), nullptr);
  // The Label8 array has gaps in its numbering: index 8 exists while 1, 4 and 6 must not. The
  // lookup goes straight to findChild, where a null result is the expected answer.
  for (const char* absent : {"Label8(1)", "Label8(4)", "Label8(6)"}) {
    EXPECT_EQ(drill().Widget()->findChild<QWidget*>(absent), nullptr) << absent;
  }
  EXPECT_SAME_CODE_POINTS(drill().Widget()->windowTitle(), "Korvi  5年生の  分数のひき算");
}

TEST_F(FractionSubtractionDrillTest, StartWritesTheSheetOfTheFormatSelected) {
  ImproperSubtractionSheet improper = UniformImproperSubtraction(12, 49, 49);
  // Level 3 with the first problem overridden: 33 becomes the denominator 330, and 3 tenths of it
  // is the second operand. In single precision 0.3 × 330 lands just above 99, so the label reads
  // 99.00001 and not 99.
  improper.level = 3;
  improper.tenths[0] = 3;
  improper.denominators[0] = 33;
  StartWith(improper);
  EXPECT_EQ(platform::BoxText(drill().OperandNumeratorLabel(1)), "99.00001");
  EXPECT_EQ(platform::BoxText(drill().OperandDenominatorLabel(0)), "330");
  EXPECT_EQ(platform::BoxText(drill().WholePartLabel(0)), "");
  // An improper start hides the whole boxes, and the mixed start further down must show them
  // again.
  EXPECT_FALSE(Shown(drill().WholeBox(0)));
  EXPECT_SAME_CODE_POINTS(platform::BoxText(drill().InstructionLabel()),
                          "答え は 仮分数 とします。");

  // Problem 4 reads 7 and 4 as whole parts in labels 8 and 9. The denominator is 19 × 10 = 190, so
  // one tenth gives the numerator 19.
  MixedSubtractionSheet mixed = UniformMixedSubtraction(7, 10, 4, 1, 19);
  mixed.level = 2;
  StartWith(mixed);
  EXPECT_EQ(platform::BoxText(drill().WholePartLabel(8)), "7");
  EXPECT_EQ(platform::BoxText(drill().WholePartLabel(9)), "4");
  EXPECT_EQ(platform::BoxText(drill().OperandNumeratorLabel(9)), "19");
  EXPECT_TRUE(Shown(drill().WholeBox(0)));
  EXPECT_SAME_CODE_POINTS(platform::BoxText(drill().InstructionLabel()),
                          "答え は 帯分数 とします。");
}

TEST_F(FractionSubtractionDrillTest, StartEmptiesTheLastSheet) {
  StartWith(UniformMixedSubtraction(4, 5, 2, 5));
  for (int k = 0; k < 5; ++k) TypeAnswer(k, "2", "", "");
  Grade();
  // These two asserts prove that the first sheet left something behind, a red whole and a hidden
  // red fraction. Without them the checks after the second start could pass on a window that was
  // never filled.
  ASSERT_EQ(platform::BoxText(drill().CorrectWholeLabel(0)), "2");
  ASSERT_FALSE(Shown(drill().CorrectNumeratorLabel(0)));
  StartWith(UniformImproperSubtraction(2, 1, 1));
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(platform::BoxText(drill().WholeBox(k)), "");
    EXPECT_EQ(platform::BoxText(drill().NumeratorBox(k)), "");
    EXPECT_EQ(platform::BoxText(drill().DenominatorBox(k)), "");
    EXPECT_EQ(platform::BoxText(drill().CorrectWholeLabel(k)), "");
    EXPECT_EQ(platform::BoxText(drill().CorrectNumeratorLabel(k)), "");
    // Emptying the text is not enough: the grading above hid the red fractions, so a start has to
    // show them again or the next grading would write into invisible labels.
    EXPECT_TRUE(Shown(drill().CorrectNumeratorLabel(k)));
    EXPECT_TRUE(Shown(drill().CorrectDenominatorLabel(k)));
  }
  // Only the labels are emptied by an improper start. The whole parts stored in the drill stay, as
  // ReopenedWindowGradesTheLastSheetAgain shows.
  for (int j = 0; j < 10; ++j) EXPECT_EQ(platform::BoxText(drill().WholePartLabel(j)), "") << j;
}

TEST_F(FractionSubtractionDrillTest, MixedGradingWritesWholesAndHidesANothingLeftFraction) {
  // 4 5/10 − 2 5/10 = 2 on every problem; 3 2/10 − 2 5/10 = 7/10 on none.
  StartWith(UniformMixedSubtraction(4, 5, 2, 5));
  TypeAnswer(0, "2", "0", "10");
  TypeAnswer(3, "2", "", "10");
  Grade();
  // A problem is worth 20 points. Two are typed here with the right whole and denominator, one
  // with numerator 0 and one with none, so a total of 20 means that just one of the two spellings
  // is accepted.
  EXPECT_EQ(drill().Score, 20);
  EXPECT_EQ(ScoreText(), QString::fromUtf8("  20  てん "));
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(platform::BoxText(drill().CorrectWholeLabel(k)), "2");
    EXPECT_FALSE(Shown(drill().CorrectNumeratorLabel(k)));
    EXPECT_FALSE(Shown(drill().CorrectDenominatorLabel(k)));
  }

  // This sheet needs a borrow: 3 2/10 becomes 2 12/10, and taking away 2 5/10 leaves 7/10. The
  // whole is then 0, which is written as empty text in a label that stays shown, unlike the hidden
  // fraction above.
  StartWith(UniformMixedSubtraction(3, 2, 2, 5));
  Grade();
  EXPECT_EQ(platform::BoxText(drill().CorrectWholeLabel(0)), "");
  EXPECT_TRUE(Shown(drill().CorrectWholeLabel(0)));
  EXPECT_EQ(platform::BoxText(drill().CorrectNumeratorLabel(0)), "7");
  EXPECT_EQ(platform::BoxText(drill().CorrectDenominatorLabel(0)), "10");
  EXPECT_TRUE(Shown(drill().CorrectNumeratorLabel(0)));
}

TEST_F(FractionSubtractionDrillTest, GradingHidesTheGradeButtonUntilTheNextStart) {
  StartWith(UniformImproperSubtraction(2, 1, 1));
  Grade();
  EXPECT_FALSE(drill().GradeButton()->isVisible());
  EXPECT_SAME_CODE_POINTS(platform::BoxText(drill().InstructionLabel()), " スタート を おしてね！");
  // The draws are scripted by hand and Start is pressed alone, so level and format stay as the
  // first start left them.
  test_support::ScriptDraws(UniformImproperSubtraction(2, 1, 1).Draws());
  Start();
  EXPECT_TRUE(drill().GradeButton()->isVisible());
  EXPECT_EQ(ScoreText(), "");
  Grade();
  // The second grading has hidden the button again, so here it is reopening, not a start, that
  // brings it back.
  Reopen();
  EXPECT_TRUE(drill().GradeButton()->isVisible());
}

TEST_F(FractionSubtractionDrillTest, ImproperGradingOfAMixedSheetLeavesTheWholeBoxesShown) {
  // 3 2/10 − 2 5/10 graded as improper: 2 − 5 = −3 over 10, the red wholes stay empty.
  StartWith(UniformMixedSubtraction(3, 2, 2, 5));
  // The option is switched after the start, with the mixed sheet still on screen. Grading follows
  // the option selected now and ignores the whole parts, which is why a negative numerator is the
  // right answer.
  ChooseOption(0);
  TypeAnswer(0, "", "-3", "10");
  Grade();
  EXPECT_EQ(drill().Score, 20);
  EXPECT_EQ(platform::BoxText(drill().CorrectNumeratorLabel(0)), "-3");
  for (int k = 0; k < 5; ++k) {
    // Whole boxes are hidden by an improper start; neither choosing the option nor grading does
    // it.
    EXPECT_TRUE(Shown(drill().WholeBox(k))) << k;
    EXPECT_EQ(platform::BoxText(drill().CorrectWholeLabel(k)), "") << k;
  }
}

TEST_F(FractionSubtractionDrillTest, ReopenedWindowGradesTheLastSheetAgain) {
  // A mixed start leaves whole parts 3 and 2; an improper 18/50 − 15/50 sheet graded mixed
  // takes them: 1 3/50. Reopened, graded again before a new start: the same is shown.
  StartWith(UniformMixedSubtraction(3, 1, 2, 1));
  // The improper start draws no new whole parts, so 3 and 2 survive from the sheet before. Mixed
  // grading then gives 3 − 2 = 1 and 18 − 15 = 3 over 50.
  StartWith(UniformImproperSubtraction(3, 5, 3));
  ChooseOption(1);
  TypeAnswer(0, "1", "3", "50");
  Grade();
  EXPECT_EQ(drill().Score, 20);
  Reopen();
  // Reopening empties the labels, yet the values behind them survive, so the second grading has to
  // reach the same answers without a new start.
  EXPECT_EQ(platform::BoxText(drill().OperandNumeratorLabel(0)), "");
  ChooseOption(1);
  TypeAnswer(0, "1", "3", "50");
  Grade();
  EXPECT_EQ(drill().Score, 20);
  EXPECT_EQ(platform::BoxText(drill().CorrectWholeLabel(0)), "1");
  EXPECT_EQ(platform::BoxText(drill().CorrectNumeratorLabel(0)), "3");
  EXPECT_EQ(platform::BoxText(drill().CorrectDenominatorLabel(0)), "50");
}

TEST_F(FractionSubtractionDrillTest, GradingBeforeAnyStart) {
  // Every value is 0: the improper rule refuses the empty boxes, the mixed one takes every empty
  // problem as "nothing left".
  for (const int option : {0, 1}) {
    // Each option gets its own drill instead of the fixture's, so that no earlier start or grading
    // has touched its values.
    FractionSubtractionDrill fresh{[] {}};
    fresh.Show();
    test_support::Click(fresh.GroupOption(option));
    test_support::Click(fresh.GradeButton());
    EXPECT_EQ(platform::BoxText(fresh.ScoreLabel()),
              QString::fromUtf8(option == 0 ? "  0  てん " : "  100  てん "));
    EXPECT_EQ(platform::BoxText(fresh.CorrectDenominatorLabel(0)), "0");
    EXPECT_FALSE(fresh.ClockRunning());
    fresh.Close();
  }
}

// A pupil plays a mixed level-3 sheet with every right answer.
TEST_F(FractionSubtractionDrillTest, PupilTypesEveryRightAnswer) {
  // Tenths and wholes come in pairs, one pair for each problem, while a problem has one
  // denominator for both operands. Problem 0 is 5 3/10 − 4 6/10 = 7/10, and 7/10 of 330 is 231.
  // Problem 1 is 4 2/10 − 1 9/10 = 2 3/10, or 2 15/50.
  MixedSubtractionSheet sheet;
  sheet.level = 3;
  sheet.tenths = {3, 6, 2, 9, 10, 10, 6, 3, 1, 7};
  sheet.wholes = {5, 4, 4, 1, 3, 2, 7, 4, 6, 3};
  sheet.denominators = {33, 5, 49, 9, 12};
  StartWith(sheet);
  struct Answer {
    const char* whole;
    const char* numerator;
    const char* denominator;
  };
  // An empty string stands for a box the pupil leaves alone. Problem 0 has no whole part, and
  // problem 2, 3 10/10 − 2 10/10 = 1, has no fraction left.
  const Answer answers[] = {
      {"", "231", "330"}, {"2", "15", "50"}, {"1", "", ""}, {"3", "27", "90"}, {"2", "48", "120"}};
  for (int k = 0; k < 5; ++k) {
    // Key events go through the boxes' own input handling, and an empty string sends none.
    QTest::keyClicks(drill().WholeBox(k), answers[k].whole);
    QTest::keyClicks(drill().NumeratorBox(k), answers[k].numerator);
    QTest::keyClicks(drill().DenominatorBox(k), answers[k].denominator);
  }
  Grade();
  EXPECT_EQ(drill().Score, 100);
  EXPECT_EQ(ScoreText(), QString::fromUtf8("  100  てん "));
  EXPECT_FALSE(drill().GradeButton()->isVisible());
}

}  // namespace
