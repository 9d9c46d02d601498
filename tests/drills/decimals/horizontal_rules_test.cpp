// The horizontal multiplication and division drill's rules: the draws of each operation and
// level, and grading under the operation selected at grading.
#include "drills/decimals/horizontal_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "drills/common/numbers.h"
#include "platform/random.h"
#include "tests/drills/decimals/decimal_rules_support.h"

namespace drills {
namespace {

using decimal_rules_test::Decimal;
using decimal_rules_test::DrawValue;
using decimal_rules_test::kSentinel;

// Feeds the generator chosen whole numbers, draws a sheet from them, grades typed boxes and
// compares points, verdicts and stored answers with values worked out in whole numbers. Script
// lays the values out in the order the drill takes them, DrawSheet plays them and checks how many
// were used, and GradeHorizontal then works on the sheet. Grading also writes the sheet's correct
// answers, so a test has to grade before it reads them. Operands and answers are mostly compared
// as text, which hides the rounding error of singles.
constexpr int kProblems = HorizontalSheet::kProblems;

// How a level draws DrawWhole(n, k) of the first operand (or the quotient) and of the second;
// places: the drawn whole number ÷ 10^places.
struct Ranges {
  // N is how many values can come up and K the smallest, so the whole numbers run from K to K + N
  // - 1.
  int firstN, firstK, firstPlaces;
  int secondN, secondK, secondPlaces;
};
const Ranges kMultiplication[3] = {
    {9, 1, 0, 9, 1, 1}, {299, 1, 2, 9, 1, 1}, {599, 401, 1, 9, 1, 2}};
// The first triple is the quotient, not the dividend. At level 3 quotients run from 0.1 to 0.9 and
// divisors from 0.1 to 39.8.
const Ranges kDivision[3] = {{9, 1, 0, 9, 1, 1}, {9, 1, 1, 99, 1, 1}, {9, 1, 1, 398, 1, 1}};

// The level counts from 1 to 3 and is not checked; any other value would index outside the tables.
const Ranges& RangesOf(Operation op, int level) {
  return (op == Operation::Multiply ? kMultiplication : kDivision)[level - 1];
}

// The draws giving these whole numbers (each list repeated over the twenty problems):
// multiplication draws every first operand, then every second; division every divisor, then
// every quotient.
std::vector<float> Script(Operation op, int level, const std::vector<int>& firsts,
                          const std::vector<int>& seconds) {
  const Ranges& r = RangesOf(op, level);
  std::vector<float> script;
  // A list shorter than the sheet is repeated from its start, so one value sets all the problems
  // alike. An empty list would divide by zero in the index.
  auto add = [&](const std::vector<int>& values, int n, int k) {
    for (std::size_t i = 0; i < kProblems; ++i)
      script.push_back(DrawValue(values[i % values.size()], n, k));
  };
  // The order matters because the script is a plain sequence: swapped halves would hand divisors
  // to the quotients, with other N and K.
  if (op == Operation::Multiply) {
    add(firsts, r.firstN, r.firstK);
    add(seconds, r.secondN, r.secondK);
  } else {
    add(seconds, r.secondN, r.secondK);
    add(firsts, r.firstN, r.firstK);
  }
  script.push_back(kSentinel);
  return script;
}

HorizontalSheet DrawSheet(Operation op, int level, const std::vector<int>& firsts,
                          const std::vector<int>& seconds) {
  platform::ScriptRandom(Script(op, level, firsts, seconds));
  HorizontalSheet sheet;
  DrawHorizontal(op, level, sheet);
  // Exactly the sentinel must remain: none left means a draw too many, more than one means too
  // few. It is an EXPECT because the ASSERT forms return without a value and cannot stand in a
  // function that returns a sheet.
  EXPECT_EQ(platform::ScriptedRandomLeft(), 1u) << "draws taken";
  // Drops the sentinel so that it cannot feed a later draw.
  platform::ClearRandomScript();
  return sheet;
}

HorizontalBoxes Everywhere(const std::string& text) {
  HorizontalBoxes boxes;
  boxes.fill(text);
  return boxes;
}

// --- the draws ---

TEST(HorizontalRules, DivisionDrawsTheDivisorsFirstAndBuildsEachDividendFromItsQuotient) {
  // Problem i: divisor 39.8 − i / 10, quotient (i % 9 + 1) / 10.
  std::vector<int> quotients, divisors;
  // The divisors all differ and the quotients change from one problem to the next, so a draw that
  // lands in the wrong problem shows up.
  for (int i = 0; i < kProblems; ++i) {
    quotients.push_back(i % 9 + 1);
    divisors.push_back(398 - i);
  }
  HorizontalSheet sheet = DrawSheet(Operation::Divide, 3, quotients, divisors);
  HorizontalBoxes boxes;
  for (int i = 0; i < kProblems; ++i) boxes[static_cast<std::size_t>(i)] = Decimal(i % 9 + 1, 1);
  // Has to come before the loop below, which reads the correct answers that this call fills in.
  EXPECT_EQ(GradeHorizontal(Operation::Divide, boxes, sheet).points, 100);
  for (int i = 0; i < kProblems; ++i) {
    const auto u = static_cast<std::size_t>(i);
    EXPECT_EQ(NumberText(sheet.SecondOperands[u]), Decimal(398 - i, 1));
    // The dividend is the exact product, to two decimals: 39.8 × 0.1 = 3.98, 39.7 × 0.2 = 7.94.
    EXPECT_EQ(NumberText(sheet.FirstOperands[u]), Decimal((398 - i) * (i % 9 + 1), 2));
    EXPECT_EQ(NumberText(sheet.CorrectAnswers[u]), Decimal(i % 9 + 1, 1));
  }
}

TEST(HorizontalRules, MultiplicationDrawsEveryFirstOperandBeforeTheSecondOnes) {
  std::vector<int> firsts, seconds;
  for (int i = 0; i < kProblems; ++i) {
    // The last value is 401 + 29 × 19 = 952, still inside the level's 401 to 999.
    firsts.push_back(401 + 29 * i);
    seconds.push_back(i % 9 + 1);
  }
  HorizontalSheet sheet = DrawSheet(Operation::Multiply, 3, firsts, seconds);
  for (int i = 0; i < kProblems; ++i) {
    const auto u = static_cast<std::size_t>(i);
    EXPECT_EQ(NumberText(sheet.FirstOperands[u]), Decimal(401 + 29 * i, 1));
    EXPECT_EQ(NumberText(sheet.SecondOperands[u]), Decimal(i % 9 + 1, 2));
    EXPECT_EQ(sheet.CorrectAnswers[u], 0.0f);  // worked out by grading only
  }
}

TEST(HorizontalRules, AStartForgetsTheLastSheet) {
  HorizontalSheet sheet = DrawSheet(Operation::Multiply, 1, {5}, {5});
  GradeHorizontal(Operation::Multiply, HorizontalBoxes{}, sheet);
  // Makes sure there is an old answer to forget, 5 × 0.5; without it the zero at the end would
  // prove nothing.
  ASSERT_EQ(NumberText(sheet.CorrectAnswers[0]), "2.5");
  // Scripted by hand because DrawSheet starts from a fresh sheet, and this test needs the used
  // one.
  platform::ScriptRandom(Script(Operation::Divide, 2, {1}, {1}));
  DrawHorizontal(Operation::Divide, 2, sheet);
  platform::ClearRandomScript();
  EXPECT_EQ(sheet.CorrectAnswers[0], 0.0f);
}

// --- grading ---

struct GradeCase {
  const char* what;
  Operation drawnAs;
  int level;
  // For a division the first number is the quotient and the second the divisor; the dividend
  // follows from both.
  int first, second;  // the whole numbers drawn
  // May differ from the operation drawn, since grading works from the operands on the sheet. A
  // division drawn as 0.9 and 0.8 stores 0.72 and 0.8, and graded as multiplication it expects
  // 0.576.
  Operation gradedAs;
  // The text of the correct answer. An endless quotient is rounded to three decimals, so 2 ÷ 0.3
  // is 6.667 and a typed 6.666 is wrong.
  const char* red;
  std::vector<std::pair<const char*, bool>> typed;  // answer, right
};

TEST(HorizontalRules, EachProblemIsRightWhenItsNonEmptyBoxMatchesExactly) {
  const GradeCase cases[] = {
      {"40.1 × 0.01",
       Operation::Multiply,
       3,
       401,
       1,
       Operation::Multiply,
       "0.401",
       {{".401", true},
        {"0.4010", true},
        {" 0.401 ", true},
        {"0.401\r\n5", true},
        {"0.4", false},
        {"401", false},
        {"", false},
        {" ", false}}},
      {"99.9 × 0.09",
       Operation::Multiply,
       3,
       999,
       9,
       Operation::Multiply,
       "8.991",
       {{"8.991", true}, {"8.99", false}}},
      {"2.99 × 0.9",
       Operation::Multiply,
       2,
       299,
       9,
       Operation::Multiply,
       "2.691",
       {{"2.691", true}, {"2.69", false}}},
      {"35.82 ÷ 39.8",
       Operation::Divide,
       3,
       9,
       398,
       Operation::Divide,
       "0.9",
       {{"0.9", true}, {".90", true}, {"0.09", false}}},
      {"level 1: 0.9 × 7 ÷ 0.9",
       Operation::Divide,
       1,
       7,
       9,
       Operation::Divide,
       "7",
       {{"7", true}, {"7.0", true}, {"6.3", false}}},
      {"a multiplication graded as division: 2 ÷ 0.3",
       Operation::Multiply,
       1,
       2,
       3,
       Operation::Divide,
       "6.667",
       {{"6.667", true}, {"0.6", false}, {"6.666", false}}},
      {"a division graded as multiplication: 0.72 × 0.8",
       Operation::Divide,
       2,
       9,
       8,
       Operation::Multiply,
       "0.576",
       {{"0.576", true}, {"0.9", false}}},
  };
  for (const GradeCase& c : cases) {
    SCOPED_TRACE(c.what);
    // One value per list makes all the problems the same, so each typed answer can sit in a box of
    // its own on a single sheet.
    HorizontalSheet sheet = DrawSheet(c.drawnAs, c.level, {c.first}, {c.second});
    HorizontalBoxes boxes;
    int expected = 0;
    for (std::size_t i = 0; i < c.typed.size(); ++i) {
      boxes[i] = c.typed[i].first;
      // A right answer is worth 5 points. Boxes past the typed ones stay empty and add nothing.
      if (c.typed[i].second) expected += 5;
    }
    const HorizontalGrading grading = GradeHorizontal(c.gradedAs, boxes, sheet);
    for (std::size_t i = 0; i < c.typed.size(); ++i)
      EXPECT_EQ(grading.right[i], c.typed[i].second) << "'" << c.typed[i].first << "'";
    EXPECT_EQ(grading.points, expected);
    // Checks the whole sheet, because grading works out the answer of an empty box too.
    for (float correct : sheet.CorrectAnswers) EXPECT_EQ(NumberText(correct), c.red);
  }
}

TEST(HorizontalRules, BeforeAnyStartEveryAnswerIsZeroAndOnlyNonEmptyBoxesScore) {
  for (Operation op : {Operation::Multiply, Operation::Divide}) {
    SCOPED_TRACE(op == Operation::Divide ? "division, 0 ÷ 0" : "multiplication");
    // Never drawn, so both operands are zero. A plain 0 ÷ 0 would be NaN, which matches nothing;
    // the expected answer is 0.
    HorizontalSheet sheet;
    EXPECT_EQ(GradeHorizontal(op, HorizontalBoxes{}, sheet).points, 0);
    for (float correct : sheet.CorrectAnswers) EXPECT_EQ(NumberText(correct), "0");
    HorizontalBoxes boxes = Everywhere(" ");
    boxes[3] = "0";
    boxes[4] = "";
    boxes[5] = "1";
    // The blanks read as 0 and are right, as is the typed 0. Only the empty box and the 1 miss,
    // which leaves 18 of 20.
    EXPECT_EQ(GradeHorizontal(op, boxes, sheet).points, 18 * 5);
  }
}

// Every problem each operation and level can draw accepts its exact answer, worked out in whole
// numbers, and refuses a box holding only a blank.
TEST(HorizontalRules, EveryDrawableProblemAcceptsItsExactAnswer) {
  for (Operation op : {Operation::Multiply, Operation::Divide}) {
    for (int level = 1; level <= 3; ++level) {
      const Ranges& r = RangesOf(op, level);
      std::vector<std::pair<int, int>> all;
      for (int a = r.firstK; a < r.firstK + r.firstN; ++a)
        for (int b = r.secondK; b < r.secondK + r.secondN; ++b) all.push_back({a, b});
      // Each sheet takes the next twenty pairs. The last one wraps round to the first pairs: level
      // 3 multiplication has 599 × 9 = 5391 pairs, so its final sheet holds 11 new ones and 9
      // repeats.
      for (std::size_t start = 0; start < all.size(); start += kProblems) {
        std::vector<int> firsts, seconds;
        HorizontalBoxes boxes;
        for (std::size_t i = 0; i < kProblems; ++i) {
          const auto [a, b] = all[(start + i) % all.size()];
          firsts.push_back(a);
          seconds.push_back(b);
          // The product's digits a × b with the places of both; the quotient is a itself.
          boxes[i] = op == Operation::Multiply ? Decimal(a * b, r.firstPlaces + r.secondPlaces)
                                               : Decimal(a, r.firstPlaces);
        }
        HorizontalSheet sheet = DrawSheet(op, level, firsts, seconds);
        const HorizontalGrading grading = GradeHorizontal(op, boxes, sheet);
        SCOPED_TRACE(::testing::Message() << "level " << level << " from " << all[start].first
                                          << ", " << all[start].second);
        // Stops at the first bad sheet instead of reporting thousands.
        ASSERT_EQ(grading.points, 100);
        // Grades the same sheet again, so the second result must not depend on the first. No
        // drawable answer is 0, so a blank, read as 0, can never be right.
        ASSERT_EQ(GradeHorizontal(op, Everywhere(" "), sheet).points, 0);
      }
    }
  }
}

}  // namespace
}  // namespace drills
