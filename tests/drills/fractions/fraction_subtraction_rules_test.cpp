// The fraction subtraction drill's rules, without a window: its draws in both formats, the
// improper rule's rounding, the mixed rule's borrowing, whole-number division and hiding, and a
// format switched between start and grading.
#include "drills/fractions/fraction_subtraction_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/random.h"
#include "tests/drills/fractions/fraction_sheets.h"
#include "tests/support/scripted_draws.h"

namespace drills {
namespace {

using fraction_sheets::ImproperSubtractionSheet;
using fraction_sheets::kTop;
using fraction_sheets::MixedSubtractionSheet;
using fraction_sheets::UniformImproperSubtraction;
using fraction_sheets::UniformMixedSubtraction;

constexpr FractionFormat kImproper = FractionFormat::Improper;
constexpr FractionFormat kMixed = FractionFormat::Mixed;

class FractionSubtractionRulesTest : public test_support::ScriptedTest {
 protected:
  FractionShown Start(const ImproperSubtractionSheet& s) {
    test_support::ScriptDraws(s.Draws());
    return StartFractionSubtraction(sheet, kImproper, s.level);
  }
  FractionShown Start(const MixedSubtractionSheet& s) {
    test_support::ScriptDraws(s.Draws());
    return StartFractionSubtraction(sheet, kMixed, s.level);
  }
  FractionGrading Grade(FractionFormat format) {
    return GradeFractionSubtraction(sheet, format, boxes);
  }
  void Answer(int k, const char* whole, const char* numerator, const char* denominator) {
    boxes.wholes[k] = whole;
    boxes.fractions[2 * k] = numerator;
    boxes.fractions[2 * k + 1] = denominator;
  }

  FractionSubtractionSheet sheet;
  FractionBoxes boxes;
};

// Scripts the sheet's draws and one more, which start must leave alone.
template <typename Sheet>
void ScriptWithOneMore(const Sheet& s, std::size_t count) {
  std::vector<float> values;
  for (const auto& d : s.Draws()) values.push_back(test_support::DrawValue(d.v, d.n, d.k));
  ASSERT_EQ(values.size(), count);
  values.push_back(0.5f);
  platform::ScriptRandom(values);
}

TEST_F(FractionSubtractionRulesTest, ImproperStartDrawsFifteenValuesInOrder) {
  // Level 3: tenth 0.3 over 330 shows the subtrahend's numerator as 99.00001.
  ImproperSubtractionSheet s = UniformImproperSubtraction(12, 49, 49);
  s.level = 3;
  s.tenths[0] = 3;
  s.denominators[0] = 33;
  s.differences[0] = 1;
  ScriptWithOneMore(s, 15);
  const FractionShown shown = StartFractionSubtraction(sheet, kImproper, 3);
  EXPECT_EQ(platform::ScriptedRandomLeft(), 1u);
  platform::ClearRandomScript();
  EXPECT_EQ(shown.numerators[1], "99.00001");
  EXPECT_EQ(shown.numerators[0], "100");
  EXPECT_EQ(shown.denominators[0], "330");
  EXPECT_EQ(shown.numerators[9], "588");  // 1.2 × 490
  EXPECT_EQ(shown.numerators[8], "637");  // and 49 more
  for (int j = 0; j < 10; ++j) EXPECT_EQ(shown.wholes[j], "") << j;
}

TEST_F(FractionSubtractionRulesTest, MixedStartDrawsTwentyFiveValuesInOrder) {
  MixedSubtractionSheet s = UniformMixedSubtraction(7, 10, 4, 1, 19);
  s.level = 2;
  s.wholes[0] = 2;
  s.wholes[1] = 1;
  ScriptWithOneMore(s, 25);
  const FractionShown shown = StartFractionSubtraction(sheet, kMixed, 2);
  EXPECT_EQ(platform::ScriptedRandomLeft(), 1u);
  platform::ClearRandomScript();
  EXPECT_EQ(shown.wholes[0], "2");
  EXPECT_EQ(shown.wholes[1], "1");
  EXPECT_EQ(shown.wholes[8], "7");
  EXPECT_EQ(shown.wholes[9], "4");
  EXPECT_EQ(shown.denominators[9], "190");
  EXPECT_EQ(shown.numerators[8], "190");
  EXPECT_EQ(shown.numerators[9], "19");
}

TEST_F(FractionSubtractionRulesTest, DrawRangesAtEveryLevel) {
  // Every draw at its smallest or its largest: the subtrahend's tenth, the denominator and the
  // difference (improper), the tenths, the whole parts and the denominator (mixed).
  struct Case {
    int level;
    float r;
    float improperTenth;
    float denominator;
    long difference;
  };
  const Case cases[] = {
      {1, 0.0f, 0.2f, 10, 1},   {1, kTop, 1.1f, 90, 9}, {2, 0.0f, 0.2f, 10, 1},
      {2, kTop, 1.2f, 190, 29}, {3, 0.0f, 0.2f, 10, 1}, {3, kTop, 1.2f, 490, 49},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " r " << c.r);
    FractionSubtractionSheet improper;
    platform::ScriptRandom(std::vector<float>(15, c.r));
    StartFractionSubtraction(improper, kImproper, c.level);
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(improper.FractionValues[2 * k], c.improperTenth) << k;
      EXPECT_EQ(improper.FractionValues[2 * k + 1], 0.0f) << k;
      EXPECT_EQ(improper.Denominators[2 * k], c.denominator) << k;
      // A numerator may lie a unit in the last place off; the difference drawn is whole.
      EXPECT_EQ(
          std::lround(double{improper.Numerators[2 * k]} - double{improper.Numerators[2 * k + 1]}),
          c.difference)
          << k;
    }

    const bool top = c.r > 0;
    FractionSubtractionSheet mixed;
    platform::ScriptRandom(std::vector<float>(25, c.r));
    StartFractionSubtraction(mixed, kMixed, c.level);
    for (int j = 0; j < 10; ++j) {
      EXPECT_EQ(mixed.FractionValues[j], top ? 1.0f : 0.1f) << j;
      EXPECT_EQ(mixed.Denominators[j], c.denominator) << j;
      // The subtrahend's whole part 1 to 4, the minuend's 1 to 3 more.
      EXPECT_EQ(mixed.WholeParts[j], j % 2 == 1 ? (top ? 4.0f : 1.0f) : (top ? 7.0f : 2.0f)) << j;
    }
  }
}

TEST_F(FractionSubtractionRulesTest, ImproperDifferenceIsRoundedBackToTheWholeNumber) {
  // 18/50 − 15/50: the subtrahend is stored as 15.000001 and the raw difference as 2.999999.
  Start(UniformImproperSubtraction(3, 5, 3));
  EXPECT_EQ(sheet.Numerators[1], 15.000001f);
  Answer(0, "", "3", "50");
  Answer(1, "", "3", "");
  const FractionGrading g = Grade(kImproper);
  EXPECT_EQ(sheet.CorrectFractions[0], 3.0f);
  EXPECT_EQ(g.fractionCorrections[0], "3");
  EXPECT_EQ(g.fractionCorrections[1], "50");
  EXPECT_EQ(g.points, 20);
  // The improper rule leaves every red whole part empty and hides nothing.
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(g.wholeCorrections[k], "") << k;
    EXPECT_FALSE(g.hidesFraction[k] || g.hidesWhole[k]) << k;
  }
  EXPECT_FALSE(g.showsWholeBoxes);
}

TEST_F(FractionSubtractionRulesTest, MixedBorrowingLeavesNoWholePart) {
  // 3 2/10 − 2 5/10 = 32/10 − 25/10 = 7/10.
  Start(UniformMixedSubtraction(3, 2, 2, 5));
  Answer(0, "", "7", "10");
  Answer(3, "", "7", "10");
  const FractionGrading g = Grade(kMixed);
  EXPECT_EQ(g.points, 40);
  EXPECT_EQ(g.wholeCorrections[0], "");
  EXPECT_FALSE(g.hidesWhole[0]);
  EXPECT_EQ(g.fractionCorrections[0], "7");
  EXPECT_EQ(g.fractionCorrections[1], "10");
  EXPECT_TRUE(g.showsWholeBoxes);
}

TEST_F(FractionSubtractionRulesTest, MixedWholeDifferenceHidesTheRedFraction) {
  // 4 5/10 − 2 5/10 = 2: typed on a first-three problem (k = 0) or a last-two one (k = 3, 4).
  struct Case {
    int k;
    const char* whole;
    const char* numerator;
    const char* denominator;
    int points;
  };
  const Case cases[] = {
      {0, "2", "", "", 20},    {3, "2", "", "", 20},   {0, "2", "0", "10", 20},
      {3, "2", "0", "10", 20}, {0, "2", "", "10", 20}, {3, "2", "", "10", 0},
      {4, "2", "", "10", 0},   {0, "1", "3", "10", 0}, {0, "2.0000001", "0", "10", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.k << ":" << c.whole << "|" << c.numerator << "|" << c.denominator);
    Start(UniformMixedSubtraction(4, 5, 2, 5));
    boxes = {};
    Answer(c.k, c.whole, c.numerator, c.denominator);
    const FractionGrading g = Grade(kMixed);
    EXPECT_EQ(g.points, c.points);
    EXPECT_EQ(g.wholeCorrections[c.k], "2");
    EXPECT_EQ(sheet.CorrectWholes[c.k], 2);
    EXPECT_TRUE(g.hidesFraction[c.k]);
    EXPECT_FALSE(g.hidesWhole[c.k]);
  }
}

TEST_F(FractionSubtractionRulesTest, DrawnMixedGradedImproperSubtractsTheFractionsAlone) {
  // 3 2/10 − 2 5/10 graded as improper: 2 − 5 = −3 over 10.
  Start(UniformMixedSubtraction(3, 2, 2, 5));
  Answer(0, "", "-3", "10");
  const FractionGrading g = Grade(kImproper);
  EXPECT_EQ(g.fractionCorrections[0], "-3");
  EXPECT_EQ(g.wholeCorrections[0], "");
  EXPECT_FALSE(g.showsWholeBoxes);
  EXPECT_EQ(g.points, 20);
}

TEST_F(FractionSubtractionRulesTest, DrawnImproperGradedMixedTakesTheDrawnWholeParts) {
  // A mixed start leaves whole parts 3 and 2; an improper 18/50 − 15/50 sheet graded in the
  // mixed format takes them as 3 and 2 wholes of 50: 168/50 − 115/50 = 1 3/50.
  Start(UniformMixedSubtraction(3, 1, 2, 1));
  Start(UniformImproperSubtraction(3, 5, 3));
  const std::array<float, 10> drawnWholes = sheet.WholeParts;
  Answer(0, "1", "3", "50");
  FractionGrading g = Grade(kMixed);
  EXPECT_EQ(g.points, 20);
  EXPECT_EQ(g.wholeCorrections[0], "1");
  EXPECT_EQ(g.fractionCorrections[0], "3");
  // Grading leaves the whole parts as drawn: grading again shows and accepts the same.
  EXPECT_EQ(sheet.WholeParts, drawnWholes);
  g = Grade(kMixed);
  EXPECT_EQ(g.points, 20);
  EXPECT_EQ(g.wholeCorrections[0], "1");
  EXPECT_EQ(g.fractionCorrections[0], "3");
  EXPECT_EQ(g.fractionCorrections[1], "50");
  EXPECT_EQ(sheet.CorrectWholes[4], 1);
}

TEST_F(FractionSubtractionRulesTest, EveryGradingStartsFromWholePartsOfZero) {
  Start(UniformMixedSubtraction(4, 5, 2, 5));
  Grade(kMixed);
  ASSERT_EQ(sheet.CorrectWholes[0], 2);
  Grade(kImproper);
  EXPECT_EQ(sheet.CorrectWholes, (std::array<std::int32_t, 5>{}));
}

TEST_F(FractionSubtractionRulesTest, GradingBeforeAnyStart) {
  // Every value is 0. Improper: empty boxes are refused. Mixed: the division by 0 gives the
  // whole 0 and the remainder 0, so every empty problem answers "nothing left".
  struct Case {
    FractionFormat format;
    int points;
  };
  for (const Case c : {Case{kImproper, 0}, Case{kMixed, 100}}) {
    FractionSubtractionSheet fresh;
    const FractionGrading g = GradeFractionSubtraction(fresh, c.format, boxes);
    EXPECT_EQ(g.points, c.points);
    EXPECT_EQ(g.fractionCorrections[1], "0");
  }
}

TEST_F(FractionSubtractionRulesTest, EveryRightAnswerOfAMixedSheet) {
  MixedSubtractionSheet s;
  s.level = 3;
  s.tenths = {3, 6, 2, 9, 10, 10, 6, 3, 1, 7};
  s.wholes = {5, 4, 4, 1, 3, 2, 7, 4, 6, 3};
  s.denominators = {33, 5, 49, 9, 12};
  Start(s);
  // 5 99.00001/330 − 4 198.00002/330 = 1749/330 − 1518/330 = 231/330;
  // 4 10/50 − 1 45/50 = 2 15/50; 3 490/490 − 2 490/490 = 1; 7 54/90 − 4 27/90 = 3 27/90;
  // 6 12/120 − 3 84/120 = 2 48/120.
  Answer(0, "", "231", "330");
  Answer(1, "2", "15", "50");
  Answer(2, "1", "", "");
  Answer(3, "3", "27", "90");
  Answer(4, "2", "48", "120");
  const FractionGrading g = Grade(kMixed);
  EXPECT_EQ(g.points, 100);
  EXPECT_TRUE(g.hidesFraction[2]);
}

}  // namespace
}  // namespace drills
