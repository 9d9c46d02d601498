// The vertical multiplication drill's rules, without a window: the draws of each level, block by
// block, and the grading of the fifteen products.
#include "drills/decimals/vertical_multiplication_rules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/random.h"
#include "tests/support/scripted_draws.h"

namespace drills {
namespace {

// Checks the drill's draws and its grading through plain structs and strings. A start fills the
// sheet with stored singles and returns the texts to show; grading then reads the boxes against
// that sheet and gives the corrections, the right flags and the points. Fifteen problems stand in
// three blocks of five, and each block has its own ranges and decimal places. Expected products
// are worked out in integers from the shown texts, so the drill's own rounding can't hide in them.
constexpr int kProblems = kMultiplicationProblems;
// As a draw it gives the top of a range, k + n − 1, where 0 gives the bottom, k.
constexpr float kTop = 0.99999994f;  // the largest single below 1

// How each block of a level draws: DrawWhole(n, k) for multiplicand and multiplier.
struct BlockRanges {
  // A pair n, k gives the whole numbers k to k + n − 1, before the drill places the decimal point:
  // 29 and 1 give 1 to 29, shown as 0.1 to 2.9.
  int multiplicandN, multiplicandK, multiplierN, multiplierK;
};
// Indexed by level − 1, then block. The first block of level 1 is the odd one: its multiplicand is
// drawn from 0 to 8 and shown with 0.1 added, as 0.1 to 8.1, and its multiplier stays a whole
// number.
const BlockRanges kRanges[3][3] = {
    {{9, 0, 9, 1}, {29, 1, 9, 1}, {99, 1, 9, 1}},
    {{99, 1, 9, 1}, {99, 1, 9, 1}, {99, 1, 9, 1}},
    {{999, 1, 9, 1}, {999, 1, 9, 1}, {999, 1, 9, 1}},
};

// The draws that give the wanted whole numbers: block by block, five multiplicands, then five
// multipliers.
std::vector<test_support::Draw> SheetDraws(int level, const std::vector<int>& multiplicands,
                                           const std::vector<int>& multipliers) {
  // Both lists need fifteen entries, each within its block's range, and level must be 1 to 3. The
  // result is thirty draws.
  std::vector<test_support::Draw> draws;
  for (int block = 0; block < 3; ++block) {
    const BlockRanges& r = kRanges[level - 1][block];
    for (int i = block * 5; i < block * 5 + 5; ++i) {
      draws.push_back(
          {multiplicands[static_cast<std::size_t>(i)], r.multiplicandN, r.multiplicandK});
    }
    for (int i = block * 5; i < block * 5 + 5; ++i) {
      draws.push_back({multipliers[static_cast<std::size_t>(i)], r.multiplierN, r.multiplierK});
    }
  }
  return draws;
}

// What a pupil writes for the product of two shown decimals, worked out digit by digit.
struct Decimal {
  // The value is digits ÷ 10^places, so "0.21" becomes 21 with 2 places. Leading zeros vanish in
  // digits, but those after the point still count as places.
  std::int64_t digits = 0;
  int places = 0;
};
// Expects digits with at most one point. A sign, space or exponent would be added in as if it were
// a digit.
Decimal ParseShown(const std::string& text) {
  Decimal d;
  bool afterPoint = false;
  for (const char c : text) {
    if (c == '.') {
      afterPoint = true;
    } else {
      d.digits = d.digits * 10 + (c - '0');
      if (afterPoint) ++d.places;
    }
  }
  return d;
}
// The exact product, in one of several spellings chosen by `style`.
std::string ProductText(const std::string& a, const std::string& b, int style) {
  // Multiplying the digits and adding the places keeps the product exact: 0.99 × 0.09 is 99 × 9 =
  // 891 with 4 places.
  const Decimal x = ParseShown(a), y = ParseShown(b);
  const std::int64_t digits = x.digits * y.digits;
  const int places = x.places + y.places;
  std::int64_t scale = 1;
  for (int p = 0; p < places; ++p) scale *= 10;
  std::string whole = std::to_string(digits / scale);
  // Adding scale puts a 1 in front that keeps the leading zeros, and substr drops it again: 891 +
  // 10000 gives "10891", then "0891". With no places the text is just "1" and the fraction comes
  // out empty.
  std::string fraction = std::to_string(digits % scale + scale).substr(1);
  // The three choices of spelling are independent and can combine: 0.0891 in style 1 is ".089100",
  // and in style 10 it is " .0891 ". Style 0 is the plain form without trailing zeros.
  if (style % 2 == 1) {
    fraction += "00";  // trailing zeros
  } else {
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  }
  // The zero is dropped only when a fraction follows, since the text would otherwise be empty.
  if (style % 3 == 1 && whole == "0" && !fraction.empty()) whole.clear();  // ".0891"
  std::string text = fraction.empty() ? whole : whole + "." + fraction;
  if (style % 4 == 2) text = " " + text + " ";
  return text;
}

// Holds one sheet and one set of boxes per test. Start() fills the sheet, the test writes into
// boxes, and Grade() reads both. GoogleTest builds a new fixture for each test, so nothing carries
// over between them.
class VerticalMultiplicationRulesTest : public test_support::ScriptedTest {
 protected:
  VerticalMultiplicationShown Start(int level, const std::vector<float>& script) {
    // The script must be loaded first, because the start takes its draws from it at once.
    platform::ScriptRandom(script);
    return StartVerticalMultiplication(sheet, level);
  }
  VerticalMultiplicationGrading Grade() { return GradeVerticalMultiplication(sheet, boxes); }

  VerticalMultiplicationSheet sheet;
  std::array<std::string, kProblems> boxes;
};

TEST_F(VerticalMultiplicationRulesTest, EachBlockDrawsItsMultiplicandsBeforeItsMultipliers) {
  // The multiplicands all differ, so a draw used for the wrong problem shows up as a wrong number.
  const std::vector<int> multiplicands = {11, 12, 13, 14, 15, 21, 22, 23,
                                          24, 25, 91, 92, 93, 94, 95};
  const std::vector<int> multipliers = {1, 2, 3, 4, 5, 5, 6, 7, 8, 9, 9, 8, 7, 6, 5};
  test_support::ScriptDraws(SheetDraws(2, multiplicands, multipliers));
  const VerticalMultiplicationShown shown = StartVerticalMultiplication(sheet, 2);
  EXPECT_EQ(platform::ScriptedRandomLeft(), 0u);  // exactly thirty draws

  const char* shownMultiplicands[] = {"1.1",  "1.2",  "1.3",  "1.4",  "1.5",
                                      "0.21", "0.22", "0.23", "0.24", "0.25",
                                      "0.91", "0.92", "0.93", "0.94", "0.95"};
  const char* shownMultipliers[] = {"0.1", "0.2", "0.3",  "0.4",  "0.5",  "0.5",  "0.6", "0.7",
                                    "0.8", "0.9", "0.09", "0.08", "0.07", "0.06", "0.05"};
  for (int i = 0; i < kProblems; ++i) {
    const auto u = static_cast<std::size_t>(i);
    EXPECT_EQ(shown.multiplicands[u], shownMultiplicands[i]) << i;
    EXPECT_EQ(shown.multipliers[u], shownMultipliers[i]) << i;
    // At level 2 the multiplicand changes from tenths to hundredths after the first block, the
    // multiplier only after the second.
    const double over = i < 5 ? 10.0 : 100.0;
    // The stored value must be the single nearest to the decimal, hence the division in double
    // before the cast.
    EXPECT_EQ(sheet.Multiplicands[u], static_cast<float>(multiplicands[u] / over)) << i;
    EXPECT_EQ(sheet.Multipliers[u], static_cast<float>(multipliers[u] / (i < 10 ? 10.0 : 100.0)));
  }
  EXPECT_EQ(sheet.Counter, kProblems);
}

TEST_F(VerticalMultiplicationRulesTest, DrawsReachBothEndsOfEveryRange) {
  // The smallest and largest sheet of every level, and the products grading shows for them.
  struct ExtremeSheet {
    int level;
    float r;                  // every draw
    const char* shown[3][2];  // multiplicand and multiplier of each block
    const char* product[3];   // in red, per block
  };
  // Every draw of a sheet is the same, so the five problems of a block are alike and one entry per
  // block is enough.
  const ExtremeSheet sheets[] = {
      {1, 0.0f, {{"0.1", "1"}, {"0.1", "0.1"}, {"0.1", "0.1"}}, {"0.1", "0.01", "0.01"}},
      {1, kTop, {{"8.1", "9"}, {"2.9", "0.9"}, {"9.9", "0.9"}}, {"72.9", "2.61", "8.91"}},
      {2, 0.0f, {{"0.1", "0.1"}, {"0.01", "0.1"}, {"0.01", "0.01"}}, {"0.01", "0.001", "0.0001"}},
      {2, kTop, {{"9.9", "0.9"}, {"0.99", "0.9"}, {"0.99", "0.09"}}, {"8.91", "0.891", "0.0891"}},
      {3, 0.0f, {{"0.1", "0.1"}, {"0.01", "0.1"}, {"0.01", "0.01"}}, {"0.01", "0.001", "0.0001"}},
      {3, kTop, {{"99.9", "0.9"}, {"9.99", "0.9"}, {"9.99", "0.09"}}, {"89.91", "8.991", "0.8991"}},
  };
  for (const ExtremeSheet& s : sheets) {
    SCOPED_TRACE(testing::Message() << "level " << s.level << " r " << s.r);
    const VerticalMultiplicationShown shown = Start(s.level, std::vector<float>(30, s.r));
    const VerticalMultiplicationGrading g = Grade();
    for (int i = 0; i < kProblems; ++i) {
      const auto u = static_cast<std::size_t>(i);
      const int block = i / 5;
      EXPECT_EQ(shown.multiplicands[u], s.shown[block][0]) << i;
      EXPECT_EQ(shown.multipliers[u], s.shown[block][1]) << i;
      // The red product must read as the exact decimal, such as 8.91 for 9.9 × 0.9, with no trace
      // of single precision.
      EXPECT_EQ(g.corrections[u], s.product[block]) << i;
    }
  }
}

TEST_F(VerticalMultiplicationRulesTest, GradingBeforeAnyStartGivesFullMarks) {
  // Every array is 0: every empty box reads 0 and equals the product 0.
  const VerticalMultiplicationGrading g = Grade();
  for (int i = 0; i < kProblems; ++i) EXPECT_EQ(g.corrections[static_cast<std::size_t>(i)], "0");
  // Fifteen right answers at six points each.
  EXPECT_EQ(g.points, 90);
}

TEST_F(VerticalMultiplicationRulesTest, AnUntouchedSheetScoresNothing) {
  Start(3, std::vector<float>(30, 0.0f));
  const VerticalMultiplicationGrading g = Grade();
  // No product is 0 once a sheet has been drawn, since the smallest is 0.01 × 0.01, so an empty
  // box read as 0 can't match.
  EXPECT_EQ(g.points, 0);
  // Small products are shown in plain decimals, not with an exponent.
  EXPECT_EQ(g.corrections[14], "0.0001");
}

TEST_F(VerticalMultiplicationRulesTest, OneHundredthIsAcceptedInEveryWayOfWritingIt) {
  // Level 1 with every draw at its smallest: problems 0 to 4 are 0.1 × 1, 5 to 14 0.1 × 0.1.
  Start(1, std::vector<float>(30, 0.0f));
  struct Typed {
    int problem;
    const char* text;
    bool right;
  };
  // Spaces are skipped even inside a number, a plus sign is allowed, and letters after the number
  // are ignored. A comma ends it, so "0,1" reads as 0, and "1e-2" isn't taken as 0.01. The seventh
  // decimal in 0.0100001 is enough to refuse it, because singles near 0.01 lie about 0.000000001
  // apart.
  const Typed typed[] = {
      {5, "0.01", true},        {6, ".01", true},
      {7, "0.010", true},       {8, " 0 . 0 1 ", true},
      {9, "+0.01", true},       {10, "0.1", false},
      {11, "", false},          {12, "1e-2", false},
      {13, "0.0100001", false}, {14, "100000000000000000000000000000000000000000000000000", false},
      {0, "0.1", true},         {1, "0.10cm", true},
      {2, "00.1", true},        {3, "0,1", false},
      {4, "abc", false},
  };
  int expected = 0;
  for (const Typed& t : typed) {
    boxes[static_cast<std::size_t>(t.problem)] = t.text;
    if (t.right) expected += 6;
  }
  const VerticalMultiplicationGrading g = Grade();
  for (const Typed& t : typed) {
    const auto u = static_cast<std::size_t>(t.problem);
    EXPECT_EQ(g.right[u], t.right) << "'" << t.text << "'";
    // The right flag has to agree with plain equality of the two stored values, for refused
    // answers as well as accepted ones.
    EXPECT_EQ(sheet.PupilAnswers[u] == sheet.CorrectAnswers[u], t.right) << "'" << t.text << "'";
  }
  EXPECT_EQ(g.points, expected);
}

TEST_F(VerticalMultiplicationRulesTest, EveryExactProductIsAccepted) {
  for (int level = 1; level <= 3; ++level) {
    for (std::uint64_t seed : {1u, 2u, 3u}) {
      SCOPED_TRACE(testing::Message() << "level " << level << " seed " << seed);
      // Gives each level and seed its own fixed sequence, 101 to 303, so a failing sheet can be
      // drawn again.
      platform::ReseedRandom(seed * 100 + static_cast<std::uint64_t>(level));
      const VerticalMultiplicationShown shown = StartVerticalMultiplication(sheet, level);
      for (int i = 0; i < kProblems; ++i) {
        const auto u = static_cast<std::size_t>(i);
        // The spellings repeat every twelve styles, so fifteen boxes cover each combination.
        boxes[u] = ProductText(shown.multiplicands[u], shown.multipliers[u], i);
      }
      EXPECT_EQ(Grade().points, 90);
    }
  }
}

TEST_F(VerticalMultiplicationRulesTest, AWrongProductInEveryBoxScoresNothing) {
  platform::ReseedRandom(7);
  const VerticalMultiplicationShown shown = StartVerticalMultiplication(sheet, 2);
  for (int i = 0; i < kProblems; ++i) {
    const auto u = static_cast<std::size_t>(i);
    // The extra digit changes the value in every case: "0.01" becomes "0.011" and a whole product
    // such as "1" becomes "11".
    boxes[u] = ProductText(shown.multiplicands[u], shown.multipliers[u], 0) + "1";  // a digit more
  }
  const VerticalMultiplicationGrading g = Grade();
  EXPECT_EQ(g.points, 0);
  for (int i = 0; i < kProblems; ++i) {
    const auto u = static_cast<std::size_t>(i);
    // The corrections use the plain spelling of style 0: a zero before the point and none left at
    // the end.
    EXPECT_EQ(g.corrections[u], ProductText(shown.multiplicands[u], shown.multipliers[u], 0));
  }
}

TEST_F(VerticalMultiplicationRulesTest, GradingAgainGivesTheSame) {
  // Problem 0 is then 8.1 × 9 = 72.9, the only box filled in, which is worth six points.
  Start(1, std::vector<float>(30, kTop));
  boxes[0] = "72.9";
  EXPECT_EQ(Grade().points, 6);
  // A second grading must not add to the first one's points.
  EXPECT_EQ(Grade().points, 6);
  // Grading must also leave the sheet's operands as they were drawn.
  EXPECT_EQ(sheet.Multiplicands[0], 8.1f);
}

}  // namespace
}  // namespace drills
