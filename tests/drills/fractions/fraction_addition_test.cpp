// FractionAdditionDrill, the fraction addition drill: its sheet, its draws and both grading rules.
#include <gtest/gtest.h>

#include <QTest>
#include <array>

#include "drills/fractions/fraction_addition.h"
#include "tests/drills/fractions/fraction_test_support.h"

namespace {

using drills::FractionAdditionDrill;
using fraction_test::Click;
using fraction_test::Control;
using fraction_test::ExpectPlaces;
using fraction_test::PlaceCase;
using fraction_test::Draw;
using fraction_test::Text;
using fraction_test::Type;

// A sheet to script: tenths t (operand j is t[j]/10), the whole parts of operands 6 to 9 (mixed
// format only) and the five denominators' multiples m (denominator 10·m).
struct AdditionSheet {
  int level = 1;
  bool mixed = false;
  std::array<int, 10> tenths{};
  std::array<int, 4> wholes{};
  std::array<int, 5> denominators{};
};

std::vector<float> Script(const AdditionSheet& s) {
  const int tenthRange = s.level == 1 ? 10 : 11;
  const int denominatorRange = s.level == 1 ? 9 : s.level == 2 ? 19 : 49;
  std::vector<float> draws;
  for (int t : s.tenths) draws.push_back(Draw(t, tenthRange, 1));
  if (s.mixed) {
    for (int w : s.wholes) draws.push_back(Draw(w, 6, 1));
  }
  for (int m : s.denominators) draws.push_back(Draw(m, denominatorRange, 1));
  return draws;
}

// Every problem alike: t1/10 + t2/10 over 10·m, whole parts w1 and w2 on problems 4 and 5.
AdditionSheet Uniform(bool mixed, int t1, int t2, int m, int w1 = 1, int w2 = 1) {
  AdditionSheet s;
  s.mixed = mixed;
  for (int k = 0; k < 5; ++k) {
    s.tenths[2 * k] = t1;
    s.tenths[2 * k + 1] = t2;
    s.denominators[k] = m;
  }
  s.wholes = {w1, w2, w1, w2};
  return s;
}

class FractionAdditionDrillTest : public fraction_test::ScriptedTest {
 protected:
  void SetUp() override {
    ScriptedTest::SetUp();
    form.Show();
  }

  // Selects the format and level, scripts the sheet and presses start.
  void StartWith(const AdditionSheet& sheet) {
    Click(Control(form, sheet.mixed ? "Option2" : "Option1"));
    const char* level[] = {"Option5", "Option6", "Option7"};
    Click(Control(form, level[sheet.level - 1]));
    platform::ScriptRandom(Script(sheet));
    Click(form.StartButton());
  }
  void Grade() { Click(form.GradeButton()); }
  void GradeMixed() {
    Click(Control(form, "Option2"));
    Grade();
  }
  void TypeAnswer(int k, const QString& whole, const QString& numerator,
                  const QString& denominator) {
    Type(form, "Text2", k, whole);
    Type(form, "Text1", 2 * k, numerator);
    Type(form, "Text1", 2 * k + 1, denominator);
  }
  bool RedShown(const char* name, int index) {
    return !Control(form, name, index)->isHidden();
  }

  FractionAdditionDrill form{[] {}};
};

TEST_F(FractionAdditionDrillTest, ProblemControlsStandWhereDesigned) {
  const PlaceCase cases[] = {
      {"Label10", 0, {240, 2160, 255, 375}},  {"Label10", 2, {240, 3480, 255, 375}},
      {"Label10", 7, {1680, 5880, 255, 375}}, {"Label1", 0, {480, 2040, 735, 255}},
      {"Label2", 9, {1920, 7560, 735, 255}},  {"Label6", 0, {1320, 2280, 375, 255}},
      {"Label6", 4, {1440, 4680, 255, 255}},  {"Label6", 3, {2880, 3480, 375, 255}},
      {"Label6", 5, {2880, 4680, 255, 255}},  {"Text2", 4, {3360, 7320, 375, 375}},
      {"Text1", 6, {3840, 5760, 735, 345}},   {"Text1", 7, {3840, 6120, 735, 345}},
      {"Label3", 0, {5040, 2280, 255, 375}},  {"Label3", 3, {5040, 6000, 345, 480}},
  };
  ExpectPlaces(form, cases);
  EXPECT_EQ(platform::PlaceOf(Control(form, "Label9", 1)).left, 5520);
  EXPECT_EQ(platform::PlaceOf(Control(form, "Label9", 1)).top, 2040 + 480);
  EXPECT_EQ(platform::PlaceOf(Control(form, "Label8", 8)).left, 3960);
  EXPECT_EQ(platform::PlaceOf(Control(form, "Label8", 8)).top, 7680);
  for (const char* bar : {"Line1(10)", "Line1(11)", "Line2(0)", "Line2(1)", "Line3(0)"}) {
    EXPECT_NE(Control(form, QString::fromUtf8(bar)), nullptr);
  }
}

TEST_F(FractionAdditionDrillTest, LooksAndTextsAreAsDesigned) {
  EXPECT_EQ(Text(form, "Label6", 0), QString::fromUtf8("＋"));
  EXPECT_EQ(Text(form, "Label6", 1), QString::fromUtf8("＝"));
  EXPECT_EQ(Text(form, "Label6", 6),
            QString::fromUtf16(u"\uFF15\u5E74\u751F \u306E \u305F\u3057\u7B97 \uFF08\u5206\u6570\uFF09"));
  QWidget* label11 = Control(form, QStringLiteral("Label11"));
  EXPECT_EQ(platform::BoxText(label11),
            QString::fromUtf16(u"\u30EC\u30D9\u30EB \u3092 \u3048\u3089\u3093\u3067 "
                               u"\u30B9\u30BF\u30FC\u30C8 \u3092 \u304A\u3057\u3066\u306D \uFF01"));
  EXPECT_EQ(platform::TextColour(label11), QColor(0, 0, 255));
  EXPECT_EQ(platform::PlaceOf(label11).left, 240);
  EXPECT_EQ(platform::PlaceOf(label11).width, 3855);

  QWidget* red = Control(form, "Label9", 0);
  EXPECT_EQ(platform::TextColour(red), QColor(255, 0, 0));
  EXPECT_EQ(QFontInfo(red->font()).family(), QStringLiteral("IPAPGothic"));
  EXPECT_DOUBLE_EQ(red->font().pointSizeF(), 9.75);
  EXPECT_TRUE(red->font().bold());
  EXPECT_EQ(QFontInfo(Control(form, "Label3", 3)->font()).family(), QStringLiteral("IPAPMincho"));
  QWidget* plus = Control(form, "Label6", 0);
  EXPECT_TRUE(plus->font().bold());
  EXPECT_FALSE(Control(form, "Label6", 1)->font().bold());
  auto* box = qobject_cast<platform::MultiLineBox*>(Control(form, "Text1", 0));
  ASSERT_NE(box, nullptr);
  EXPECT_DOUBLE_EQ(box->font().pointSizeF(), 12);
  EXPECT_EQ(platform::FaceColour(Control(form, "Label8", 1)), QColor(192, 255, 192));

  // The format group, made by the frame.
  auto* improper = qobject_cast<QAbstractButton*>(Control(form, QStringLiteral("Option1")));
  ASSERT_NE(improper, nullptr);
  EXPECT_EQ(improper->text(), QString::fromUtf8("仮分数"));
  EXPECT_TRUE(improper->isChecked());
  EXPECT_EQ(platform::PlaceOf(Control(form, QStringLiteral("Option2"))).top, 840);
  EXPECT_EQ(platform::PlaceOf(Control(form, QStringLiteral("Frame1"))).left, 7440);
}

TEST_F(FractionAdditionDrillTest, StartDrawsFifteenOrNineteenValuesInOrder) {
  struct Case {
    bool mixed;
    std::size_t draws;
  };
  for (const Case c : {Case{false, 15}, Case{true, 19}}) {
    AdditionSheet sheet;
    sheet.level = 3;
    sheet.mixed = c.mixed;
    sheet.tenths = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11};
    sheet.wholes = {1, 2, 5, 6};
    sheet.denominators = {1, 33, 2, 48, 49};
    std::vector<float> draws = Script(sheet);
    ASSERT_EQ(draws.size(), c.draws);
    draws.push_back(0.5f);  // one more, which start must leave alone
    Click(Control(form, c.mixed ? "Option2" : "Option1"));
    Click(Control(form, "Option7"));
    platform::ScriptRandom(draws);
    Click(form.StartButton());
    EXPECT_EQ(platform::ScriptedRandomLeft(), 1u);
    platform::ClearRandomScript();

    EXPECT_FLOAT_EQ(form.FractionValues[9], 1.1f);
    EXPECT_EQ(Text(form, "Label2", 0), "10");
    EXPECT_EQ(Text(form, "Label2", 1), "10");
    EXPECT_EQ(Text(form, "Label2", 9), "490");
    EXPECT_EQ(Text(form, "Label1", 9), "539");
    EXPECT_EQ(Text(form, "Label1", 3), "132");
    // Tenth 0.3 over 330: the single product shows as 99.00001.
    EXPECT_EQ(Text(form, "Label1", 2), "99.00001");
    EXPECT_EQ(Text(form, "Label10", 0), "");
    EXPECT_EQ(Text(form, "Label10", 6), c.mixed ? "1" : "");
    EXPECT_EQ(Text(form, "Label10", 9), c.mixed ? "6" : "");
    EXPECT_EQ(Control(form, "Text2", 0)->isHidden(), !c.mixed);
    EXPECT_EQ(platform::BoxText(Control(form, QStringLiteral("Label11"))),
              QString::fromUtf8(c.mixed ? "答え は 帯分数 とします。" : "答え は 仮分数 とします。"));
  }
}

TEST_F(FractionAdditionDrillTest, ImproperSumsOfInexactNumerators) {
  struct Case {
    int t1, t2;
    float storedSum;
    const char* shown;
  };
  // 9/90 + 54/90 and 27/90 + 54/90: the sum of the single numerators is not the whole number.
  const Case cases[] = {{1, 6, 63.0000038f, "63"}, {3, 6, 81.0000076f, "81.00001"}};
  for (const Case& c : cases) {
    StartWith(Uniform(false, c.t1, c.t2, 9));
    TypeAnswer(0, "", QString::number(c.t1 * 9 + c.t2 * 9), "90");
    Grade();
    EXPECT_EQ(form.CorrectFractions[0], c.storedSum);
    EXPECT_EQ(Text(form, "Label9", 0), c.shown);
    EXPECT_EQ(Text(form, "Label9", 1), "90");
    EXPECT_EQ(form.Score, 0) << "the right sum is refused by the single-precision test";
  }
  EXPECT_EQ(form.Numerators[1], 54.0000038f);
}

TEST_F(FractionAdditionDrillTest, ImproperNeedsBothBoxesFilled) {
  StartWith(Uniform(false, 2, 3, 1));  // 2/10 + 3/10 = 5/10
  TypeAnswer(0, "", "5", "10");
  TypeAnswer(1, "", "5", "");
  TypeAnswer(2, "", "", "10");
  TypeAnswer(3, "", " 5", "10.0");
  Grade();
  EXPECT_EQ(form.Score, 40);
  EXPECT_EQ(fraction_test::ScoreText(form), QString::fromUtf8("  40  てん "));
  // Grading again with the same boxes gives the same score; the button stays.
  Grade();
  EXPECT_EQ(form.Score, 40);
  EXPECT_TRUE(form.GradeButton()->isVisible());
}

TEST_F(FractionAdditionDrillTest, BeforeAnyStartTheImproperRuleWantsZeroOverZero) {
  // Every value is 0: only a problem with both boxes filled and reading 0 scores.
  TypeAnswer(0, "", " ", " ");
  TypeAnswer(1, "", "0", "abc");
  TypeAnswer(2, "", "", "0");
  Grade();
  EXPECT_EQ(form.Score, 40);
  EXPECT_EQ(Text(form, "Label9", 0), "0");
}

TEST_F(FractionAdditionDrillTest, MixedRemainderOfAnInexactSum) {
  // 54/90 + 54/90 = 108.0000076/90: one whole and 18.0000076 left.
  StartWith(Uniform(true, 6, 6, 9));
  TypeAnswer(0, "1", "18", "90");
  Grade();
  EXPECT_EQ(Text(form, "Label3", 0), "1");
  EXPECT_EQ(Text(form, "Label9", 0), "18.00001");
  EXPECT_EQ(Text(form, "Label9", 1), "90");
  EXPECT_EQ(form.Score, 0);
}

TEST_F(FractionAdditionDrillTest, MixedExactMultipleAcceptsTheWholeAlone) {
  // 5/10 + 5/10 = 1 on every problem (problems 4 and 5 add whole parts 1 and 1: 3).
  struct Case {
    const char* whole;
    const char* numerator;
    const char* denominator;
    int score;
    bool redFractionShown;
  };
  const Case cases[] = {
      {"1", "", "", 20, false},   // the whole alone
      {"1", "0", "10", 20, true},  // the whole, 0 and the denominator
      {"2", "", "", 0, true},      // a wrong whole
      {"1", "", "10", 20, true},   // an empty numerator box reads 0
  };
  for (const Case& c : cases) {
    StartWith(Uniform(true, 5, 5, 1));
    TypeAnswer(1, c.whole, c.numerator, c.denominator);
    Grade();
    EXPECT_EQ(form.Score, c.score) << c.whole << "|" << c.numerator << "|" << c.denominator;
    EXPECT_EQ(RedShown("Label9", 2), c.redFractionShown);
    EXPECT_EQ(RedShown("Label9", 3), c.redFractionShown);
    EXPECT_EQ(Text(form, "Label9", 2), "0");
    EXPECT_TRUE(RedShown("Label3", 1));
    EXPECT_EQ(Text(form, "Label3", 4), "3");
  }
}

TEST_F(FractionAdditionDrillTest, MixedSumBelowTheDenominatorHidesTheWholeOnFirstThreeProblems) {
  // 2/10 + 3/10 = 5/10: no whole part; problems 4 and 5 still have their operands' wholes.
  StartWith(Uniform(true, 2, 3, 1, 2, 1));
  TypeAnswer(0, "", "5", "10");
  TypeAnswer(3, "3", "5", "10");
  Grade();
  EXPECT_EQ(form.Score, 40);
  for (int k = 0; k < 3; ++k) EXPECT_FALSE(RedShown("Label3", k)) << k;
  EXPECT_TRUE(RedShown("Label3", 3));
  EXPECT_EQ(Text(form, "Label3", 3), "3");
  // Only start shows a hidden red label again.
  Grade();
  EXPECT_FALSE(RedShown("Label3", 0));
  platform::ScriptRandom(Script(Uniform(true, 2, 3, 1, 2, 1)));
  Click(form.StartButton());
  EXPECT_TRUE(RedShown("Label3", 0));
}

TEST_F(FractionAdditionDrillTest, MixedProblemsFourAndFiveAddTheOperandsWholes) {
  // Problem 4: 3 7/10 + 2 5/10 = 6 2/10.
  AdditionSheet sheet = Uniform(true, 1, 1, 1);
  sheet.tenths[6] = 7;
  sheet.tenths[7] = 5;
  sheet.wholes = {3, 2, 1, 1};
  StartWith(sheet);
  EXPECT_EQ(Text(form, "Label10", 6), "3");
  EXPECT_EQ(Text(form, "Label10", 7), "2");
  TypeAnswer(3, "6", "2", "10");
  Grade();
  EXPECT_EQ(Text(form, "Label3", 3), "6");
  EXPECT_EQ(Text(form, "Label9", 6), "2");
  EXPECT_EQ(Text(form, "Label9", 7), "10");
  EXPECT_EQ(form.Score, 20);
}

TEST_F(FractionAdditionDrillTest, WholePartIsComparedInSinglePrecision) {
  // 10/10 + 10/10 = 2 0/10: a typed 2.0000001 rounds to the single 2 and passes.
  StartWith(Uniform(true, 10, 10, 1));
  TypeAnswer(0, "2.0000001", "0", "10");
  TypeAnswer(1, "2.0001", "0", "10");
  Grade();
  EXPECT_EQ(form.Score, 20);
}

TEST_F(FractionAdditionDrillTest, FormatSwitchedBeforeGradingGradesByTheOtherRule) {
  // A mixed start leaves whole parts 4 and 5 on operands 6 to 9 ...
  StartWith(Uniform(true, 5, 5, 1, 4, 5));
  // ... an improper sheet then graded in the mixed format adds them to problems 4 and 5.
  StartWith(Uniform(false, 7, 5, 1));
  EXPECT_TRUE(Control(form, "Text2", 0)->isHidden());
  TypeAnswer(3, "", "2", "10");
  GradeMixed();
  EXPECT_FALSE(Control(form, "Text2", 0)->isHidden());
  EXPECT_EQ(Text(form, "Label3", 3), "10");  // 1 + 4 + 5
  EXPECT_EQ(form.Score, 0);
  // Grading leaves the sheet as drawn.
  EXPECT_EQ(form.Numerators[6], 7.0f);
  EXPECT_EQ(form.WholeParts[6], 4.0f);
}

TEST_F(FractionAdditionDrillTest, MixedGradingBeforeAnyStartDividesByZeroSafely) {
  // Every value is 0: the whole-number division by 0 gives 0, so every empty problem is right.
  Click(Control(form, "Option2"));
  Grade();
  EXPECT_EQ(form.Score, 100);
  EXPECT_EQ(fraction_test::ScoreText(form), QString::fromUtf8("  100  てん "));
  EXPECT_EQ(Text(form, "Label3", 3), "0");
  EXPECT_FALSE(RedShown("Label3", 0));
  EXPECT_FALSE(RedShown("Label9", 0));
  EXPECT_FALSE(form.ClockRunning());
}

TEST_F(FractionAdditionDrillTest, ReopenedWindowGradesTheLastSheet) {
  StartWith(Uniform(false, 2, 3, 1));
  form.Close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  form.Show();
  EXPECT_FALSE(Control(form, "Text2", 0)->isHidden());
  EXPECT_EQ(Text(form, "Label1", 0), "");
  TypeAnswer(0, "", "5", "10");
  Grade();
  EXPECT_EQ(form.Score, 20);
  EXPECT_EQ(Text(form, "Label9", 2), "5");
}

// A pupil plays a mixed level-2 sheet: drawn, typed with the right answers, graded.
TEST_F(FractionAdditionDrillTest, PupilTypesEveryRightAnswer) {
  AdditionSheet sheet;
  sheet.level = 2;
  sheet.mixed = true;
  sheet.tenths = {4, 3, 11, 9, 8, 2, 5, 5, 10, 11};
  sheet.wholes = {2, 6, 1, 3};
  sheet.denominators = {4, 19, 1, 7, 12};
  StartWith(sheet);
  EXPECT_TRUE(form.ClockRunning());
  form.TickClock();
  form.TickClock();
  EXPECT_EQ(platform::BoxText(form.SecondsLabel()), "2");

  // 16/40 + 12/40 = 28/40; 209/190 + 171/190 = 2 0/190; 8/10 + 2/10 = 1;
  // 2 35/70 + 6 35/70 = 9; 1 120/120 + 3 132/120 = 6 12/120.
  struct Answer {
    const char* whole;
    const char* numerator;
    const char* denominator;
  };
  const Answer answers[] = {
      {"", "28", "40"}, {"2", "", ""}, {"1", "0", "10"}, {"9", "", ""}, {"6", "12", "120"}};
  for (int k = 0; k < 5; ++k) {
    QTest::keyClicks(Control(form, "Text2", k), answers[k].whole);
    QTest::keyClicks(Control(form, "Text1", 2 * k), answers[k].numerator);
    QTest::keyClicks(Control(form, "Text1", 2 * k + 1), answers[k].denominator);
  }
  Click(form.GradeButton());
  EXPECT_FALSE(form.ClockRunning());
  EXPECT_EQ(platform::BoxText(form.SecondsLabel()), "2");
  EXPECT_EQ(form.Score, 100);
  EXPECT_EQ(fraction_test::ScoreText(form), QString::fromUtf8("  100  てん "));
}

}  // namespace
