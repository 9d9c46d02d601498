// The elevator multiplication and division rules: draws, the ladder built at start, the column
// computed at grading, single-precision slips at level 3; no window.
#include "drills/elevator/multiply_divide_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "drills/common/numbers.h"
#include "platform/random.h"
#include "tests/drills/elevator/elevator_rules_support.h"
#include "tests/support/code_points.h"
#include "tests/support/scripted_draws.h"

namespace drills {
namespace {

using elevator_test::kTopDraw;
using Sheet = MultiplyDivideSheet;
using Boxes = std::array<std::string, Sheet::kBoxes>;

// DrawWhole(n, k) of S and of Q at each level (level 3 divides both by 100).
struct Ranges {
  int sn, sk, qn, qk;
};
constexpr std::array<Ranges, 3> kRanges = {{{9, 1, 9, 1}, {89, 10, 16, 10}, {89, 10, 16, 10}}};

float Single(double x) { return static_cast<float>(x); }
float Above(float x) { return std::nextafter(x, INFINITY); }
float Below(float x) { return std::nextafter(x, -INFINITY); }

class MultiplyDivideRules : public test_support::ScriptedTest {
 protected:
  // A start whose draws give the whole numbers s and q (hundredths at level 3).
  void Start(int level, int s, int q) {
    const Ranges& r = kRanges[static_cast<std::size_t>(level - 1)];
    // A third value stays waiting: a start draws exactly twice.
    test_support::ScriptDraws({{s, r.sn, r.sk}, {q, r.qn, r.qk}, {r.qk, r.qn, r.qk}});
    StartMultiplyDivide(sheet, level);
    EXPECT_EQ(platform::ScriptedRandomLeft(), 1u) << "a start draws twice";
    platform::ClearRandomScript();
  }

  // The ladder's boxes 6 to 12 typed as given, the column's left empty.
  static Boxes Ladder(const std::array<const char*, 7>& quotients) {
    Boxes boxes;
    for (std::size_t i = 0; i < quotients.size(); ++i) boxes[6 + i] = quotients[i];
    return boxes;
  }
  static Boxes Column(const std::array<const char*, 6>& products) {
    Boxes boxes;
    for (std::size_t i = 0; i < products.size(); ++i) boxes[i] = products[i];
    return boxes;
  }

  Sheet sheet;
};

TEST_F(MultiplyDivideRules, AWholeSheetIsBuiltFromSThenQ) {
  Start(1, 3, 2);
  const std::array<float, 17> operands = {3, 2, 3, 4, 5, 6, 7, 725760, 2, 3, 4, 5, 6, 7, 8, 9, 2};
  EXPECT_EQ(sheet.Operands, operands);
  const std::array<float, 7> quotients = {362880, 120960, 30240, 6048, 1008, 144, 18};
  for (std::size_t i = 0; i < quotients.size(); ++i) {
    EXPECT_EQ(sheet.CorrectAnswers[6 + i], quotients[i]) << "box " << 6 + i;
  }

  // The column is computed by grading; the sheet typed right scores 100.
  const Boxes all = {"6",      "18",    "72",   "360",  "2160", "15120", "362880",
                     "120960", "30240", "6048", "1008", "144",  "18"};
  const MultiplyDivideGrading g = GradeMultiplyDivide(sheet, all);
  EXPECT_EQ(g.points, 100);
  for (std::size_t k = 0; k < all.size(); ++k) {
    EXPECT_TRUE(g.right[k]) << k;
    EXPECT_EQ(g.corrections[k], all[k]) << k;
  }
  const std::array<float, 6> products = {6, 18, 72, 360, 2160, 15120};
  for (std::size_t k = 0; k < products.size(); ++k) EXPECT_EQ(sheet.CorrectAnswers[k], products[k]);
}

TEST_F(MultiplyDivideRules, EachLevelDrawsWithinItsRanges) {
  struct Case {
    int level;
    float r;
    float start, finalQuotient;
  };
  const Case cases[] = {
      {1, 0.0f, 1, 1},
      {1, kTopDraw, 9, 9},
      {2, 0.0f, 10, 10},
      {2, kTopDraw, 98, 25},
      {3, 0.0f, Single(0.1), Single(0.1)},
      {3, kTopDraw, Single(0.98), Single(0.25)},
  };
  for (const Case& c : cases) {
    platform::ScriptRandom({c.r, c.r});
    StartMultiplyDivide(sheet, c.level);
    EXPECT_EQ(sheet.Operands[0], c.start) << "level " << c.level;
    EXPECT_EQ(sheet.Operands[16], c.finalQuotient) << "level " << c.level;
  }
}

TEST_F(MultiplyDivideRules, LevelTwoStaysExactAtItsLargestValues) {
  Start(2, 98, 25);
  EXPECT_EQ(sheet.Operands[7], 9072000);
  EXPECT_EQ(NumberText(sheet.Operands[7]), "9072000");
  const MultiplyDivideGrading g = GradeMultiplyDivide(sheet, Boxes{});
  EXPECT_EQ(sheet.CorrectAnswers[5], 493920);
  EXPECT_EQ(g.corrections[5], "493920");
}

// At level 3 each product is rounded to single when stored, and the next one starts from it.
TEST_F(MultiplyDivideRules, LevelThreeLaddersKeepTheirSingleSlips) {
  struct Case {
    int q;  // hundredths
    const char* dividendText;
    float dividend;
    std::array<const char*, 7> exact;  // the exact quotients, as typed and as corrected
    int ladderPoints;                  // those typed quotients score this much
  };
  const Case cases[] = {
      {10, "36288", Above(36288.0f), {"18144", "6048", "1512", "302.4", "50.4", "7.2", "0.9"}, 7},
      {25, "90720", 90720.0f, {"45360", "15120", "3780", "756", "126", "18", "2.25"}, 50},
  };
  for (const Case& c : cases) {
    Start(3, 50, c.q);
    EXPECT_EQ(NumberText(sheet.Operands[7]), c.dividendText) << c.q;
    EXPECT_EQ(sheet.Operands[7], c.dividend) << c.q;
    const MultiplyDivideGrading g = GradeMultiplyDivide(sheet, Ladder(c.exact));
    EXPECT_EQ(g.points, c.ladderPoints) << c.q;
    for (std::size_t i = 0; i < c.exact.size(); ++i) {
      EXPECT_EQ(g.corrections[6 + i], c.exact[i]) << c.q << ", box " << 6 + i;
    }
  }

  // Q = 0.1: the quotients other than 50.4 lie one step above the single nearest the decimal.
  Start(3, 50, 10);
  const std::array<double, 7> decimals = {18144, 6048, 1512, 302.4, 50.4, 7.2, 0.9};
  for (std::size_t i = 0; i < decimals.size(); ++i) {
    const float nearest = Single(decimals[i]);
    EXPECT_EQ(sheet.CorrectAnswers[6 + i], i == 4 ? nearest : Above(nearest)) << "box " << 6 + i;
  }

  Start(3, 50, 18);
  EXPECT_EQ(NumberText(sheet.Operands[7]), "65318.41");
}

TEST_F(MultiplyDivideRules, LevelThreeColumnOfPointTwelve) {
  Start(3, 12, 10);
  const MultiplyDivideGrading g =
      GradeMultiplyDivide(sheet, Column({"0.24", "0.72", "2.88", "14.4", "86.4", "604.8"}));
  const std::array<const char*, 6> red = {"0.24", "0.72", "2.88", "14.4", "86.39999", "604.7999"};
  const std::array<bool, 6> right = {true, false, false, true, false, false};
  const std::array<double, 6> decimals = {0.24, 0.72, 2.88, 14.4, 86.4, 604.8};
  for (std::size_t k = 0; k < red.size(); ++k) {
    EXPECT_EQ(g.corrections[k], red[k]) << k;
    EXPECT_EQ(g.right[k], right[k]) << k;
    const float nearest = Single(decimals[k]);
    EXPECT_EQ(sheet.CorrectAnswers[k], right[k] ? nearest : Below(nearest)) << k;
  }
  EXPECT_EQ(g.points, 16);
}

TEST_F(MultiplyDivideRules, EmptyBoxesScoreNothingAfterAStartAndEverythingBeforeTheFirst) {
  Sheet fresh;
  const MultiplyDivideGrading before = GradeMultiplyDivide(fresh, Boxes{});
  EXPECT_EQ(before.points, 100);
  for (const std::string& red : before.corrections) EXPECT_EQ(red, "0");

  for (int level = 1; level <= 3; ++level) {
    Start(level, kRanges[static_cast<std::size_t>(level - 1)].sk,
          kRanges[static_cast<std::size_t>(level - 1)].qk);
    EXPECT_EQ(GradeMultiplyDivide(sheet, Boxes{}).points, 0) << "level " << level;
  }
}

TEST_F(MultiplyDivideRules, GradingComparesTheLadderWithWhatTheLastStartStored) {
  Start(1, 3, 2);
  // A changed operand changes the column at the next grading; the ladder keeps its quotients.
  sheet.Operands[0] = 4;
  sheet.Operands[16] = 5;
  const MultiplyDivideGrading g = GradeMultiplyDivide(
      sheet, Ladder({"362880", "120960", "30240", "6048", "1008", "144", "18"}));
  EXPECT_EQ(g.corrections[0], "8");
  EXPECT_EQ(g.corrections[5], "20160");
  EXPECT_EQ(g.points, 50);
}

TEST(MultiplyDivideInstruction, EachLevelsTextHasItsExactBlanks) {
  const std::u32string whole = U"上から下に\u0020かけ算、\u0020わり算\u0020をしてください！\u3000";
  const std::u32string decimal =
      U"パソコンはどうも\u3000小数の\u3000割算がにがて！\u3000まれに\u3000答えが\u3000"
      U"0.00001程度の\u3000まちがいをします。ゆるして！\u3000";
  EXPECT_SAME_CODE_POINTS(MultiplyDivideInstruction(1), whole);
  EXPECT_SAME_CODE_POINTS(MultiplyDivideInstruction(2), whole);
  EXPECT_SAME_CODE_POINTS(MultiplyDivideInstruction(3), decimal);
}

}  // namespace
}  // namespace drills
