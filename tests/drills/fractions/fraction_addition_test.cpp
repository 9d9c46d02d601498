// FractionAdditionDrill's window: its sheet, what a start and a grading write on it, what they
// show and hide, and a pupil's session. The rules are tested in fraction_addition_rules_test.
#include "drills/fractions/fraction_addition.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontInfo>
#include <QTest>

#include "tests/drills/fractions/fraction_sheet_fixture.h"
#include "tests/drills/fractions/fraction_sheets.h"
#include "tests/support/code_points.h"
#include "tests/support/drill_fixture.h"
#include "tests/support/places.h"

namespace {

using drills::FractionAdditionDrill;
using fraction_sheets::AdditionSheet;
using fraction_sheets::UniformAddition;

// Adds a start from one AdditionSheet to the shared fraction fixture, whose Shown reads a
// control's own hidden flag rather than whether it is on screen.
class FractionAdditionDrillTest : public fraction_sheets::FractionSheetTest<FractionAdditionDrill> {
 protected:
  // Selects the format and level, scripts the sheet and presses start.
  void StartWith(const AdditionSheet& sheet) {
    // Format, level and draws must come from the same sheet: a mixed one lists 19 draws (ten
    // tenths, four whole parts, five denominators), an improper one 15, and the ranges change with
    // the level.
    StartScripted(sheet.mixed, sheet.level, sheet.Draws());
  }
};

TEST_F(FractionAdditionDrillTest, ProblemControlsStandWhereDesigned) {
  // Each row gives a control array's name, the index in it and the place in twips as left, top,
  // width and height; -1 marks a control that stands alone, without an index.
  test_support::ExpectPlaces(drill().Widget(), {
                                                   {"Label10", 0, {240, 2160, 255, 375}},
                                                   {"Label10", 2, {240, 3480, 255, 375}},
                                                   {"Label10", 7, {1680, 5880, 255, 375}},
                                                   {"Label1", 0, {480, 2040, 735, 255}},
                                                   {"Label2", 9, {1920, 7560, 735, 255}},
                                                   {"Label6", 0, {1320, 2280, 375, 255}},
                                                   {"Label6", 4, {1440, 4680, 255, 255}},
                                                   {"Label6", 3, {2880, 3480, 375, 255}},
                                                   {"Label6", 5, {2880, 4680, 255, 255}},
                                                   {"Text2", 4, {3360, 7320, 375, 375}},
                                                   {"Text1", 6, {3840, 5760, 735, 345}},
                                                   {"Text1", 7, {3840, 6120, 735, 345}},
                                                   {"Label3", 0, {5040, 2280, 255, 375}},
                                                   {"Label3", 3, {5040, 6000, 345, 480}},
                                                   {"Label11", -1, {240, 1200, 3855, 615}},
                                               });
  // The red fraction labels and the pale green ones size themselves to their text.
  for (const auto& [name, left, top] :
       {std::tuple{"Label9(1)", 5520, 2040 + 480}, std::tuple{"Label8(8)", 3960, 7680}}) {
    // Only the corner is compared, because the width and height follow the text and its font.
    const platform::Twips at = platform::PlaceOf(Control(QString::fromUtf8(name)));
    EXPECT_NEAR(at.left, left, test_support::kPlaceTolerance) << name;
    EXPECT_NEAR(at.top, top, test_support::kPlaceTolerance) << name;
  }
  // The fraction bars are checked for existence only, not for their place.
  for (const char* bar : {"Line1(10)", "Line1(11)", "Line2(0)", "Line2(1)", "Line3(0)"}) {
    EXPECT_NE(Control(QString::fromUtf8(bar)), nullptr);
  }
  // Accessors by role find the designed controls.
  EXPECT_EQ(drill().OperandNumeratorLabel(3)->objectName(), "Label1(3)");
  EXPECT_EQ(drill().OperandDenominatorLabel(3)->objectName(), "Label2(3)");
  EXPECT_EQ(drill().WholePartLabel(7)->objectName(), "Label10(7)");
  EXPECT_EQ(drill().WholeBox(2)->objectName(), "Text2(2)");
  // Numerators and denominators share one control array, problem k taking 2k and 2k + 1: problem 2
  // has Text1(4) and Text1(5). The red labels pair up alike, so problem 4 has Label9(8) and
  // Label9(9).
  EXPECT_EQ(drill().NumeratorBox(2)->objectName(), "Text1(4)");
  EXPECT_EQ(drill().DenominatorBox(2)->objectName(), "Text1(5)");
  EXPECT_EQ(drill().CorrectWholeLabel(4)->objectName(), "Label3(4)");
  EXPECT_EQ(drill().CorrectNumeratorLabel(4)->objectName(), "Label9(8)");
  EXPECT_EQ(drill().CorrectDenominatorLabel(4)->objectName(), "Label9(9)");
  EXPECT_EQ(drill().InstructionLabel()->objectName(), "Label11");
}

TEST_F(FractionAdditionDrillTest, LooksAndTextsAreAsDesigned) {
  EXPECT_EQ(Text("Label6", 0), QString::fromUtf8("＋"));
  EXPECT_EQ(Text("Label6", 1), QString::fromUtf8("＝"));
  EXPECT_SAME_CODE_POINTS(Text("Label6", 6), "５年生 の たし算 （分数）");
  QWidget* instruction = drill().InstructionLabel();
  EXPECT_SAME_CODE_POINTS(platform::BoxText(instruction),
                          "レベル を えらんで スタート を おしてね ！");
  EXPECT_EQ(platform::TextColour(instruction), QColor(0, 0, 255));

  QWidget* red = drill().CorrectNumeratorLabel(0);
  EXPECT_EQ(platform::TextColour(red), QColor(255, 0, 0));
  // QFontInfo reports the font really in use, not the one asked for, so this also fails where the
  // font is not installed and Qt puts another in its place.
  EXPECT_EQ(QFontInfo(red->font()).family(), QStringLiteral("IPAPGothic"));
  EXPECT_DOUBLE_EQ(red->font().pointSizeF(), 9.75);
  EXPECT_TRUE(red->font().bold());
  EXPECT_EQ(QFontInfo(drill().CorrectWholeLabel(3)->font()).family(), QStringLiteral("IPAPMincho"));
  EXPECT_TRUE(Control("Label6", 0)->font().bold());
  EXPECT_FALSE(Control("Label6", 1)->font().bold());
  EXPECT_DOUBLE_EQ(drill().NumeratorBox(0)->font().pointSizeF(), 12);
  EXPECT_EQ(platform::FaceColour(Control("Label8", 1)), QColor(192, 255, 192));

  // The format group, made by the frame.
  auto* improper = qobject_cast<QAbstractButton*>(drill().GroupOption(0));
  // The cast gives null if the option is not a button, and the lines below dereference it, so the
  // test must stop here.
  ASSERT_NE(improper, nullptr);
  EXPECT_EQ(improper->text(), QString::fromUtf8("仮分数"));
  // Nothing has been chosen yet, so this is the format the window opens with.
  EXPECT_TRUE(improper->isChecked());
  EXPECT_EQ(platform::PlaceOf(drill().GroupOption(1)).top, 840);
  EXPECT_EQ(platform::PlaceOf(drill().OptionGroup()).left, 7440);
}

TEST_F(FractionAdditionDrillTest, StartWritesTheSheetOfTheFormatSelected) {
  // Both passes use the same window, so the mixed start must also undo what the improper one hid.
  for (const bool mixed : {false, true}) {
    SCOPED_TRACE(mixed ? "mixed" : "improper");
    AdditionSheet sheet;
    sheet.level = 3;
    sheet.mixed = mixed;
    sheet.tenths = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11};
    // These go to operands 6 to 9 in turn, the last two problems. Draws() leaves them out in the
    // improper pass, where every whole part must stay blank.
    sheet.wholes = {1, 2, 5, 6};
    // Problem k's two operands share denominators[k]: the last, 49, gives 490 under operands 8 and
    // 9, and the tenth 11 makes operand 9's numerator 1.1 × 490 = 539.
    sheet.denominators = {1, 33, 2, 48, 49};
    StartWith(sheet);
    EXPECT_EQ(platform::BoxText(drill().OperandDenominatorLabel(9)), "490");
    EXPECT_EQ(platform::BoxText(drill().OperandNumeratorLabel(9)), "539");
    // Operand 2 is 0.3 × 330 in single precision. The stored 0.3 lies slightly above 0.3, the
    // product rounds up to the next single after 99, and the label shows that excess instead of a
    // rounded 99.
    EXPECT_EQ(platform::BoxText(drill().OperandNumeratorLabel(2)), "99.00001");
    EXPECT_EQ(platform::BoxText(drill().WholePartLabel(0)), "");
    EXPECT_EQ(platform::BoxText(drill().WholePartLabel(6)), mixed ? "1" : "");
    EXPECT_EQ(platform::BoxText(drill().WholePartLabel(9)), mixed ? "6" : "");
    for (int k = 0; k < 5; ++k) EXPECT_EQ(Shown(drill().WholeBox(k)), mixed) << k;
    EXPECT_SAME_CODE_POINTS(platform::BoxText(drill().InstructionLabel()),
                            mixed ? "答え は 帯分数 とします。" : "答え は 仮分数 とします。");
  }
}

TEST_F(FractionAdditionDrillTest, StartEmptiesTheLastSheet) {
  // A graded mixed sheet with typed answers, red corrections and hidden red labels ...
  StartWith(UniformAddition(true, 2, 3, 1, 4, 5));
  for (int k = 0; k < 5; ++k) TypeAnswer(k, "1", "5", "10");
  Grade();
  // These two are preconditions: without a label hidden and another filled by the grading, the
  // checks after the next start would prove nothing.
  ASSERT_FALSE(Shown(drill().CorrectWholeLabel(0)));
  // The drawn whole parts 4 and 5 add up to 9, and 5/10 carries nothing over.
  ASSERT_EQ(platform::BoxText(drill().CorrectWholeLabel(3)), "9");
  // ... is emptied by an improper start: boxes, operands' whole parts and every red label.
  StartWith(UniformAddition(false, 2, 3, 1));
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(platform::BoxText(drill().WholeBox(k)), "");
    EXPECT_EQ(platform::BoxText(drill().NumeratorBox(k)), "");
    EXPECT_EQ(platform::BoxText(drill().DenominatorBox(k)), "");
    EXPECT_EQ(platform::BoxText(drill().CorrectWholeLabel(k)), "");
    // Emptying the text is not enough: the start must also show the label again, since grading had
    // hidden the first three.
    EXPECT_TRUE(Shown(drill().CorrectWholeLabel(k)));
    EXPECT_EQ(platform::BoxText(drill().CorrectNumeratorLabel(k)), "");
    EXPECT_EQ(platform::BoxText(drill().CorrectDenominatorLabel(k)), "");
    EXPECT_TRUE(Shown(drill().CorrectNumeratorLabel(k)));
  }
  // Operands 6 to 9 held 4 and 5; an improper start draws no whole parts and has to blank them
  // itself.
  for (int j = 0; j < 10; ++j) EXPECT_EQ(platform::BoxText(drill().WholePartLabel(j)), "") << j;
  EXPECT_EQ(ScoreText(), "");
}

TEST_F(FractionAdditionDrillTest, ImproperGradingWritesTheRedFractionsAndKeepsTheButton) {
  StartWith(UniformAddition(false, 2, 3, 1));  // 2/10 + 3/10 = 5/10
  TypeAnswer(0, "", "5", "10");
  TypeAnswer(1, "", "5", "");
  TypeAnswer(2, "", "", "10");
  // Boxes are compared by value, so a leading space and a decimal form still count as 5 and 10.
  // With problem 0 that makes two right answers at 20 points each; a fraction with one box empty
  // earns nothing.
  TypeAnswer(3, "", " 5", "10.0");
  Grade();
  EXPECT_EQ(drill().Score, 40);
  EXPECT_EQ(ScoreText(), QString::fromUtf8("  40  てん "));
  // Problem 4 was left unanswered and still gets its correction.
  EXPECT_EQ(platform::BoxText(drill().CorrectNumeratorLabel(4)), "5");
  EXPECT_EQ(platform::BoxText(drill().CorrectDenominatorLabel(4)), "10");
  EXPECT_EQ(platform::TextColour(drill().CorrectNumeratorLabel(4)), QColor(255, 0, 0));
  // Grading again gives the same score; the button stays.
  Grade();
  // The score is worked out afresh by each grading; adding to the old one would give 80.
  EXPECT_EQ(drill().Score, 40);
  // Unlike Shown, isVisible also needs the window itself to be on screen.
  EXPECT_TRUE(drill().GradeButton()->isVisible());
}

TEST_F(FractionAdditionDrillTest, RedLabelsHiddenByGradingStayHiddenUntilTheNextStart) {
  // 2/10 + 3/10 = 5/10: no whole part, so the first three red wholes hide; a whole-only right
  // answer would hide the red fraction, a right full answer leaves it.
  StartWith(UniformAddition(true, 2, 3, 1, 2, 1));
  // On a mixed sheet a sum below 1 is answered with the whole box left empty.
  TypeAnswer(0, "", "5", "10");
  // Problem 3 has the drawn whole parts 2 and 1 in front of the same tenths, so its sum is 3 5/10.
  TypeAnswer(3, "3", "5", "10");
  Grade();
  EXPECT_EQ(drill().Score, 40);
  for (int k = 0; k < 3; ++k) EXPECT_FALSE(Shown(drill().CorrectWholeLabel(k))) << k;
  EXPECT_TRUE(Shown(drill().CorrectWholeLabel(3)));
  EXPECT_EQ(platform::BoxText(drill().CorrectWholeLabel(3)), "3");
  EXPECT_TRUE(Shown(drill().CorrectNumeratorLabel(0)));
  Grade();
  // A second grading must not bring a hidden label back.
  EXPECT_FALSE(Shown(drill().CorrectWholeLabel(0)));
  // The start draws anew, so its draws are scripted again; format and level are still selected.
  // The same sums show that the start itself, not a different result, brings the label back.
  test_support::ScriptDraws(UniformAddition(true, 2, 3, 1, 2, 1).Draws());
  Start();
  EXPECT_TRUE(Shown(drill().CorrectWholeLabel(0)));
}

TEST_F(FractionAdditionDrillTest, WholeOnlyAnswerHidesTheRedFraction) {
  // 5/10 + 5/10 = 1: the whole alone scores and hides the red 0 over 10.
  StartWith(UniformAddition(true, 5, 5, 1));
  TypeAnswer(1, "1", "", "");
  // The same value written out in full, 1 0/10, is right too, but having typed a fraction the
  // pupil keeps the red one in view.
  TypeAnswer(2, "1", "0", "10");
  Grade();
  EXPECT_EQ(drill().Score, 40);
  EXPECT_FALSE(Shown(drill().CorrectNumeratorLabel(1)));
  EXPECT_FALSE(Shown(drill().CorrectDenominatorLabel(1)));
  EXPECT_TRUE(Shown(drill().CorrectNumeratorLabel(2)));
  EXPECT_EQ(platform::BoxText(drill().CorrectNumeratorLabel(2)), "0");
}

TEST_F(FractionAdditionDrillTest, ImproperGradingOfAMixedSheetLeavesTheWholesAsTheyAre) {
  StartWith(UniformAddition(true, 2, 3, 1, 2, 1));
  Grade();  // mixed: the first three red wholes hide, the last two show 3
  // Switches the format without a start, so the sheet stays the mixed one.
  ChooseOption(0);
  // The improper rule finds 5/10 right here, and the 3 in the whole box does not spoil it.
  TypeAnswer(3, "3", "5", "10");
  Grade();
  EXPECT_EQ(drill().Score, 20);
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(Shown(drill().WholeBox(k)));
    // The improper grading neither shows nor hides a red whole: what the mixed grading left
    // stands, including the 0 written under the three hidden labels.
    EXPECT_EQ(Shown(drill().CorrectWholeLabel(k)), k >= 3);
    EXPECT_EQ(platform::BoxText(drill().CorrectWholeLabel(k)), k >= 3 ? "3" : "0");
  }
  EXPECT_EQ(platform::BoxText(drill().WholePartLabel(6)), "2");
}

TEST_F(FractionAdditionDrillTest, MixedGradingOfAnImproperSheetShowsTheWholeBoxes) {
  StartWith(UniformAddition(false, 7, 5, 1));
  // The improper start hid the whole boxes, so it is the grading below that brings them back.
  EXPECT_FALSE(Shown(drill().WholeBox(0)));
  ChooseOption(1);
  Grade();
  for (int k = 0; k < 5; ++k) EXPECT_TRUE(Shown(drill().WholeBox(k))) << k;
  // 12/10 is 1 2/10; no mixed start has drawn whole parts yet.
  EXPECT_EQ(platform::BoxText(drill().CorrectWholeLabel(3)), "1");
}

TEST_F(FractionAdditionDrillTest, MixedGradingBeforeAnyStart) {
  ChooseOption(1);
  Grade();
  // With nothing drawn, all five empty answers count as right, at 20 points each.
  EXPECT_EQ(ScoreText(), QString::fromUtf8("  100  てん "));
  // Only the first three problems hide a red whole of 0; the last two show it.
  EXPECT_EQ(platform::BoxText(drill().CorrectWholeLabel(3)), "0");
  EXPECT_FALSE(Shown(drill().CorrectWholeLabel(0)));
  EXPECT_FALSE(Shown(drill().CorrectNumeratorLabel(0)));
  // Grading alone must not set the clock going.
  EXPECT_FALSE(drill().ClockRunning());
}

TEST_F(FractionAdditionDrillTest, ReopenedWindowGradesTheLastSheet) {
  StartWith(UniformAddition(false, 2, 3, 1));
  Reopen();
  // Reopening gives the controls their opening look: the whole boxes hidden by the improper start
  // are back and the operands are blank. The drawn numbers outlive the window, so 2/10 + 3/10 can
  // still be graded.
  EXPECT_TRUE(Shown(drill().WholeBox(0)));
  EXPECT_EQ(platform::BoxText(drill().OperandNumeratorLabel(0)), "");
  TypeAnswer(0, "", "5", "10");
  Grade();
  EXPECT_EQ(drill().Score, 20);
  EXPECT_EQ(platform::BoxText(drill().CorrectNumeratorLabel(1)), "5");
}

// A pupil plays a mixed level-2 sheet: drawn, typed with the right answers, graded.
TEST_F(FractionAdditionDrillTest, PupilTypesEveryRightAnswer) {
  AdditionSheet sheet;
  sheet.level = 2;
  sheet.mixed = true;
  // Taken in pairs, one pair to a problem: 4 and 3 over 10 × 4 = 40 give 16 and 12. The 11 and the
  // multiple 19 are the largest that level 2 draws.
  sheet.tenths = {4, 3, 11, 9, 8, 2, 5, 5, 10, 11};
  // The first two belong to problem 3, the last two to problem 4.
  sheet.wholes = {2, 6, 1, 3};
  sheet.denominators = {4, 19, 1, 7, 12};
  StartWith(sheet);
  EXPECT_TRUE(drill().ClockRunning());
  // Ticking by hand counts two seconds without waiting for them.
  drill().TickClock();
  drill().TickClock();
  EXPECT_EQ(platform::BoxText(drill().SecondsLabel()), "2");

  // 16/40 + 12/40 = 28/40; 209/190 + 171/190 = 2 0/190; 8/10 + 2/10 = 1;
  // 2 35/70 + 6 35/70 = 9; 1 120/120 + 3 132/120 = 6 12/120.
  struct Answer {
    const char* whole;
    const char* numerator;
    const char* denominator;
  };
  // A whole result is given both ways: problems 1 and 3 leave the fraction empty, problem 2 writes
  // 0 over 10. In problem 4 the fractions make 252/120, so 2 carries over to 1 + 3.
  const Answer answers[] = {
      {"", "28", "40"}, {"2", "", ""}, {"1", "0", "10"}, {"9", "", ""}, {"6", "12", "120"}};
  for (int k = 0; k < 5; ++k) {
    // Sends a key press and release for each character, as a pupil would; an empty string sends
    // none and leaves the box empty.
    QTest::keyClicks(drill().WholeBox(k), answers[k].whole);
    QTest::keyClicks(drill().NumeratorBox(k), answers[k].numerator);
    QTest::keyClicks(drill().DenominatorBox(k), answers[k].denominator);
  }
  Grade();
  EXPECT_FALSE(drill().ClockRunning());
  // Grading stops the clock but leaves the counted seconds on show.
  EXPECT_EQ(platform::BoxText(drill().SecondsLabel()), "2");
  EXPECT_EQ(drill().Score, 100);
  EXPECT_EQ(ScoreText(), QString::fromUtf8("  100  てん "));
}

}  // namespace
