// FractionSubtractionDrill, the fraction subtraction drill: the differences from the addition sheet, its draws,
// both grading rules and the grade button that grading hides.
#include <gtest/gtest.h>

#include <QTest>
#include <array>

#include "drills/fractions/fraction_subtraction.h"
#include "tests/drills/fractions/fraction_test_support.h"

namespace {

using drills::FractionSubtractionDrill;
using fraction_test::Click;
using fraction_test::Control;
using fraction_test::ExpectPlaces;
using fraction_test::PlaceCase;
using fraction_test::Draw;
using fraction_test::Text;
using fraction_test::Type;

// An improper sheet: the subtrahends' tenths (index k), denominators' multiples m (10·m) and
// the differences d of the numerators.
struct ImproperSheet {
  int level = 1;
  std::array<int, 5> tenths{};
  std::array<int, 5> denominators{};
  std::array<int, 5> differences{};
};

std::vector<float> Script(const ImproperSheet& s) {
  const int tenthRange = s.level == 1 ? 10 : 11;
  const int denominatorRange = s.level == 1 ? 9 : s.level == 2 ? 19 : 49;
  const int differenceRange = s.level == 1 ? 9 : s.level == 2 ? 29 : 49;
  std::vector<float> draws;
  for (int t : s.tenths) draws.push_back(Draw(t, tenthRange, 2));
  for (int k = 0; k < 5; ++k) {
    draws.push_back(Draw(s.denominators[k], denominatorRange, 1));
    draws.push_back(Draw(s.differences[k], differenceRange, 1));
  }
  return draws;
}

// A mixed sheet: every operand's tenth, each problem's whole parts (minuend, subtrahend) and
// the denominators' multiples.
struct MixedSheet {
  int level = 1;
  std::array<int, 10> tenths{};
  std::array<int, 10> wholes{};
  std::array<int, 5> denominators{};
};

std::vector<float> Script(const MixedSheet& s) {
  const int denominatorRange = s.level == 1 ? 9 : s.level == 2 ? 19 : 49;
  std::vector<float> draws;
  for (int t : s.tenths) draws.push_back(Draw(t, 10, 1));
  for (int k = 0; k < 5; ++k) {
    draws.push_back(Draw(s.wholes[2 * k + 1], 4, 1));                       // subtrahend
    draws.push_back(Draw(s.wholes[2 * k] - s.wholes[2 * k + 1], 3, 1));  // how much more
  }
  for (int m : s.denominators) draws.push_back(Draw(m, denominatorRange, 1));
  return draws;
}

// Every problem alike: w1 t1/10 − w2 t2/10 over 10·m.
MixedSheet UniformMixed(int w1, int t1, int w2, int t2, int m = 1) {
  MixedSheet s;
  for (int k = 0; k < 5; ++k) {
    s.tenths[2 * k] = t1;
    s.tenths[2 * k + 1] = t2;
    s.wholes[2 * k] = w1;
    s.wholes[2 * k + 1] = w2;
    s.denominators[k] = m;
  }
  return s;
}

ImproperSheet UniformImproper(int t, int m, int d) {
  ImproperSheet s;
  s.tenths.fill(t);
  s.denominators.fill(m);
  s.differences.fill(d);
  return s;
}

const char* const kLevels[] = {"Option5", "Option6", "Option7"};

class FractionSubtractionDrillTest : public fraction_test::ScriptedTest {
 protected:
  void SetUp() override {
    ScriptedTest::SetUp();
    form.Show();
  }
  void StartWith(const ImproperSheet& sheet) {
    Click(Control(form, "Option1"));
    Click(Control(form, kLevels[sheet.level - 1]));
    platform::ScriptRandom(Script(sheet));
    Click(form.StartButton());
  }
  void StartWith(const MixedSheet& sheet) {
    Click(Control(form, "Option2"));
    Click(Control(form, kLevels[sheet.level - 1]));
    platform::ScriptRandom(Script(sheet));
    Click(form.StartButton());
  }
  void Grade() { Click(form.GradeButton()); }
  void TypeAnswer(int k, const QString& whole, const QString& numerator,
                  const QString& denominator) {
    Type(form, "Text2", k, whole);
    Type(form, "Text1", 2 * k, numerator);
    Type(form, "Text1", 2 * k + 1, denominator);
  }
  void Reopen() {
    form.Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    form.Show();
  }
  bool Shown(const char* name, int index) { return !Control(form, name, index)->isHidden(); }

  FractionSubtractionDrill form{[] {}};
};

TEST_F(FractionSubtractionDrillTest, SheetDiffersFromTheAdditionSheetAsDesigned) {
  const PlaceCase cases[] = {
      {"Label10", 0, {360, 2160, 255, 375}},  {"Label10", 3, {1800, 3480, 255, 375}},
      {"Label6", 0, {1320, 2280, 375, 255}},  {"Label6", 4, {1320, 4680, 255, 255}},
      {"Text2", 1, {3360, 3480, 495, 375}},   {"Text1", 2, {3960, 3240, 735, 345}},
      {"Text1", 3, {3960, 3720, 735, 345}},   {"Label2", 3, {1920, 3720, 735, 255}},
      {"Label3", 3, {5040, 6000, 345, 480}},
  };
  ExpectPlaces(form, cases);
  EXPECT_EQ(platform::PlaceOf(Control(form, "Label9", 0)).left, 5640);
  EXPECT_EQ(platform::PlaceOf(Control(form, "Label9", 1)).top, 2040 + 480);
  EXPECT_EQ(Text(form, "Label6", 8), QString::fromUtf8("－"));
  EXPECT_FALSE(Control(form, "Label6", 8)->font().bold());
  EXPECT_EQ(Text(form, "Label6", 6),
            QString::fromUtf16(u"\uFF15\u5E74\u751F \u306E \u3072\u304D\u7B97 \uFF08\u5206\u6570\uFF09"));
  EXPECT_NE(form.Widget()->findChild<QWidget*>("Label8(8)"), nullptr);
  for (const char* absent : {"Label8(1)", "Label8(4)", "Label8(6)"}) {
    EXPECT_EQ(form.Widget()->findChild<QWidget*>(absent), nullptr) << absent;
  }
  EXPECT_EQ(form.Widget()->windowTitle(), QString::fromUtf8("Korvi  5年生の  分数のひき算"));
}

TEST_F(FractionSubtractionDrillTest, StartDrawsFifteenOrTwentyFiveValuesInOrder) {
  // Improper level 3: tenth 0.3 over 330 shows the subtrahend's numerator as 99.00001.
  ImproperSheet improper = UniformImproper(12, 49, 49);
  improper.level = 3;
  improper.tenths[0] = 3;
  improper.denominators[0] = 33;
  improper.differences[0] = 1;
  MixedSheet mixed = UniformMixed(7, 10, 4, 1, 19);
  mixed.level = 2;
  mixed.wholes[0] = 2;
  mixed.wholes[1] = 1;

  std::vector<float> draws = Script(improper);
  ASSERT_EQ(draws.size(), 15u);
  draws.push_back(0.5f);
  Click(Control(form, "Option7"));
  platform::ScriptRandom(draws);
  Click(form.StartButton());
  EXPECT_EQ(platform::ScriptedRandomLeft(), 1u);
  platform::ClearRandomScript();
  EXPECT_EQ(Text(form, "Label1", 1), "99.00001");
  EXPECT_EQ(Text(form, "Label1", 0), "100");
  EXPECT_EQ(Text(form, "Label2", 0), "330");
  EXPECT_EQ(Text(form, "Label1", 9), "588");  // 1.2 × 490
  EXPECT_EQ(Text(form, "Label1", 8), "637");  // and 49 more
  EXPECT_EQ(Text(form, "Label10", 0), "");
  EXPECT_TRUE(Control(form, "Text2", 0)->isHidden());

  draws = Script(mixed);
  ASSERT_EQ(draws.size(), 25u);
  draws.push_back(0.5f);
  Click(Control(form, "Option2"));
  Click(Control(form, "Option6"));
  platform::ScriptRandom(draws);
  Click(form.StartButton());
  EXPECT_EQ(platform::ScriptedRandomLeft(), 1u);
  platform::ClearRandomScript();
  EXPECT_EQ(Text(form, "Label10", 0), "2");
  EXPECT_EQ(Text(form, "Label10", 1), "1");
  EXPECT_EQ(Text(form, "Label10", 8), "7");
  EXPECT_EQ(Text(form, "Label10", 9), "4");
  EXPECT_EQ(Text(form, "Label2", 9), "190");
  EXPECT_EQ(Text(form, "Label1", 8), "190");
  EXPECT_EQ(Text(form, "Label1", 9), "19");
  EXPECT_FALSE(Control(form, "Text2", 0)->isHidden());
  EXPECT_EQ(platform::BoxText(Control(form, QStringLiteral("Label11"))),
            QString::fromUtf8("答え は 帯分数 とします。"));
}

TEST_F(FractionSubtractionDrillTest, ImproperDifferenceIsRoundedBackToTheWholeNumber) {
  // 18/50 − 15/50: the subtrahend is stored as 15.000001 and the raw difference as 2.999999.
  StartWith(UniformImproper(3, 5, 3));
  EXPECT_EQ(form.Numerators[1], 15.000001f);
  TypeAnswer(0, "", "3", "50");
  TypeAnswer(1, "", "3", "");
  Grade();
  EXPECT_EQ(form.CorrectFractions[0], 3.0f);
  EXPECT_EQ(Text(form, "Label9", 0), "3");
  EXPECT_EQ(Text(form, "Label9", 1), "50");
  EXPECT_EQ(form.Score, 20);
  EXPECT_EQ(fraction_test::ScoreText(form), QString::fromUtf8("  20  てん "));
}

TEST_F(FractionSubtractionDrillTest, MixedBorrowingLeavesNoWholePart) {
  // 3 2/10 − 2 5/10 = 32/10 − 25/10 = 7/10.
  StartWith(UniformMixed(3, 2, 2, 5));
  TypeAnswer(0, "", "7", "10");
  TypeAnswer(3, "", "7", "10");
  Grade();
  EXPECT_EQ(form.Score, 40);
  EXPECT_EQ(Text(form, "Label3", 0), "");
  EXPECT_TRUE(Shown("Label3", 0));
  EXPECT_EQ(Text(form, "Label9", 0), "7");
  EXPECT_EQ(Text(form, "Label9", 1), "10");
}

TEST_F(FractionSubtractionDrillTest, MixedWholeDifferenceHidesTheRedFraction) {
  // 4 5/10 − 2 5/10 = 2: typed on problem 1 (index 0) or problem 4 (index 3).
  struct Case {
    int k;
    const char* whole;
    const char* numerator;
    const char* denominator;
    int score;
  };
  const Case cases[] = {
      {0, "2", "", "", 20},   {3, "2", "", "", 20},     {0, "2", "0", "10", 20},
      {3, "2", "0", "10", 20}, {0, "2", "", "10", 20},   {3, "2", "", "10", 0},
      {4, "2", "", "10", 0},   {0, "1", "3", "10", 0},   {0, "2.0000001", "0", "10", 0},
  };
  for (const Case& c : cases) {
    StartWith(UniformMixed(4, 5, 2, 5));
    TypeAnswer(c.k, c.whole, c.numerator, c.denominator);
    Grade();
    EXPECT_EQ(form.Score, c.score) << c.k << ":" << c.whole << "|" << c.numerator << "|"
                                   << c.denominator;
    EXPECT_EQ(Text(form, "Label3", c.k), "2");
    EXPECT_FALSE(Shown("Label9", 2 * c.k));
    EXPECT_FALSE(Shown("Label9", 2 * c.k + 1));
  }
}

TEST_F(FractionSubtractionDrillTest, GradingHidesTheGradeButtonUntilTheNextStart) {
  StartWith(UniformImproper(2, 1, 1));
  Grade();
  EXPECT_FALSE(form.GradeButton()->isVisible());
  EXPECT_EQ(platform::BoxText(Control(form, QStringLiteral("Label11"))),
            QString::fromUtf16(u" \u30B9\u30BF\u30FC\u30C8 \u3092 \u304A\u3057\u3066\u306D\uFF01"));
  platform::ScriptRandom(Script(UniformImproper(2, 1, 1)));
  Click(form.StartButton());
  EXPECT_TRUE(form.GradeButton()->isVisible());
  EXPECT_EQ(fraction_test::ScoreText(form), "");
  Grade();
  Reopen();
  EXPECT_TRUE(form.GradeButton()->isVisible());
}

TEST_F(FractionSubtractionDrillTest, DrawnMixedGradedImproperSubtractsTheFractionsAlone) {
  // 3 2/10 − 2 5/10 graded as improper: 2 − 5 = −3 over 10.
  StartWith(UniformMixed(3, 2, 2, 5));
  Click(Control(form, "Option1"));
  TypeAnswer(0, "", "-3", "10");
  Grade();
  EXPECT_EQ(Text(form, "Label9", 0), "-3");
  EXPECT_EQ(Text(form, "Label3", 0), "");
  EXPECT_FALSE(Control(form, "Text2", 0)->isHidden());
  EXPECT_EQ(form.Score, 20);
}

TEST_F(FractionSubtractionDrillTest, GradingLeavesTheWholePartsAsDrawn) {
  // A mixed start leaves whole parts 3 and 2; an improper 18/50 − 15/50 sheet graded in the
  // mixed format takes them as 3 and 2 wholes of 50: 168/50 − 115/50 = 1 3/50.
  StartWith(UniformMixed(3, 1, 2, 1));
  StartWith(UniformImproper(3, 5, 3));
  const std::array<float, 10> drawnWholes = form.WholeParts;
  Click(Control(form, "Option2"));
  TypeAnswer(0, "1", "3", "50");
  Grade();
  EXPECT_EQ(form.Score, 20);
  EXPECT_EQ(Text(form, "Label3", 0), "1");
  EXPECT_EQ(Text(form, "Label9", 0), "3");
  EXPECT_EQ(form.WholeParts, drawnWholes);

  // Reopened, graded again before a new start: the same answers are shown and accepted.
  Reopen();
  Click(Control(form, "Option2"));
  TypeAnswer(0, "1", "3", "50");
  Grade();
  EXPECT_EQ(form.Score, 20);
  EXPECT_EQ(Text(form, "Label3", 0), "1");
  EXPECT_EQ(Text(form, "Label9", 0), "3");
  EXPECT_EQ(Text(form, "Label9", 1), "50");
  EXPECT_EQ(form.CorrectWholes[4], 1);
}

TEST_F(FractionSubtractionDrillTest, GradingBeforeAnyStart) {
  struct Case {
    const char* option;
    int score;
  };
  // Every value is 0. Improper: empty boxes are refused. Mixed: the division by 0 gives the
  // whole 0 and the remainder 0, so every empty problem answers "nothing left".
  for (const Case c : {Case{"Option1", 0}, Case{"Option2", 100}}) {
    FractionSubtractionDrill fresh{[] {}};
    fresh.Show();
    Click(Control(fresh, c.option));
    Click(fresh.GradeButton());
    EXPECT_EQ(fresh.Score, c.score) << c.option;
    EXPECT_EQ(platform::BoxText(Control(fresh, "Label9", 1)), "0");
    EXPECT_FALSE(fresh.ClockRunning());
    fresh.Close();
  }
}

// A pupil plays a mixed level-3 sheet with every right answer.
TEST_F(FractionSubtractionDrillTest, PupilTypesEveryRightAnswer) {
  MixedSheet sheet;
  sheet.level = 3;
  sheet.tenths = {3, 6, 2, 9, 10, 10, 6, 3, 1, 7};
  sheet.wholes = {5, 4, 4, 1, 3, 2, 7, 4, 6, 3};
  sheet.denominators = {33, 5, 49, 9, 12};
  StartWith(sheet);
  // 5 99.00001/330 − 4 198.00002/330 = 1749/330 − 1518/330 = 231/330;
  // 4 10/50 − 1 45/50 = 2 15/50; 3 490/490 − 2 490/490 = 1; 7 54/90 − 4 27/90 = 3 27/90;
  // 6 12/120 − 3 84/120 = 2 48/120.
  struct Answer {
    const char* whole;
    const char* numerator;
    const char* denominator;
  };
  const Answer answers[] = {
      {"", "231", "330"}, {"2", "15", "50"}, {"1", "", ""}, {"3", "27", "90"}, {"2", "48", "120"}};
  for (int k = 0; k < 5; ++k) {
    QTest::keyClicks(Control(form, "Text2", k), answers[k].whole);
    QTest::keyClicks(Control(form, "Text1", 2 * k), answers[k].numerator);
    QTest::keyClicks(Control(form, "Text1", 2 * k + 1), answers[k].denominator);
  }
  Click(form.GradeButton());
  EXPECT_EQ(form.Score, 100);
  EXPECT_EQ(fraction_test::ScoreText(form), QString::fromUtf8("  100  てん "));
  EXPECT_FALSE(form.GradeButton()->isVisible());
}

}  // namespace
