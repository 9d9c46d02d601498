// The fraction-to-decimal drill's rules, without a window: its draws with the applied problem,
// and the single-precision grading of its thirteen boxes.
#include "drills/fractions/fraction_to_decimal_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/random.h"
#include "tests/drills/fractions/fraction_sheets.h"
#include "tests/support/scripted_draws.h"

namespace drills {
namespace {

using fraction_sheets::DecimalSheet;
using fraction_sheets::kTop;

// "0.7" for 7 tenths, "1.2" for 12.
std::string Tenths(int t) {
  // A zero remainder drops the decimal point, so 10 tenths give "1" and not "1.0", the way the red
  // answers are written.
  return std::to_string(t / 10) + (t % 10 ? "." + std::to_string(t % 10) : std::string());
}

// Plays a sheet without a window: Start scripts the draws and fills the sheet, a test writes the
// pupil's texts into the boxes, and Grade compares them in single precision. Boxes 0 to 5 take the
// first six values, 6 the sum of values 4 and 5, 7 and 8 a whole plus value 6 or 7, 9 and 10
// values 8 and 9, 11 their sum, and 12 the applied answer. Box 12 is worth 16 points and each
// other box 7, which makes 12 × 7 + 16 = 100.
class FractionToDecimalRulesTest : public test_support::ScriptedTest {
 protected:
  FractionToDecimalShown Start(const DecimalSheet& s) {
    test_support::ScriptDraws(s.Draws());
    return StartFractionToDecimal(sheet, s.level);
  }
  FractionToDecimalGrading Grade() { return GradeFractionToDecimal(sheet, boxes); }

  // Carries the drawn values from Start to Grade, and keeps them after a grading.
  FractionToDecimalSheet sheet;
  // Start does not touch these texts, so a test that plays several sheets has to empty them
  // itself.
  std::array<std::string, kDecimalBoxes> boxes;
};

TEST_F(FractionToDecimalRulesTest, StartDrawsFractionsThenWholesThenTheAppliedProblem) {
  DecimalSheet s;
  s.level = 3;
  s.values = {1, 99, 2, 8, 18, 50, 25, 75, 2, 8};
  s.denominators = {1, 999, 3, 4, 5, 6, 7, 8, 9, 10};
  s.wholes = {9, 1};
  s.applied = {{{1, 1}, {9, 9}, {3, 5}, {6, 9}}};
  s.kind = 4;
  // The script is built by hand because one value more than the sheet needs must be added to it.
  // The 31 draws are 10 values, 10 denominators, 2 wholes, 4 pairs of ratio and total, and the
  // kind.
  std::vector<float> values;
  for (const auto& d : s.Draws()) values.push_back(test_support::DrawValue(d.v, d.n, d.k));
  ASSERT_EQ(values.size(), 31u);
  values.push_back(0.5f);  // one more, which start must leave alone
  platform::ScriptRandom(values);
  const FractionToDecimalShown shown = StartFractionToDecimal(sheet, 3);
  EXPECT_EQ(platform::ScriptedRandomLeft(), 1u);
  // The value left over is dropped here so that no later draw can take it.
  platform::ClearRandomScript();

  EXPECT_EQ(shown.denominators[0], "100");
  EXPECT_EQ(shown.numerators[0], "1");
  // Level 3 counts in hundredths and multiplies the denominator by 100: 999 gives 99900, and 0.99
  // of that is the numerator 98901.
  EXPECT_EQ(shown.denominators[1], "99900");
  EXPECT_EQ(shown.numerators[1], "98901");
  EXPECT_EQ(shown.wholes[0], "9");
  EXPECT_EQ(shown.wholes[1], "1");
  EXPECT_EQ(sheet.AppliedKind, 4);
  EXPECT_EQ(sheet.AppliedTotals[1], 90.0f);
  EXPECT_FLOAT_EQ(sheet.AppliedParts[1], 81.0f);
  // Kind 4 with total 90 and ratio 0.6: the part 54 is stored a little above 54.
  EXPECT_EQ(sheet.AppliedParts[3], 54.0000038f);
  // Searching backwards from position 0 can match only at the start, so this is a test of the
  // sentence's beginning.
  EXPECT_EQ(shown.appliedProblem.rfind("   定員  90 人の", 0), 0u) << shown.appliedProblem;
}

TEST_F(FractionToDecimalRulesTest, DrawRangesAtEveryLevel) {
  struct Case {
    int level;
    float r;
    // The last field is the applied answer in the form its kind asks for: the lowest draw gives
    // kind 1 and the ratio 0.1, the highest gives kind 4 and the percentage 90.
    float value, denominator, whole, ratioOfTotal;
    std::int16_t kind;
  };
  const Case cases[] = {
      {1, 0.0f, 0.1f, 10, 1, 0.1f, 1},   {1, kTop, 0.5f, 90, 9, 90, 4},
      {2, 0.0f, 0.1f, 10, 1, 0.1f, 1},   {2, kTop, 0.9f, 990, 9, 90, 4},
      {3, 0.0f, 0.01f, 100, 1, 0.1f, 1}, {3, kTop, 0.99f, 99900, 9, 90, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " r " << c.r);
    FractionToDecimalSheet fresh;
    // All 31 draws get the same generator value, so one start puts every quantity at the same end
    // of its range.
    platform::ScriptRandom(std::vector<float>(31, c.r));
    StartFractionToDecimal(fresh, c.level);
    for (int i = 0; i < kDecimalFractions; ++i) {
      // Exact equality is meant: a drawn value has to be the very float that the literal in the
      // table gives.
      EXPECT_EQ(fresh.DecimalValues[i], c.value) << i;
      EXPECT_EQ(fresh.Denominators[i], c.denominator) << i;
    }
    EXPECT_EQ(fresh.WholeParts[0], c.whole);
    EXPECT_EQ(fresh.WholeParts[1], c.whole);
    // The applied problem is drawn alike at every level: ratio 0.1 to 0.9, total 10 to 90.
    for (int kind = 0; kind < kAppliedKinds; ++kind) {
      EXPECT_EQ(fresh.AppliedTotals[kind], c.r > 0 ? 90.0f : 10.0f) << kind;
      EXPECT_FLOAT_EQ(fresh.AppliedParts[kind], c.r > 0 ? 81.0f : 1.0f) << kind;
    }
    EXPECT_EQ(fresh.AppliedKind, c.kind);
    // Slot 12 of the values holds the applied answer, and a start already fills it.
    EXPECT_FLOAT_EQ(fresh.DecimalValues[12], c.ratioOfTotal);
  }
}

TEST_F(FractionToDecimalRulesTest, AppliedSentencesAndAnswers) {
  struct Case {
    int kind, ratio, total;
    const char* sentence;
    const char* answer;
  };
  const Case cases[] = {
      {1, 2, 4,
       "  あたりが 8 枚　あります 、　ぜんぶ　で　40　枚　あるとして　当たる　確率をもとめなさい。"
       "　",
       "0.2"},
      {2, 5, 6, "  今月の　出費 30 万円です、 先月は　60 万円　先月比　を　求めよ", "0.5"},
      {3, 3, 5,
       "  定価 50 円の商品を　15　円 ねさげして　うります　何パーセントオフになりますか　　", "30"},
      {4, 7, 9,
       "   定員  90 人の　のりものに  63　にん　のせたばあい　じょうしゃりつ　何パーセントか　もと"
       "めなさい。",
       "70"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    DecimalSheet s;
    // Kinds count from 1 and the arrays from 0. Only the pair of the kind asked is set, for
    // example ratio 2 and total 4 for 0.2 of 40, which is the 8 in the first sentence.
    s.applied[static_cast<std::size_t>(c.kind - 1)] = {c.ratio, c.total};
    s.kind = c.kind;
    const FractionToDecimalShown shown = Start(s);
    EXPECT_EQ(shown.appliedProblem, c.sentence);
    EXPECT_EQ(sheet.AppliedTexts[static_cast<std::size_t>(c.kind - 1)], c.sentence);
    boxes = {};
    boxes[12] = c.answer;
    const FractionToDecimalGrading g = Grade();
    EXPECT_EQ(g.corrections[12], c.answer);
    // Kind 3 with total 50 and ratio 0.3 stores the answer as 30.000002: a typed 30 is refused.
    EXPECT_EQ(g.points, c.kind == 3 ? 0 : 16);
  }
}

TEST_F(FractionToDecimalRulesTest, RightDecimalsRefusedBySinglePrecision) {
  struct Case {
    int level;
    int box;  // where the pupil types
    const char* typed;
    const char* red;  // what the red answer reads
  };
  // A typed text is accepted only when its float equals the stored result, so a difference in the
  // last bit is enough to refuse it. The red text has about seven digits and often hides that
  // difference, so it can read exactly like the refused answer.
  const Case cases[] = {
      {1, 6, "0.7", "0.7"},            // 0.3 + 0.4 is stored as 0.70000005
      {3, 11, "0.1", "9.999999E-02"},  // 0.02 + 0.08 is stored below 0.1
      {3, 7, "1.18", "1.18"},          // 1 + 0.18 is stored as 1.1800001
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    DecimalSheet s;
    s.level = c.level;
    s.values[4] = 3;
    s.values[5] = 4;
    // Level 3 needs the whole row in hundredths: 18 gives 0.18 for box 7, which the default whole
    // 1 turns into 1.18, and 2 and 8 give the 0.02 and 0.08 that box 11 adds.
    if (c.level == 3) s.values = {1, 1, 1, 1, 30, 40, 18, 1, 2, 8};
    Start(s);
    boxes = {};
    boxes[static_cast<std::size_t>(c.box)] = c.typed;
    const FractionToDecimalGrading g = Grade();
    EXPECT_EQ(g.corrections[static_cast<std::size_t>(c.box)], c.red);
    EXPECT_EQ(g.points, 0);
  }
  // The parts of such a sum are accepted one by one.
  DecimalSheet s;
  s.values[4] = 3;
  s.values[5] = 4;
  Start(s);
  boxes = {};
  boxes[4] = "0.3";
  boxes[5] = "0.4";
  EXPECT_EQ(Grade().points, 14);
}

TEST_F(FractionToDecimalRulesTest, WhichRightSumsAreRefused) {
  // Every pair of tenths in boxes 4 and 5, typed with their right sum in box 6: at level 1 only
  // 0.3 + 0.4 (in either order) is refused, at level 2 twelve of the 81 pairs.
  struct Case {
    int level, range, refused;
  };
  // The range is the highest number of tenths drawn at that level, 5 or 9. A pair such as 0.1 +
  // 0.6, refused at level 2, therefore cannot occur at level 1.
  for (const Case c : {Case{1, 5, 2}, Case{2, 9, 12}}) {
    int refused = 0;
    for (int a = 1; a <= c.range; ++a) {
      for (int b = 1; b <= c.range; ++b) {
        DecimalSheet s;
        s.level = c.level;
        s.values[4] = a;
        s.values[5] = b;
        Start(s);
        boxes = {};
        boxes[6] = Tenths(a + b);
        const FractionToDecimalGrading g = Grade();
        EXPECT_EQ(g.corrections[6], Tenths(a + b));
        // No other box is filled, so the points are 7 when the sum is accepted and 0 when it is
        // refused.
        if (g.points == 0) ++refused;
      }
    }
    EXPECT_EQ(refused, c.refused) << "level " << c.level;
  }
}

TEST_F(FractionToDecimalRulesTest, PercentagesRefusedOnlyForFourPairs) {
  // Kinds 3 and 4 answer part ÷ total × 100; only totals 50 and 90 with ratios 0.3 and 0.6
  // leave the single answer off the whole percentage.
  for (int kind : {3, 4}) {
    // Pairs are collected as ratio and total in loop order, which is also the order of the
    // expected list. The pair 3, 5 stands for ratio 0.3 and total 50.
    std::vector<std::pair<int, int>> refused;
    for (int ratio = 1; ratio <= 9; ++ratio) {
      for (int total = 1; total <= 9; ++total) {
        DecimalSheet s;
        s.applied[static_cast<std::size_t>(kind - 1)] = {ratio, total};
        s.kind = kind;
        Start(s);
        boxes = {};
        boxes[12] = std::to_string(ratio * 10);
        const FractionToDecimalGrading g = Grade();
        EXPECT_EQ(g.corrections[12], std::to_string(ratio * 10));
        if (g.points == 0) refused.emplace_back(ratio, total);
      }
    }
    const std::vector<std::pair<int, int>> expected = {{3, 5}, {3, 9}, {6, 5}, {6, 9}};
    EXPECT_EQ(refused, expected) << "kind " << kind;
  }
}

TEST_F(FractionToDecimalRulesTest, NumeratorShowsTheSingleProduct) {
  DecimalSheet s;
  s.level = 2;
  // Level 2 multiplies 33 by 10. The single-precision 0.3 is slightly above 0.3, and its product
  // with 330 rounds to the float next above 99, which shows in the seventh digit.
  s.values[3] = 3;
  s.denominators[3] = 33;
  const FractionToDecimalShown shown = Start(s);
  EXPECT_EQ(shown.numerators[3], "99.00001");
  EXPECT_EQ(shown.denominators[3], "330");
}

TEST_F(FractionToDecimalRulesTest, GradingBeforeAnyStartComparesWithZero) {
  const FractionToDecimalGrading g = Grade();
  // An empty box reads as 0 and so equals each untouched value, which gives full points.
  EXPECT_EQ(g.points, 100);
  for (int j = 0; j < kDecimalBoxes; ++j) EXPECT_EQ(g.corrections[j], "0") << j;
}

TEST_F(FractionToDecimalRulesTest, EmptyOrUnreadableBoxesNeverScoreOnADrawnSheet) {
  Start(DecimalSheet{});
  boxes[0] = "abc";
  boxes[1] = "0.1";
  boxes[2] = " 0.10 ";
  const FractionToDecimalGrading g = Grade();
  // Boxes 1 and 2 score 7 each, so blanks around a number and a trailing zero do no harm. The
  // empty boxes read as 0, which no drawn value can equal because the smallest is 0.01.
  EXPECT_EQ(g.points, 14);
  EXPECT_EQ(sheet.PupilAnswers[2], 0.1f);
  EXPECT_EQ(g.right[3], false);
}

TEST_F(FractionToDecimalRulesTest, SecondGradingOfOneSheetShowsTheSameAnswers) {
  DecimalSheet s;
  s.level = 2;
  s.values[6] = 4;
  s.values[7] = 9;
  s.wholes = {3, 8};
  Start(s);
  boxes[7] = "3.4";
  boxes[8] = "8.9";
  // No start comes between the two gradings. If grading added the whole into the stored value, the
  // second pass would show 6.4 instead of 3.4; the check after the loop confirms that the value is
  // still 0.4.
  for (int grading = 0; grading < 2; ++grading) {
    SCOPED_TRACE(grading);
    const FractionToDecimalGrading g = Grade();
    EXPECT_EQ(g.points, 14);
    EXPECT_EQ(g.corrections[7], "3.4");
    EXPECT_EQ(g.corrections[8], "8.9");
  }
  EXPECT_FLOAT_EQ(sheet.DecimalValues[6], 0.4f);
}

TEST_F(FractionToDecimalRulesTest, EveryRightAnswerOfALevelTwoSheet) {
  // 0.1 + 0.6 is the one sum here that the single-precision test refuses.
  DecimalSheet s;
  s.level = 2;
  s.values = {5, 2, 8, 3, 1, 6, 7, 9, 4, 4};
  s.denominators = {2, 5, 99, 12, 1, 3, 8, 40, 6, 7};
  s.wholes = {2, 9};
  s.applied = {{{4, 5}, {2, 3}, {8, 9}, {5, 2}}};
  s.kind = 2;
  Start(s);
  // Box 7 is 2 + 0.7, box 8 is 9 + 0.9, box 11 is 0.4 + 0.4, and box 12 answers kind 2 with its
  // ratio 0.2. The denominators change only how the fractions look, never the answers.
  boxes = {"0.5", "0.2", "0.8", "0.3", "0.1", "0.6", "0.7",
           "2.7", "9.9", "0.4", "0.4", "0.8", "0.2"};
  const FractionToDecimalGrading g = Grade();
  EXPECT_EQ(g.corrections[6], "0.7");
  EXPECT_FALSE(g.right[6]);
  // All boxes but number 6 are accepted, so 100 − 7 = 93.
  EXPECT_EQ(g.points, 93);
}

}  // namespace
}  // namespace drills
