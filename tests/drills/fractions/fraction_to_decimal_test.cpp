// FractionToDecimalDrill's window: its sheet, what a start and a grading write on it, the grade
// button that grading hides, and a pupil's session. The rules are tested in
// fraction_to_decimal_rules_test.
#include "drills/fractions/fraction_to_decimal.h"

#include <gtest/gtest.h>

#include <QTest>

#include "tests/drills/fractions/fraction_sheets.h"
#include "tests/support/code_points.h"
#include "tests/support/drill_fixture.h"
#include "tests/support/places.h"

namespace {

using drills::FractionToDecimalDrill;
using fraction_sheets::DecimalSheet;

// Checks that the window carries the rules' results to the right controls. StartWith sets the
// level, scripts the draws and starts, tests type into the thirteen answer boxes, Grade fills the
// red labels and the score, and Red reads one of those labels. The drill keeps its values between
// starts, so a grading also works before the first start, when all are 0, and after the window was
// reopened.
class FractionToDecimalDrillTest : public test_support::DrillFixture<FractionToDecimalDrill> {
 protected:
  // The level has to be chosen before the start, because it decides the range of the draws and the
  // factor of the denominators. The draws must be scripted by then too, or the sheet would not be
  // the one described.
  void StartWith(const DecimalSheet& sheet) {
    ChooseLevel(sheet.level);
    test_support::ScriptDraws(sheet.Draws());
    Start();
  }
  // The red correct answer of box j.
  QString Red(int j) { return platform::BoxText(drill().CorrectAnswerLabel(j)); }
};

TEST_F(FractionToDecimalDrillTest, SheetIsAsDesigned) {
  // Rows give array name, index, left, top, width and height in twips. Red labels are left out of
  // this table and checked below by one coordinate each, within a tolerance.
  test_support::ExpectPlaces(drill().Widget(), {
                                                   {"Label1", 0, {480, 1560, 735, 255}},
                                                   {"Label2", 0, {480, 2040, 735, 255}},
                                                   {"Label1", 7, {3720, 4920, 855, 255}},
                                                   {"Label2", 9, {1920, 6480, 735, 255}},
                                                   {"Label3", 1, {3600, 5160, 255, 375}},
                                                   {"Text1", 4, {3240, 4080, 615, 345}},
                                                   {"Text1", 8, {5040, 5160, 855, 345}},
                                                   {"Text1", 12, {6480, 7320, 975, 345}},
                                                   {"Label6", 0, {1440, 1800, 375, 255}},
                                                   {"Label6", 7, {5040, 4080, 255, 255}},
                                                   {"Label6", 9, {4560, 5160, 375, 255}},
                                                   {"Label16", 0, {480, 7320, 5775, 855}},
                                                   {"Label6", 14, {480, 120, 3615, 255}},
                                               });
  EXPECT_NEAR(platform::PlaceOf(drill().CorrectAnswerLabel(12)).left, 7560,
              test_support::kPlaceTolerance);
  EXPECT_NEAR(platform::PlaceOf(drill().CorrectAnswerLabel(6)).top, 4440,
              test_support::kPlaceTolerance);
  EXPECT_EQ(platform::TextColour(drill().CorrectAnswerLabel(0)), QColor(255, 0, 0));
  // One character for each of the labels 0 to 13. Each sign is a single UTF-16 unit, so mid(s, 1)
  // cuts out exactly one. The plus signs fall on 4, 6, 10 and 12, and label 14 of the same array
  // is the heading.
  const QString signs = QString::fromUtf8("＝＝＝＝＋＝＋＝＝＝＋＝＋＝");
  for (int s = 0; s < 14; ++s) EXPECT_EQ(Text("Label6", s), signs.mid(s, 1)) << s;
  EXPECT_SAME_CODE_POINTS(Text("Label6", 14), "５年生   分数から小数");
  EXPECT_SAME_CODE_POINTS(Text("Label7", 0),
                          "１）　分数を小数におきかえてこたえを  ますにいれてください。");
  EXPECT_SAME_CODE_POINTS(Text("Label7", 1), "2)　応用問題  こたえ を  ますにいれてください。");
  EXPECT_SAME_CODE_POINTS(drill().Widget()->windowTitle(), "Korvi  5年生   分数から小数");
  EXPECT_EQ(drill().Widget()->findChild<QWidget*>("Shape1"), nullptr);
  // Accessors by role find the designed controls.
  EXPECT_EQ(drill().NumeratorLabel(7)->objectName(), "Label1(7)");
  // The other tests reach controls through these accessors, so a wrong index here would make them
  // read the wrong label.
  EXPECT_EQ(drill().DenominatorLabel(7)->objectName(), "Label2(7)");
  EXPECT_EQ(drill().WholePartLabel(1)->objectName(), "Label3(1)");
  EXPECT_EQ(drill().AnswerBox(12)->objectName(), "Text1(12)");
  EXPECT_EQ(drill().CorrectAnswerLabel(12)->objectName(), "Label8(12)");
  EXPECT_EQ(drill().AppliedProblemLabel()->objectName(), "Label16(0)");
}

TEST_F(FractionToDecimalDrillTest, StartWritesTheFractionsAndTheAppliedProblem) {
  DecimalSheet sheet;
  sheet.level = 3;
  sheet.values = {1, 99, 2, 8, 18, 50, 25, 75, 2, 8};
  sheet.denominators = {1, 999, 3, 4, 5, 6, 7, 8, 9, 10};
  sheet.wholes = {9, 1};
  sheet.applied = {{{1, 1}, {1, 1}, {1, 1}, {7, 9}}};
  sheet.kind = 4;
  StartWith(sheet);
  // At level 3 the drawn 999 is shown as 99900, and the numerator is 0.99 of it.
  EXPECT_EQ(platform::BoxText(drill().DenominatorLabel(1)), "99900");
  EXPECT_EQ(platform::BoxText(drill().NumeratorLabel(1)), "98901");
  EXPECT_EQ(platform::BoxText(drill().WholePartLabel(0)), "9");
  EXPECT_EQ(platform::BoxText(drill().WholePartLabel(1)), "1");
  // Ratio 0.7 of the total 90 gives the 63 in the sentence. It mixes ordinary and full-width
  // spaces, so the comparison goes by code points.
  EXPECT_SAME_CODE_POINTS(platform::BoxText(drill().AppliedProblemLabel()),
                          "   定員  90 人の　のりものに  63　にん　のせたばあい　じょうしゃりつ"
                          "　何パーセントか　もとめなさい。");
}

TEST_F(FractionToDecimalDrillTest, StartEmptiesTheLastSheet) {
  StartWith(DecimalSheet{});
  for (int j = 0; j < 13; ++j) Type(drill().AnswerBox(j), QStringLiteral("0.1"));
  Grade();
  // Makes sure that grading has written red text, so that the emptiness checked after the next
  // start means something.
  ASSERT_EQ(Red(0), "0.1");
  // The same sheet is started again: only the clearing can make the red labels differ from before.
  StartWith(DecimalSheet{});
  for (int j = 0; j < 13; ++j) {
    EXPECT_EQ(drill().AnswerBox(j)->text(), "") << j;
    EXPECT_EQ(Red(j), "") << j;
  }
  EXPECT_EQ(ScoreText(), "");
}

TEST_F(FractionToDecimalDrillTest, GradingWritesEveryRedAnswerAndTheScore) {
  Grade();  // before any start every value is 0
  EXPECT_EQ(ScoreText(), QString::fromUtf8("100てん／100てん"));
  for (int j = 0; j < 13; ++j) EXPECT_EQ(Red(j), "0") << j;

  // This start also brings back the grade button, which the grading above has hidden and the one
  // below needs.
  StartWith(DecimalSheet{});
  Type(drill().AnswerBox(1), QStringLiteral("0.1"));
  Type(drill().AnswerBox(2), QStringLiteral(" 0.10 "));
  Grade();
  // The default sheet has 0.1 in every fraction, so the two typed boxes are right and give 7
  // points each; blanks around the text do not matter.
  EXPECT_EQ(drill().Score, 14);
  EXPECT_EQ(ScoreText(), QString::fromUtf8("14てん／100てん"));
  // Red answers appear for boxes left empty as well: 0.1 + 0.1 in box 6 and 1 + 0.1 in box 7.
  EXPECT_EQ(Red(6), "0.2");
  EXPECT_EQ(Red(7), "1.1");
  EXPECT_EQ(platform::TextColour(drill().CorrectAnswerLabel(7)), QColor(255, 0, 0));
}

TEST_F(FractionToDecimalDrillTest, GradeButtonComesBackWithTheNextStart) {
  StartWith(DecimalSheet{});
  Grade();
  EXPECT_FALSE(drill().GradeButton()->isVisible());
  EXPECT_FALSE(drill().ClockRunning());
  // Scripting and starting directly keeps the level already chosen; the start alone has to bring
  // the button back and empty the score.
  test_support::ScriptDraws(DecimalSheet{}.Draws());
  Start();
  EXPECT_TRUE(drill().GradeButton()->isVisible());
  EXPECT_EQ(ScoreText(), "");
  EXPECT_EQ(Red(0), "");
}

TEST_F(FractionToDecimalDrillTest, ReopenedWindowGradesTheSameSheetAgain) {
  DecimalSheet sheet;
  sheet.level = 2;
  sheet.values[6] = 4;
  sheet.values[7] = 9;
  sheet.wholes = {3, 8};
  StartWith(sheet);
  Type(drill().AnswerBox(7), QStringLiteral("3.4"));
  Type(drill().AnswerBox(8), QStringLiteral("8.9"));
  Grade();
  EXPECT_EQ(drill().Score, 14);

  // Closed and reopened, the window shows the grade button and grades the same sheet again.
  Reopen();
  // The labels come back empty although the drill still holds the drawn values, so the pupil's
  // answers are typed again but no new sheet is started.
  EXPECT_EQ(platform::BoxText(drill().NumeratorLabel(6)), "");
  Type(drill().AnswerBox(7), QStringLiteral("3.4"));
  Type(drill().AnswerBox(8), QStringLiteral("8.9"));
  Grade();
  EXPECT_EQ(drill().Score, 14);
  // Grading twice must not add the whole twice: 3 + 0.4 stays 3.4 and does not become 6.4.
  EXPECT_EQ(Red(7), "3.4");
  EXPECT_EQ(Red(8), "8.9");
}

// A pupil plays a level-2 sheet typing every right decimal; 0.1 + 0.6 is the one sum that the
// single-precision test refuses.
TEST_F(FractionToDecimalDrillTest, PupilTypesEveryRightAnswer) {
  DecimalSheet sheet;
  sheet.level = 2;
  sheet.values = {5, 2, 8, 3, 1, 6, 7, 9, 4, 4};
  sheet.denominators = {2, 5, 99, 12, 1, 3, 8, 40, 6, 7};
  sheet.wholes = {2, 9};
  sheet.applied = {{{4, 5}, {2, 3}, {8, 9}, {5, 2}}};
  sheet.kind = 2;
  StartWith(sheet);
  // Listed in box order: six plain fractions, the sum 0.1 + 0.6, the two mixed numbers 2 + 0.7 and
  // 9 + 0.9, two fractions with their sum, and the applied answer, 6 of 30.
  const char* answers[] = {"0.5", "0.2", "0.8", "0.3", "0.1", "0.6", "0.7",
                           "2.7", "9.9", "0.4", "0.4", "0.8", "0.2"};
  // Key events reach each box the way a pupil's typing does, instead of setting its text.
  for (int j = 0; j < 13; ++j) QTest::keyClicks(drill().AnswerBox(j), answers[j]);
  Grade();
  EXPECT_EQ(Red(6), "0.7");
  // Only box 6 is refused, although its red answer reads the same as the typed 0.7, so 7 of the
  // 100 points are missing.
  EXPECT_EQ(drill().Score, 93);
  EXPECT_EQ(ScoreText(), QString::fromUtf8("93てん／100てん"));
}

}  // namespace
