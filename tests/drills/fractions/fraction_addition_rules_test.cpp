// The fraction addition drill's rules, without a window: its draws, both grading rules and a
// format switched between start and grading.
#include "drills/fractions/fraction_addition_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/random.h"
#include "tests/drills/fractions/fraction_sheets.h"
#include "tests/support/scripted_draws.h"

namespace drills {
namespace {

using fraction_sheets::AdditionSheet;
using fraction_sheets::kTop;
using fraction_sheets::UniformAddition;

constexpr FractionFormat kImproper = FractionFormat::Improper;
constexpr FractionFormat kMixed = FractionFormat::Mixed;

class FractionAdditionRulesTest : public test_support::ScriptedTest {
 protected:
  FractionShown Start(const AdditionSheet& s) {
    test_support::ScriptDraws(s.Draws());
    return StartFractionAddition(sheet, s.mixed ? kMixed : kImproper, s.level);
  }
  FractionGrading Grade(FractionFormat format) {
    return GradeFractionAddition(sheet, format, boxes);
  }
  // Problem k's whole, numerator and denominator boxes.
  void Answer(int k, const char* whole, const char* numerator, const char* denominator) {
    boxes.wholes[k] = whole;
    boxes.fractions[2 * k] = numerator;
    boxes.fractions[2 * k + 1] = denominator;
  }

  FractionAdditionSheet sheet;
  FractionBoxes boxes;
};

TEST_F(FractionAdditionRulesTest, StartDrawsFifteenOrNineteenValuesInOrder) {
  for (const bool mixed : {false, true}) {
    SCOPED_TRACE(mixed ? "mixed" : "improper");
    AdditionSheet s;
    s.level = 3;
    s.mixed = mixed;
    s.tenths = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11};
    s.wholes = {1, 2, 5, 6};
    s.denominators = {1, 33, 2, 48, 49};
    std::vector<float> values;
    for (const auto& d : s.Draws()) values.push_back(test_support::DrawValue(d.v, d.n, d.k));
    ASSERT_EQ(values.size(), mixed ? 19u : 15u);
    values.push_back(0.5f);  // one more, which start must leave alone
    platform::ScriptRandom(values);
    const FractionShown shown = StartFractionAddition(sheet, mixed ? kMixed : kImproper, 3);
    EXPECT_EQ(platform::ScriptedRandomLeft(), 1u);
    platform::ClearRandomScript();

    EXPECT_FLOAT_EQ(sheet.FractionValues[9], 1.1f);
    EXPECT_EQ(shown.denominators[0], "10");
    EXPECT_EQ(shown.denominators[1], "10");
    EXPECT_EQ(shown.denominators[9], "490");
    EXPECT_EQ(shown.numerators[9], "539");
    EXPECT_EQ(shown.numerators[3], "132");
    // Tenth 0.3 over 330: the single product shows as 99.00001.
    EXPECT_EQ(shown.numerators[2], "99.00001");
    EXPECT_EQ(shown.wholes[0], "");
    EXPECT_EQ(shown.wholes[6], mixed ? "1" : "");
    EXPECT_EQ(shown.wholes[9], mixed ? "6" : "");
  }
}

TEST_F(FractionAdditionRulesTest, DrawRangesAtEveryLevel) {
  struct Case {
    int level;
    float r;
    float tenth;
    float denominator;
    float whole;
  };
  const Case cases[] = {
      {1, 0.0f, 0.1f, 10, 1},  {1, kTop, 1.0f, 90, 6}, {2, 0.0f, 0.1f, 10, 1},
      {2, kTop, 1.1f, 190, 6}, {3, 0.0f, 0.1f, 10, 1}, {3, kTop, 1.1f, 490, 6},
  };
  for (const Case& c : cases) {
    for (const FractionFormat format : {kImproper, kMixed}) {
      SCOPED_TRACE(testing::Message() << "level " << c.level << " r " << c.r
                                      << (format == kMixed ? " mixed" : " improper"));
      FractionAdditionSheet fresh;
      platform::ScriptRandom(std::vector<float>(format == kMixed ? 19 : 15, c.r));
      StartFractionAddition(fresh, format, c.level);
      for (int j = 0; j < 10; ++j) {
        EXPECT_EQ(fresh.FractionValues[j], c.tenth) << j;
        EXPECT_EQ(fresh.Denominators[j], c.denominator) << j;
        EXPECT_EQ(fresh.WholeParts[j], format == kMixed && j >= 6 ? c.whole : 0.0f) << j;
      }
    }
  }
}

TEST_F(FractionAdditionRulesTest, ImproperSumsOfInexactNumeratorsAreRefused) {
  struct Case {
    int t1, t2;
    float storedSum;
    const char* shown;
  };
  // 9/90 + 54/90 and 27/90 + 54/90: the sum of the single numerators is not the whole number.
  const Case cases[] = {{1, 6, 63.0000038f, "63"}, {3, 6, 81.0000076f, "81.00001"}};
  for (const Case& c : cases) {
    Start(UniformAddition(false, c.t1, c.t2, 9));
    const std::string sum = std::to_string(c.t1 * 9 + c.t2 * 9);
    Answer(0, "", sum.c_str(), "90");
    const FractionGrading g = Grade(kImproper);
    EXPECT_EQ(sheet.CorrectFractions[0], c.storedSum);
    EXPECT_EQ(g.fractionCorrections[0], c.shown);
    EXPECT_EQ(g.fractionCorrections[1], "90");
    EXPECT_EQ(g.points, 0) << "the right sum is refused by the single-precision test";
  }
  EXPECT_EQ(sheet.Numerators[1], 54.0000038f);
}

TEST_F(FractionAdditionRulesTest, ImproperNeedsBothBoxesFilled) {
  Start(UniformAddition(false, 2, 3, 1));  // 2/10 + 3/10 = 5/10
  Answer(0, "", "5", "10");
  Answer(1, "", "5", "");
  Answer(2, "", "", "10");
  Answer(3, "", " 5", "10.0");
  const FractionGrading g = Grade(kImproper);
  EXPECT_EQ(g.points, 40);
  EXPECT_EQ(g.right, (std::array<bool, 5>{true, false, false, true, false}));
  EXPECT_EQ(sheet.PupilFractions[7], 10.0);
  // Grading again with the same boxes gives the same.
  EXPECT_EQ(Grade(kImproper).points, 40);
}

TEST_F(FractionAdditionRulesTest, ImproperBeforeAnyStartWantsZeroOverZero) {
  // Every value is 0: only a problem with both boxes filled and reading 0 scores.
  Answer(0, "", " ", " ");
  Answer(1, "", "0", "abc");
  Answer(2, "", "", "0");
  const FractionGrading g = Grade(kImproper);
  EXPECT_EQ(g.points, 40);
  EXPECT_EQ(g.fractionCorrections[0], "0");
}

TEST_F(FractionAdditionRulesTest, MixedRemainderOfAnInexactSum) {
  // 54/90 + 54/90 = 108.0000076/90: one whole and 18.0000076 left.
  Start(UniformAddition(true, 6, 6, 9));
  Answer(0, "1", "18", "90");
  const FractionGrading g = Grade(kMixed);
  EXPECT_EQ(g.wholeCorrections[0], "1");
  EXPECT_EQ(g.fractionCorrections[0], "18.00001");
  EXPECT_EQ(g.fractionCorrections[1], "90");
  EXPECT_EQ(g.points, 0);
}

TEST_F(FractionAdditionRulesTest, MixedExactMultipleAcceptsTheWholeAlone) {
  // 5/10 + 5/10 = 1 on every problem (the last two add whole parts 1 and 1: 3).
  struct Case {
    const char* whole;
    const char* numerator;
    const char* denominator;
    int points;
    bool hidesFraction;
  };
  const Case cases[] = {
      {"1", "", "", 20, true},      // the whole alone
      {"1", "0", "10", 20, false},  // the whole, 0 and the denominator
      {"2", "", "", 0, false},      // a wrong whole
      {"1", "", "10", 20, false},   // an empty numerator box reads 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.whole << "|" << c.numerator << "|" << c.denominator);
    Start(UniformAddition(true, 5, 5, 1));
    boxes = {};
    Answer(1, c.whole, c.numerator, c.denominator);
    const FractionGrading g = Grade(kMixed);
    EXPECT_EQ(g.points, c.points);
    EXPECT_EQ(g.right[1], c.points > 0);
    EXPECT_EQ(g.hidesFraction[1], c.hidesFraction);
    EXPECT_EQ(g.fractionCorrections[2], "0");
    EXPECT_FALSE(g.hidesWhole[1]);
    EXPECT_EQ(g.wholeCorrections[4], "3");
  }
}

TEST_F(FractionAdditionRulesTest, MixedSumBelowTheDenominatorHidesTheWholeOfTheFirstThree) {
  // 2/10 + 3/10 = 5/10: no whole part; the last two problems still have their operands' wholes.
  Start(UniformAddition(true, 2, 3, 1, 2, 1));
  Answer(0, "", "5", "10");
  Answer(3, "3", "5", "10");
  const FractionGrading g = Grade(kMixed);
  EXPECT_EQ(g.points, 40);
  EXPECT_EQ(g.hidesWhole, (std::array<bool, 5>{true, true, true, false, false}));
  EXPECT_EQ(g.wholeCorrections[0], "0");
  EXPECT_EQ(g.wholeCorrections[3], "3");
  EXPECT_TRUE(g.showsWholeBoxes);
}

TEST_F(FractionAdditionRulesTest, MixedLastTwoProblemsAddTheOperandsWholes) {
  // Problem 3: 3 7/10 + 2 5/10 = 6 2/10.
  AdditionSheet s = UniformAddition(true, 1, 1, 1);
  s.tenths[6] = 7;
  s.tenths[7] = 5;
  s.wholes = {3, 2, 1, 1};
  const FractionShown shown = Start(s);
  EXPECT_EQ(shown.wholes[6], "3");
  EXPECT_EQ(shown.wholes[7], "2");
  Answer(3, "6", "2", "10");
  const FractionGrading g = Grade(kMixed);
  EXPECT_EQ(g.wholeCorrections[3], "6");
  EXPECT_EQ(g.fractionCorrections[6], "2");
  EXPECT_EQ(g.fractionCorrections[7], "10");
  EXPECT_EQ(g.points, 20);
}

TEST_F(FractionAdditionRulesTest, MixedWholeIsComparedInSinglePrecision) {
  // 10/10 + 10/10 = 2 0/10: a typed 2.0000001 rounds to the single 2 and passes.
  Start(UniformAddition(true, 10, 10, 1));
  Answer(0, "2.0000001", "0", "10");
  Answer(1, "2.0001", "0", "10");
  EXPECT_EQ(Grade(kMixed).points, 20);
}

TEST_F(FractionAdditionRulesTest, DrawnImproperGradedMixedAddsTheLastMixedWholeParts) {
  // A mixed start leaves whole parts 4 and 5 on operands 6 to 9 ...
  Start(UniformAddition(true, 5, 5, 1, 4, 5));
  // ... an improper sheet then graded in the mixed format adds them to the last two problems.
  Start(UniformAddition(false, 7, 5, 1));
  Answer(3, "", "2", "10");
  const FractionGrading g = Grade(kMixed);
  EXPECT_EQ(g.wholeCorrections[3], "10");  // 1 + 4 + 5
  EXPECT_EQ(g.points, 0);
  EXPECT_TRUE(g.showsWholeBoxes);
  // Grading leaves the sheet as drawn.
  EXPECT_EQ(sheet.Numerators[6], 7.0f);
  EXPECT_EQ(sheet.WholeParts[6], 4.0f);
}

TEST_F(FractionAdditionRulesTest, DrawnMixedGradedImproperIgnoresTheWholeParts) {
  // 3 7/10 + 2 5/10 on the last two problems: the improper rule adds 7 and 5 alone.
  AdditionSheet s = UniformAddition(true, 7, 5, 1, 3, 2);
  Start(s);
  Answer(3, "6", "2", "10");
  Answer(4, "", "12", "10");
  const FractionGrading g = Grade(kImproper);
  EXPECT_EQ(sheet.CorrectFractions[6], 12.0f);
  EXPECT_EQ(g.fractionCorrections[6], "12");
  EXPECT_EQ(g.right, (std::array<bool, 5>{false, false, false, false, true}));
  // No whole part is written, hidden or shown, and the whole boxes are left as they are.
  for (int k = 0; k < 5; ++k) {
    EXPECT_FALSE(g.wholeCorrections[k].has_value()) << k;
    EXPECT_FALSE(g.hidesWhole[k]) << k;
    EXPECT_FALSE(g.hidesFraction[k]) << k;
  }
  EXPECT_FALSE(g.showsWholeBoxes);
  EXPECT_EQ(sheet.CorrectWholes, (std::array<float, 5>{}));
}

TEST_F(FractionAdditionRulesTest, MixedBeforeAnyStartDividesByZeroSafely) {
  // Every value is 0: the whole-number division by 0 gives 0, so every empty problem is right.
  const FractionGrading g = Grade(kMixed);
  EXPECT_EQ(g.points, 100);
  EXPECT_EQ(g.wholeCorrections[3], "0");
  EXPECT_TRUE(g.hidesWhole[0]);
  EXPECT_FALSE(g.hidesWhole[3]);
  EXPECT_TRUE(g.hidesFraction[0]);
}

}  // namespace
}  // namespace drills
