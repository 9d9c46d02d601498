// The long-division drill's rules: what a start draws and how each level grades the rows.
#include "drills/decimals/long_division_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "drills/common/numbers.h"
#include "platform/random.h"
#include "tests/drills/decimals/decimal_rules_support.h"

namespace drills {
namespace {

using decimal_rules_test::Decimal;
using decimal_rules_test::DrawValue;
using decimal_rules_test::kSentinel;
using Row = DivisionRow;

constexpr int kProblems = LongDivisionSheet::kProblems;

// One problem as drawn: the divisor in tenths (d') and the quotient's digits.
struct Problem {
  int divisorTenths;
  int h, t, o;  // h only at level 3
};

// The draws that give these four problems: divisors first, then o, t (and h) of each problem.
std::vector<float> Script(int level, const std::array<Problem, kProblems>& problems) {
  std::vector<float> script;
  for (const Problem& p : problems) {
    script.push_back(DrawValue(p.divisorTenths, level == 1 ? 9 : 99, 1));
  }
  for (const Problem& p : problems) {
    script.push_back(DrawValue(p.o, 9, 1));
    script.push_back(DrawValue(p.t, 9, 1));
    if (level == 3) script.push_back(DrawValue(p.h, 4, 1));
  }
  script.push_back(kSentinel);
  return script;
}

LongDivisionSheet DrawSheet(int level, const std::array<Problem, kProblems>& problems) {
  platform::ScriptRandom(Script(level, problems));
  LongDivisionSheet sheet;
  DrawLongDivision(level, sheet);
  EXPECT_EQ(platform::ScriptedRandomLeft(), 1u) << "draws taken";
  platform::ClearRandomScript();
  return sheet;
}

std::array<Problem, kProblems> Four(const Problem& p) { return {p, p, p, p}; }

// The seven boxes of one problem, in the order quotient, P1, R1, P2, R2, P3, R3.
using Boxes = std::array<std::string, kDivisionRows>;

DivisionBoxes Everywhere(const Boxes& boxes) { return {boxes, boxes, boxes, boxes}; }

std::string Shown(const LongDivisionSheet& sheet, Row row, int k = 0) {
  return NumberText(sheet.Correct(row)[static_cast<std::size_t>(k)]);
}

// --- the worked rows ---

struct WorkedRows {
  int level;
  Problem problem;
  const char* divisor;
  const char* dividend;
  Boxes rows;  // as the pupil writes them, which is also how the red boxes show them
};

TEST(LongDivisionRules, TheWorkedDivisionsScoreFullMarksAtEveryLevel) {
  const WorkedRows cases[] = {
      {1, {3, 0, 4, 7}, "0.3", "14.1", {"47", "12", "21", "21", "0", "", ""}},
      {2, {23, 0, 4, 7}, "2.3", "10.81", {"4.7", "92", "161", "161", "0", "", ""}},
      {3, {23, 3, 4, 7}, "2.3", "79.81", {"34.7", "69", "108", "92", "161", "161", "0"}},
  };
  for (const WorkedRows& c : cases) {
    SCOPED_TRACE(c.level);
    LongDivisionSheet sheet = DrawSheet(c.level, Four(c.problem));
    for (int k = 0; k < kProblems; ++k) {
      EXPECT_EQ(NumberText(sheet.Divisors[static_cast<std::size_t>(k)]), c.divisor);
      EXPECT_EQ(NumberText(sheet.Dividends[static_cast<std::size_t>(k)]), c.dividend);
    }
    const LongDivisionGrading grading = GradeLongDivision(c.level, Everywhere(c.rows), sheet);
    EXPECT_EQ(grading.points, 100);
    for (Row row : kAllDivisionRows) {
      const auto r = static_cast<std::size_t>(row);
      const bool third = row == Row::ThirdProduct || row == Row::ThirdRemainder;
      EXPECT_EQ(grading.shown[r], !third || c.level == 3);
      if (!grading.shown[r]) continue;
      for (int k = 0; k < kProblems; ++k) EXPECT_EQ(Shown(sheet, row, k), c.rows[r]);
    }
  }
}

// --- the marks ---

struct MarkCase {
  const char* what;
  int level;
  Boxes boxes;
  int points;  // of the one problem
};

TEST(LongDivisionRules, EachRowIsMarkedOnItsOwnAndTheLastRemainderWithTheQuotient) {
  const Problem levelOne = {3, 0, 4, 7};     // 14.1 ÷ 0.3 = 47
  const Problem levelThree = {23, 3, 4, 7};  // 79.81 ÷ 2.3 = 34.7
  const MarkCase cases[] = {
      {"all right", 1, {"47", "12", "21", "21", "0", "", ""}, 25},
      {"quotient 46 loses the last remainder too", 1, {"46", "12", "21", "21", "0", "", ""}, 15},
      {"empty last remainder", 1, {"47", "12", "21", "21", "", "", ""}, 25},
      {"written with a point and blanks", 1, {"47.0", "12", "  21", " 2 1", "   0", "", ""}, 25},
      {"a wrong first remainder", 1, {"47", "12", "20", "21", "0", "", ""}, 20},
      {"the point left out of the quotient", 1, {"4.7", "12", "21", "21", "0", "", ""}, 15},
      {"third rows are not graded", 1, {"47", "12", "21", "21", "0", "x", "9"}, 25},
      {"level 3 all right", 3, {"34.7", "69", "108", "92", "161", "161", "0"}, 25},
      {"level 3 quotient wrong", 3, {"347", "69", "108", "92", "161", "161", "0"}, 15},
      {"level 3 only the quotient", 3, {"34.7", "", "", "", "", "", "x"}, 10},
  };
  for (const MarkCase& c : cases) {
    SCOPED_TRACE(c.what);
    LongDivisionSheet sheet = DrawSheet(c.level, Four(c.level == 1 ? levelOne : levelThree));
    DivisionBoxes boxes{};
    boxes[2] = c.boxes;  // problem 2; the other three are left empty and score nothing
    EXPECT_EQ(GradeLongDivision(c.level, boxes, sheet).points, c.points);
  }
}

TEST(LongDivisionRules, AnUntouchedSheetScoresNothing) {
  LongDivisionSheet sheet =
      DrawSheet(2, {{{11, 0, 1, 1}, {99, 0, 9, 9}, {5, 0, 2, 3}, {40, 0, 8, 1}}});
  EXPECT_EQ(GradeLongDivision(2, DivisionBoxes{}, sheet).points, 0);
}

// --- single precision ---

TEST(LongDivisionRules, ACutFirstRemainderIsShownOneTooLowAndTheTrueOneRefused) {
  // 2.3 ÷ 0.2 = 11.5: D × 10 − 20 is stored as 2.9999995 and cut to 2.
  LongDivisionSheet sheet = DrawSheet(3, Four({2, 1, 1, 5}));
  EXPECT_EQ(NumberText(sheet.Dividends[0]), "2.3");
  // The true rows of 23 ÷ 2 as the pupil writes them.
  const LongDivisionGrading grading =
      GradeLongDivision(3, Everywhere({"11.5", "2", "3", "2", "10", "10", "0"}), sheet);
  EXPECT_EQ(Shown(sheet, Row::FirstRemainder), "2");
  EXPECT_FALSE(grading.right[0][static_cast<std::size_t>(Row::FirstRemainder)]);
  // 10 × D, just below 23, is cut to 22 unrounded, so H is about 10 and the second and third
  // remainders come out right after all.
  EXPECT_EQ(Shown(sheet, Row::SecondRemainder), "10");
  EXPECT_EQ(Shown(sheet, Row::ThirdRemainder), "0");
  EXPECT_EQ(Shown(sheet, Row::Quotient), "11.5");
  EXPECT_EQ(grading.points, 4 * 22);
}

TEST(LongDivisionRules, LevelOneKeepsThePlainSecondDifferenceAndLevelTwoRoundsIt) {
  // Hand-made sheets whose first remainder is a large one-decimal number just above the second
  // product, so that the plain difference of the two singles shows its long digit string.
  struct Case {
    int level;
    float dividend;
    const char* secondRemainder;
  };
  const Case cases[] = {
      {1, 188.13f, "0.2999878"},  // R1 = 1881.3 − 990 = 891.3, P2 = 891
      {2, 18.813f, "0.3"},        // R1 = 1881.3 − 990 = 891.3, P2 = 891
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    LongDivisionSheet sheet;
    sheet.Divisors.fill(9.9f);
    sheet.Dividends.fill(c.dividend);
    sheet.QuotientTensDigits.fill(1);
    sheet.QuotientOnesDigits.fill(9);
    GradeLongDivision(c.level, DivisionBoxes{}, sheet);
    EXPECT_EQ(Shown(sheet, Row::FirstProduct), "99");
    EXPECT_EQ(Shown(sheet, Row::FirstRemainder), "891.3");
    EXPECT_EQ(Shown(sheet, Row::SecondProduct), "891");
    EXPECT_EQ(Shown(sheet, Row::SecondRemainder), c.secondRemainder);
  }
}

// The true rows of a drawn problem, worked in whole numbers, as the pupil writes them.
Boxes TrueRows(int level, const Problem& p) {
  const long long q = (level == 3 ? 100 * p.h : 0) + 10 * p.t + p.o;
  const long long d = p.divisorTenths;
  const long long n = q * d;  // the shifted dividend without its point
  if (level < 3) {
    const long long p1 = p.t * d, r1 = n - 10 * p1, p2 = p.o * d;
    return {Decimal(q, level - 1),
            Decimal(p1, 0),
            Decimal(r1, 0),
            Decimal(p2, 0),
            Decimal(r1 - p2, 0),
            "",
            ""};
  }
  const long long p1 = p.h * d, r1 = n / 10 - 10 * p1, p2 = p.t * d;
  const long long r2 = (r1 - p2) * 10 + n % 10, p3 = p.o * d;
  return {Decimal(q, 1),  Decimal(p1, 0), Decimal(r1, 0),     Decimal(p2, 0),
          Decimal(r2, 0), Decimal(p3, 0), Decimal(r2 - p3, 0)};
}

// Every problem every level can draw: the dividend shows the exact product, and the true rows
// score full marks, except at level 3 where the dividend's hundredths digit is 0. There the cut
// first remainder may come out one too low (and the second and third are right), or, where the
// stored D × 10 − P1 × 10 rounded up to the whole number, the second remainder ten too high and
// the third 10. No remainder shown is ever negative.
TEST(LongDivisionRules, EveryDrawableProblemShowsAndAcceptsItsTrueRows) {
  for (int level = 1; level <= 3; ++level) {
    std::vector<Problem> all;
    for (int d = 1; d <= (level == 1 ? 9 : 99); ++d)
      for (int h = 1; h <= (level == 3 ? 4 : 1); ++h)
        for (int t = 1; t <= 9; ++t)
          for (int o = 1; o <= 9; ++o) all.push_back({d, level == 3 ? h : 0, t, o});
    int firstTooLow = 0, lastTooHigh = 0, pointsLost = 0;
    for (std::size_t first = 0; first < all.size(); first += kProblems) {
      std::array<Problem, kProblems> four;
      for (std::size_t k = 0; k < kProblems; ++k) four[k] = all[(first + k) % all.size()];
      LongDivisionSheet sheet = DrawSheet(level, four);
      DivisionBoxes boxes;
      for (std::size_t k = 0; k < kProblems; ++k) boxes[k] = TrueRows(level, four[k]);
      const LongDivisionGrading grading = GradeLongDivision(level, boxes, sheet);
      pointsLost += 100 - grading.points;

      for (std::size_t k = 0; k < kProblems; ++k) {
        const Problem& p = four[k];
        const long long q = (level == 3 ? 100 * p.h : 0) + 10 * p.t + p.o;
        const long long n = q * p.divisorTenths;
        SCOPED_TRACE(::testing::Message() << "level " << level << ": " << p.divisorTenths
                                          << " tenths, quotient digits " << q);
        ASSERT_EQ(NumberText(sheet.Dividends[k]), Decimal(n, level == 1 ? 1 : 2));
        for (Row row : {Row::FirstRemainder, Row::SecondRemainder, Row::ThirdRemainder})
          ASSERT_GE(sheet.Correct(row)[k], 0.0f);
        int marks = 0;
        for (bool right : grading.right[k]) marks += right ? 1 : 0;
        const bool allRight = marks == (level == 3 ? 7 : 5);
        if (level < 3 || n % 10 != 0) {
          ASSERT_TRUE(allRight);
        } else if (!allRight) {
          const int at = static_cast<int>(k);
          const long long r1 = std::stoll(boxes[k][2]), r2 = std::stoll(boxes[k][4]);
          if (Shown(sheet, Row::FirstRemainder, at) == Decimal(r1 - 1, 0)) {
            ++firstTooLow;
            ASSERT_EQ(Shown(sheet, Row::SecondRemainder, at), Decimal(r2, 0));
            ASSERT_EQ(Shown(sheet, Row::ThirdRemainder, at), "0");
            ASSERT_EQ(marks, 6);
          } else {
            ++lastTooHigh;
            ASSERT_EQ(Shown(sheet, Row::FirstRemainder, at), Decimal(r1, 0));
            ASSERT_EQ(Shown(sheet, Row::SecondRemainder, at), Decimal(r2 + 10, 0));
            ASSERT_EQ(Shown(sheet, Row::ThirdRemainder, at), "10");
            ASSERT_EQ(marks, 5);
          }
        }
      }
    }
    if (level == 3) {
      // Of the 32 076 problems.
      EXPECT_EQ(all.size(), 32076u);
      EXPECT_EQ(firstTooLow, 1971);
      EXPECT_EQ(lastTooHigh, 301);
      EXPECT_EQ(pointsLost, 7719);
    }
  }
}

// --- the level read again, and sheets never drawn ---

TEST(LongDivisionRules, LevelsOneAndTwoKeepTheHundredsDigitsOfTheLastLevelThreeStart) {
  LongDivisionSheet sheet =
      DrawSheet(3, {{{10, 1, 1, 1}, {10, 2, 1, 1}, {10, 3, 1, 1}, {10, 4, 1, 1}}});
  const LongDivisionSheet::Values hundreds = sheet.QuotientHundredsDigits;
  EXPECT_EQ(hundreds, (LongDivisionSheet::Values{1, 2, 3, 4}));

  platform::ScriptRandom(Script(1, Four({5, 0, 2, 2})));
  DrawLongDivision(1, sheet);
  platform::ClearRandomScript();
  EXPECT_EQ(sheet.QuotientHundredsDigits, hundreds);

  // The level-1 sheet (divisor 0.5) graded under level 3: its first product is h × 5.
  GradeLongDivision(3, DivisionBoxes{}, sheet);
  for (int k = 0; k < kProblems; ++k) {
    EXPECT_EQ(Shown(sheet, Row::FirstProduct, k), Decimal(5 * (k + 1), 0));
  }
}

TEST(LongDivisionRules, ASheetNeverDrawnGradesEmptyBoxesAsRightWithAQuotientOfZero) {
  for (int level = 1; level <= 3; ++level) {
    SCOPED_TRACE(level);
    LongDivisionSheet sheet;
    const LongDivisionGrading grading = GradeLongDivision(level, DivisionBoxes{}, sheet);
    EXPECT_EQ(grading.points, 100);
    for (Row row : kAllDivisionRows)
      for (int k = 0; k < kProblems; ++k) EXPECT_EQ(Shown(sheet, row, k), "0");
  }
}

TEST(LongDivisionRules, GradingStoresWhatThePupilWroteAsSingles) {
  LongDivisionSheet sheet;
  DivisionBoxes boxes{};
  boxes[1] = {"4.7", "1 2", "21cm", "abc", "", "0.1", "-3"};
  GradeLongDivision(1, boxes, sheet);
  EXPECT_EQ(sheet.PupilQuotients[1], 4.7f);
  EXPECT_EQ(sheet.PupilFirstProducts[1], 12.0f);
  EXPECT_EQ(sheet.PupilFirstRemainders[1], 21.0f);
  EXPECT_EQ(sheet.PupilSecondProducts[1], 0.0f);
  EXPECT_EQ(sheet.PupilThirdProducts[1], 0.1f);  // the third rows are read at every level
  EXPECT_EQ(sheet.PupilThirdRemainders[1], -3.0f);
}

}  // namespace
}  // namespace drills
