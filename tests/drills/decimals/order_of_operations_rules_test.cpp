// The order-of-operations drill's rules: the rows each level draws, the values single precision
// leaves in them, and grading.
#include "drills/decimals/order_of_operations_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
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

constexpr int kRows = OrderOfOperationsSheet::kRows;

// One draw of a row: the whole number v wanted from DrawWhole(n, k).
struct Pick {
  int v, n, k;
};
using RowPicks = std::array<Pick, 3>;  // a row's three draws, in the order the row draws them

// A whole sheet's script: the rows given, every other row at the bottom of its ranges.
std::vector<float> Script(const std::map<int, RowPicks>& rows) {
  std::vector<float> script(3 * kRows, 0.0f);
  for (const auto& [row, picks] : rows)
    for (std::size_t j = 0; j < 3; ++j)
      script[static_cast<std::size_t>(3 * row) + j] = DrawValue(picks[j].v, picks[j].n, picks[j].k);
  script.push_back(kSentinel);
  return script;
}

OrderOfOperationsSheet DrawSheet(int level, const std::vector<float>& script) {
  platform::ScriptRandom(script);
  OrderOfOperationsSheet sheet;
  DrawOrderOfOperations(level, sheet);
  EXPECT_EQ(platform::ScriptedRandomLeft(), 1u) << "draws taken";
  platform::ClearRandomScript();
  return sheet;
}

bool Right(const OrderOfOperationsSheet& sheet, int row, const std::string& typed) {
  OrderOfOperationsBoxes boxes;
  boxes[static_cast<std::size_t>(row)] = typed;
  return GradeOrderOfOperations(boxes, sheet).right[static_cast<std::size_t>(row)];
}

// --- single precision in the shown and correct values ---

struct RowCase {
  const char* what;
  int level;
  int row;
  RowPicks picks;
  const char* a;
  const char* b;
  const char* c;
  const char* red;
  std::vector<std::pair<const char*, bool>> typed;  // an answer and whether it is right
};

TEST(OrderOfOperationsRules, RowsShowAndJudgeTheirStoredSingles) {
  // clang-format off
  const RowCase cases[] = {
      // Row 4, (A + B) ÷ C, draws C, k, B.
      {"negative A", 2, 4, {{{1, 9, 1}, {21, 19, 21}, {13, 19, 1}}}, "-10.9", "13", "0.1", "21",
       {{"21", false}, {"21.000004", true}}},
      {"A = 0", 2, 4, {{{5, 9, 1}, {22, 19, 21}, {11, 19, 1}}}, "0", "11", "0.5", "22",
       {{"22", true}}},
      {"tiny A, level 2", 2, 4, {{{6, 9, 1}, {25, 19, 21}, {15, 19, 1}}}, "9.536743E-07", "15",
       "0.6", "25", {{"25", true}}},
      {"tiny A, level 3, 0.3 and 50", 3, 4, {{{3, 9, 1}, {50, 49, 41}, {15, 39, 1}}},
       "9.536743E-07", "15", "0.3", "50", {}},
      {"tiny A, level 3, 0.6 and 45", 3, 4, {{{6, 9, 1}, {45, 49, 41}, {27, 39, 1}}},
       "1.907349E-06", "27", "0.6", "45", {}},
      {"tiny A, level 3, 0.6 and 50", 3, 4, {{{6, 9, 1}, {50, 49, 41}, {30, 39, 1}}},
       "1.907349E-06", "30", "0.6", "50", {}},
      {"T − B half-way between two singles", 1, 4, {{{1, 9, 1}, {12, 9, 11}, {4, 9, 1}}},
       "0.8000001", "0.4", "0.1", "12", {{"12", false}}},
      // Row 0, A + B − C; row 3, A − B + C; row 1, A + B × C: draws A, B, C.
      {"row 0 stored above 0.9", 1, 0, {{{11, 9, 11}, {1, 9, 1}, {3, 9, 1}}}, "1.1", "0.1", "0.3",
       "0.9", {{"0.9", false}, {".90", false}}},
      {"row 3 stored below 1.6", 1, 3, {{{15, 9, 15}, {6, 9, 1}, {7, 9, 1}}}, "1.5", "0.6", "0.7",
       "1.6", {{"1.6", false}}},
      {"row 1 stored as 13.1", 1, 1, {{{11, 9, 11}, {3, 9, 1}, {7, 9, 1}}}, "11", "3", "0.7",
       "13.1", {{"13.1", true}, {"13.10", true}, {"13", false}, {" ", false}, {"", false}}},
      // Row 2, A × B ÷ C: draws C, k, A.
      {"row 2 stored as 62.999996", 1, 2, {{{1, 9, 1}, {7, 9, 1}, {9, 9, 1}}}, "9", "0.7", "0.1",
       "63", {{"63", false}}},
      // Row 8, A − B ÷ C: draws C, k, m.
      {"row 8 stored as 1.9999999", 1, 8, {{{1, 9, 1}, {1, 9, 1}, {2, 9, 1}}}, "2.1", "0.01",
       "0.1", "2", {{"2", false}}},
      {"row 8 shown as 0.9999999", 2, 8, {{{1, 19, 1}, {3, 19, 1}, {1, 19, 1}}}, "4", "0.3", "0.1",
       "0.9999999", {{"1", false}, {"0.9999999", false}, {"0.99999994", true}}},
      // At level 3 the drawn tenths m enter A unstored; stored first, m = 4.2 would make the
      // correct value the single nearest 4.2.
      {"row 8 level 3, m unstored", 3, 8, {{{1, 39, 1}, {3, 29, 1}, {42, 49, 11}}}, "7.2", "0.3",
       "0.1", "4.2", {{"4.2", false}, {"4.2000003", true}}},
      {"row 8 level 3, same either way", 3, 8, {{{7, 39, 1}, {3, 29, 1}, {13, 49, 11}}}, "4.3",
       "2.1", "0.7", "1.3", {}},
      // Row 7, A ÷ (B − C): draws B, C, k; row 5, A ÷ B − C: draws S, B, C.
      {"row 7 long A", 1, 7, {{{15, 19, 15}, {6, 9, 1}, {9, 9, 1}}}, "8.099999", "1.5", "0.6",
       "9", {{"9", true}}},
      {"row 5 long A", 1, 5, {{{3, 9, 1}, {9, 9, 1}, {8, 9, 1}}}, "9.900001", "9", "0.8", "0.3",
       {{"0.3", true}}},
  };
  // clang-format on
  for (const RowCase& c : cases) {
    SCOPED_TRACE(c.what);
    const OrderOfOperationsSheet sheet = DrawSheet(c.level, Script({{c.row, c.picks}}));
    const auto i = static_cast<std::size_t>(c.row);
    EXPECT_EQ(NumberText(sheet.FirstOperands[i]), c.a);
    EXPECT_EQ(NumberText(sheet.SecondOperands[i]), c.b);
    EXPECT_EQ(NumberText(sheet.ThirdOperands[i]), c.c);
    EXPECT_EQ(NumberText(sheet.CorrectAnswers[i]), c.red);
    for (const auto& [typed, right] : c.typed)
      EXPECT_EQ(Right(sheet, c.row, typed), right) << typed;
  }
}

// --- grading ---

TEST(OrderOfOperationsRules, EachRightRowScoresTenAndAnEmptyBoxNothing) {
  const OrderOfOperationsSheet never;  // before any start every value is 0
  OrderOfOperationsBoxes boxes;
  boxes.fill("0");
  boxes[2] = "";
  boxes[7] = "0.0\r\n1";  // a line break ends the number
  boxes[9] = "-0";
  EXPECT_EQ(GradeOrderOfOperations(boxes, never).points, 90);
  EXPECT_EQ(GradeOrderOfOperations(OrderOfOperationsBoxes{}, never).points, 0);
  for (float correct : never.CorrectAnswers) EXPECT_EQ(NumberText(correct), "0");
}

// --- every sheet the levels can draw ---

// Each row's three draws in draw order, per level: DrawWhole(n, k), divided by 10 for tenths.
struct Range {
  int n, k;
  bool tenths;
};
using LevelRanges = std::array<std::array<Range, 3>, kRows>;
constexpr Range W(int n, int k) { return {n, k, false}; }
constexpr Range T(int n, int k) { return {n, k, true}; }

// clang-format off
const LevelRanges kRanges[3] = {
    {{{T(9, 11),  T(9, 1),   T(9, 1)},     // 0  A, B, C
      {W(9, 11),  W(9, 1),   T(9, 1)},     // 1  A, B, C
      {T(9, 1),   W(9, 1),   W(9, 1)},     // 2  C, k, A
      {T(9, 15),  T(9, 1),   T(9, 1)},     // 3  A, B, C
      {T(9, 1),   W(9, 11),  T(9, 1)},     // 4  C, k, B
      {T(9, 1),   W(9, 1),   T(9, 1)},     // 5  S, B, C
      {W(9, 1),   W(5, 1),   W(9, 1)},     // 6  A, k, C
      {T(19, 15), T(9, 1),   W(9, 1)},     // 7  B, C, k
      {T(9, 1),   W(9, 1),   W(9, 1)},     // 8  C, k, m
      {T(9, 1),   W(9, 1),   W(9, 1)}}},   // 9  B, k, C
    {{{T(19, 21), T(19, 1),  T(19, 1)},
      {T(19, 21), W(19, 1),  T(19, 1)},
      {T(9, 1),   W(19, 1),  W(9, 1)},
      {T(29, 21), T(19, 1),  T(19, 1)},
      {T(9, 1),   W(19, 21), W(19, 1)},
      {T(19, 1),  W(9, 1),   T(9, 1)},
      {T(19, 1),  W(9, 1),   W(9, 1)},
      {T(39, 23), T(19, 1),  W(9, 1)},
      {T(19, 1),  W(19, 1),  W(19, 1)},
      {T(19, 1),  W(9, 1),   W(39, 1)}}},
    {{{T(39, 21), W(29, 1),  T(19, 1)},
      {T(39, 21), W(29, 1),  T(19, 1)},
      {T(9, 1),   W(29, 1),  W(29, 1)},
      {T(49, 21), T(19, 1),  T(19, 1)},
      {T(9, 1),   W(49, 41), W(39, 1)},
      {T(19, 1),  T(19, 1),  T(19, 1)},
      {T(49, 1),  W(9, 1),   T(9, 1)},
      {T(59, 43), T(39, 1),  W(9, 1)},
      {T(39, 1),  W(29, 1),  T(49, 11)},
      {T(49, 1),  W(9, 1),   T(49, 1)}}},
};
// clang-format on

// What a row's three draws give in exact arithmetic: A, B, C and the correct value.
struct Exact {
  double a, b, c, correct;
};

Exact ExactRow(int level, int row, double p, double q, double r) {
  switch (row) {
    case 0:  // A, B, C: A + B − C
      return {p, q, r, p + q - r};
    case 1:  // A + B × C
      return {p, q, r, p + q * r};
    case 2:  // C, k, A; B = C × k: A × B ÷ C = A × k
      return {r, p * q, p, r * q};
    case 3:  // A − B + C
      return {p, q, r, p - q + r};
    case 4:  // C, k, B; A = C × k − B: (A + B) ÷ C = k
      return {p * q - r, r, p, q};
    case 5:  // S, B, C; A = (S + C) × B: S
      return {(p + r) * q, q, r, p};
    case 6:  // A, k, C; S = A × k, B = S ÷ A + C: S
      return {p, q + r, r, p * q};
    case 7:  // B, C, k; A = (B − C) × k: k
      return {(p - q) * r, p, q, r};
    case 8: {  // C, k, m; B = C × k (level 1: ÷ 10), A = B ÷ C + m: m
      const double b = p * q / (level == 1 ? 10 : 1);
      return {b / p + r, b, p, r};
    }
    default:  // B, k, C; A = B × k: k + C
      return {q * p, p, r, q + r};
  }
}

// Each drawn quantity is what its pick gives at both ends of its range: B = pick + 1 from 1 to
// 29, say, and not from 1 to 30; and the computed operands and correct values follow from them.
TEST(OrderOfOperationsRules, EveryRowDrawsBothEndsOfItsRanges) {
  for (int level = 1; level <= 3; ++level) {
    for (const bool top : {false, true}) {
      std::vector<float> script;
      std::array<std::array<double, 3>, kRows> drawn{};
      for (std::size_t row = 0; row < kRows; ++row) {
        for (std::size_t j = 0; j < 3; ++j) {
          const Range& r = kRanges[level - 1][row][j];
          const int v = top ? r.k + r.n - 1 : r.k;
          script.push_back(DrawValue(v, r.n, r.k));
          drawn[row][j] = r.tenths ? v / 10.0 : v;
        }
      }
      script.push_back(kSentinel);
      const OrderOfOperationsSheet sheet = DrawSheet(level, script);
      for (std::size_t row = 0; row < kRows; ++row) {
        SCOPED_TRACE(::testing::Message()
                     << "level " << level << (top ? " top" : " bottom") << ", row " << row);
        const auto& [p, q, r] = drawn[row];
        const Exact x = ExactRow(level, static_cast<int>(row), p, q, r);
        // Within what single precision leaves; a pick one off moves a value by 0.01 at least.
        EXPECT_NEAR(sheet.FirstOperands[row], x.a, 1e-3);
        EXPECT_NEAR(sheet.SecondOperands[row], x.b, 1e-3);
        EXPECT_NEAR(sheet.ThirdOperands[row], x.c, 1e-3);
        EXPECT_NEAR(sheet.CorrectAnswers[row], x.correct, 1e-3);
      }
    }
  }
}

// Each row's three draws as offsets v − k from the bottom of their ranges.
using Picked = std::array<std::array<int, 3>, kRows>;

// Every combination of draws of every row, each row cycling through its own combinations.
template <typename Check>
void ForEverySheet(int level, Check check) {
  const auto& ranges = kRanges[level - 1];
  int sheets = 0;
  for (const auto& r : ranges) sheets = std::max(sheets, r[0].n * r[1].n * r[2].n);
  for (int s = 0; s < sheets; ++s) {
    std::vector<float> script;
    Picked picked{};
    for (std::size_t row = 0; row < kRows; ++row) {
      const auto& r = ranges[row];
      int combination = s % (r[0].n * r[1].n * r[2].n);
      for (std::size_t j = 0; j < 3; ++j) {
        picked[row][j] = combination % r[j].n;
        combination /= r[j].n;
        script.push_back(static_cast<float>((picked[row][j] + 0.5) / r[j].n));
      }
    }
    script.push_back(kSentinel);
    check(DrawSheet(level, script), picked);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

// No value on any sheet overflows, exceeds 841 (row 2 at level 3) or falls below 0.0001 other
// than 0, except the tiny A of row 4 in the four draws where T comes out just above B.
TEST(OrderOfOperationsRules, EverySheetKeepsItsValuesInRange) {
  for (int level = 1; level <= 3; ++level) {
    ForEverySheet(level, [level](const OrderOfOperationsSheet& sheet, const Picked& picked) {
      // C, k and B of row 4: (0.6, 25, 15) at level 2; (0.3, 50, 15), (0.6, 45, 27) and
      // (0.6, 50, 30) at level 3.
      using Row4 = std::array<int, 3>;
      const Row4 row4 = {picked[4][0] + 1, picked[4][1] + (level == 2 ? 21 : 41), picked[4][2] + 1};
      const bool tinyA = (level == 2 && row4 == Row4{6, 25, 15}) ||
                         (level == 3 && (row4 == Row4{3, 50, 15} || row4 == Row4{6, 45, 27} ||
                                         row4 == Row4{6, 50, 30}));
      for (std::size_t row = 0; row < kRows; ++row) {
        const float values[] = {sheet.FirstOperands[row], sheet.SecondOperands[row],
                                sheet.ThirdOperands[row], sheet.CorrectAnswers[row]};
        for (std::size_t v = 0; v < 4; ++v) {
          const float x = std::fabs(values[v]);
          // 841 = 29 × 29, within single precision.
          const bool inRange = std::isfinite(x) && x <= 841.001f &&
                               (x == 0 || x >= 0.0001f || (tinyA && row == 4 && v == 0));
          ASSERT_TRUE(inRange) << "level " << level << " row " << row << " value "
                               << NumberText(values[v]);
        }
      }
    });
  }
}

// At level 1, rows 1, 5 and 6 accept every right answer, written as the exact decimal.
TEST(OrderOfOperationsRules, LevelOneRowsOneFiveAndSixAcceptEveryRightDecimal) {
  ForEverySheet(1, [](const OrderOfOperationsSheet& sheet, const Picked& picked) {
    OrderOfOperationsBoxes boxes;
    const auto& one = picked[1];  // A 11..19, B 1..9, C tenths 1..9: A + B × C
    boxes[1] = Decimal(10 * (one[0] + 11) + (one[1] + 1) * (one[2] + 1), 1);
    boxes[5] = Decimal(picked[5][0] + 1, 1);                         // S tenths 1..9
    boxes[6] = Decimal((picked[6][0] + 1) * (picked[6][1] + 1), 0);  // A 1..9 × k 1..5
    const OrderOfOperationsGrading grading = GradeOrderOfOperations(boxes, sheet);
    ASSERT_TRUE(grading.right[1] && grading.right[5] && grading.right[6])
        << boxes[1] << " " << boxes[5] << " " << boxes[6];
    ASSERT_EQ(grading.points, 30);
  });
}

}  // namespace
}  // namespace drills
