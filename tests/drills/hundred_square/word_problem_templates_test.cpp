// The word problems of the word-problem board and the board's rules, without a window: every
// template's numbers, sentence and answer, the answers single precision refuses, and what start,
// posing and grading do to the board's numbers.
#include "drills/hundred_square/word_problem_templates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "drills/common/numbers.h"
#include "drills/hundred_square/word_problem_sheet.h"
#include "platform/random.h"

namespace {

using drills::NumberMaking;
using drills::PosedProblem;
using drills::WordProblemTemplate;
using drills::WordProblemTemplates;

// Marks a number that posing must leave unset. NaN can't clash with a real table value, but it
// compares unequal to everything, itself included, so ExpectNumber has to ask std::isnan before it
// compares anything.
constexpr float kNone = std::numeric_limits<float>::quiet_NaN();  // a number not made
// As a generator value r it drives floor(r * n) to n - 1, its top: with n = 9 the product stays
// just under 9 and gives 8. A value of 1 would give n, one past the range.
constexpr float kTop = 0.99999994f;                               // the largest single below 1

// Looks the cell up with .at, so an index outside the table is rejected instead of read past the
// end; a negative row turns into a huge size_t and is caught too. The result is a reference into
// the table, and callers keep using it while they pose.
const WordProblemTemplate& Template(int row, int column) {
  return WordProblemTemplates()
      .at(static_cast<std::size_t>(row))
      .at(static_cast<std::size_t>(column));
}

// The drawn numbers of a template, in order: (n, k) of each DrawWhole(n, k).
std::vector<NumberMaking> Draws(const WordProblemTemplate& t) {
  // Holds two entries at most, and none for a cell such as (2, 2) whose numbers are both fixed. A
  // number derived from the other one, such as B of (1, 3), is not drawn and so is not listed
  // either.
  std::vector<NumberMaking> draws;
  // A goes before B because the generator script is consumed in that order: entry i here must
  // belong to the i-th scripted value in Pose.
  for (const NumberMaking& m : {t.a, t.b})
    if (m.source == NumberMaking::Source::kDrawn) draws.push_back(m);
  return draws;
}

// Poses cell (row, column) with the generator scripted to draw these whole numbers, in order.
PosedProblem Pose(int row, int column, const std::vector<int>& wholes) {
  // Turns whole numbers into the generator values that produce them, then poses the template as
  // the board would. The tests can therefore speak of "3 and 6" without knowing how the generator
  // is scaled.
  const WordProblemTemplate& t = Template(row, column);
  const std::vector<NumberMaking> draws = Draws(t);
  // EXPECT rather than ASSERT, since a fatal check can't be used in a function that returns a
  // value. Execution goes on after a mismatch, which is why the loop below is bounded by both
  // sizes.
  EXPECT_EQ(draws.size(), wholes.size()) << "(" << row << ", " << column << ")";
  // Inverts k + floor(r * n). The added 0.5 aims at the middle of the stretch of r that yields the
  // wanted number, so rounding to single can't tip it into a neighbour. For A of (2, 4), n = 99
  // and k = 101: the whole number 101 gives r = 0.5 / 99, r * 99 is about 0.5, the floor is 0 and
  // A is 101.
  std::vector<float> script;
  for (std::size_t i = 0; i < draws.size() && i < wholes.size(); ++i)
    script.push_back(static_cast<float>((wholes[i] - draws[i].k + 0.5) / draws[i].n));
  platform::ScriptRandom(script);
  PosedProblem posed = drills::PoseTemplate(t);
  // Nothing may be left over: a remaining value would mean that the template drew fewer numbers
  // than Draws lists, and the whole numbers would no longer stand for A and B.
  EXPECT_EQ(platform::ScriptedRandomLeft(), 0u);
  return posed;
}

// Every pair (or every single value) of whole numbers that a template can draw.
void ForEveryDraw(int row, int column, const std::function<void(int, int)>& visit) {
  // Walks the ranges held in the template itself, so a changed range changes the number of visits.
  // The tests compare that number with a count written in their tables.
  const std::vector<NumberMaking> draws = Draws(Template(row, column));
  // A draw covers n whole numbers starting at k, so the last one is k + n - 1: n = 99 and k = 101
  // end at 199.
  const auto last = [](const NumberMaking& m) { return m.k + m.n - 1; };
  // With a single drawn number the visitor still gets two arguments, and the second is a plain 0
  // that it has to ignore. The return keeps this case away from the check for two draws below.
  if (draws.size() == 1) {
    for (int a = draws[0].k; a <= last(draws[0]); ++a) visit(a, 0);
    return;
  }
  // Protects draws[0] and draws[1] below, and also stops a template that draws nothing. A fatal
  // failure leaves just this function; the caller carries on with whatever it has counted so far.
  ASSERT_EQ(draws.size(), 2u);
  // Visits the full product of both ranges: for (0, 3), 99 values of A by 5 values of B make the
  // 495 draws listed in kRefusals.
  for (int a = draws[0].k; a <= last(draws[0]); ++a)
    for (int b = draws[1].k; b <= last(draws[1]); ++b) visit(a, b);
}

// Adapts the fixed pair from ForEveryDraw to Pose, which wants exactly as many whole numbers as
// the template draws. For a template with one draw b is dropped; passing it on would fail the size
// check in Pose.
PosedProblem PoseDraw(int row, int column, int a, int b) {
  if (Draws(Template(row, column)).size() == 1) return Pose(row, column, {a});
  return Pose(row, column, {a, b});
}

// The decimal value / 10^places as a pupil writes it: no trailing zeros, no bare point.
std::string Decimal(std::int64_t value, int places) {
  // Works on integer digits alone, so no floating-point error can enter the expected text. Zeros
  // are put in front until a digit stands before the point: value 5 with 2 places becomes 005 and
  // then 0.05. The value must not be negative, as a minus sign would be counted as a digit.
  std::string digits = std::to_string(value);
  if (places == 0) return digits;
  while (digits.size() <= static_cast<std::size_t>(places)) digits.insert(0, "0");
  // Splits the digits at the point, then strips zeros from the end. Stripping stops at the point
  // at the latest, so zeros of the whole part survive: 6280 with 2 places gives 62.80 and then
  // 62.8, while 2000 gives 20.00, then 20. with a bare point.
  std::string text = digits.substr(0, digits.size() - static_cast<std::size_t>(places)) + "." +
                     digits.substr(digits.size() - static_cast<std::size_t>(places));
  while (text.back() == '0') text.pop_back();
  // Reached with a bare point when all the decimals were zeros, so that 20. ends up as 20.
  if (text.back() == '.') text.pop_back();
  return text;
}

// --- every template: the range of each number ---

// Both ends of every number's range: the generator's smallest and largest values.
struct RangeCase {
  int row, column;
  // How many generator values posing consumes. It can be smaller than the count of numbers made:
  // (0, 1) draws A alone and has a fixed B of 1000, and (1, 3) draws A alone and makes B as 30.3
  // times A, from 303 to 545.4.
  int draws;
  // The low values belong to draws of 0 and the high ones to draws of kTop. A fixed number has the
  // same value at both ends, and a number that the template doesn't make is kNone at both.
  float lowA, highA, lowB, highB;  // as made, before any crosswise storing
};

// A and B as made, out of what posing stores (row 3, column 7 keeps them crosswise).
std::pair<std::optional<float>, std::optional<float>> Made(int row, int column,
                                                           const PosedProblem& p) {
  // Undoes the swap so that the tables can list A before B for this cell as for the others. Both
  // tables have equal values or equal ranges for A and B here, so they would pass without this
  // line; OneCellKeepsItsNumbersCrosswise is the test that tells the two apart.
  if (row == 3 && column == 7) return {p.secondNumber, p.firstNumber};
  return {p.firstNumber, p.secondNumber};
}

// Compares one stored number with its table entry. The match is exact on purpose: the table
// literals are singles as well, so 0.1f stands for the very value that posing has to store, not
// for something near it.
void ExpectNumber(const std::optional<float>& stored, float expected, const std::string& what) {
  // A number where none is expected is a failure too; otherwise a problem of one number could
  // overwrite SecondNumbers unnoticed.
  if (std::isnan(expected)) {
    EXPECT_FALSE(stored.has_value()) << what;
  } else {
    // Has to be fatal, because the next line dereferences the optional. It leaves this helper
    // only, so the loops that call it still go on to the other cells.
    ASSERT_TRUE(stored.has_value()) << what;
    EXPECT_EQ(*stored, expected) << what;
  }
}

const RangeCase kRanges[] = {
    {0, 0, 2, 1.0f, 9.0f, 10000.0f, 90000.0f}, {0, 1, 1, 1.0f, 9.0f, 1000.0f, 1000.0f},
    {0, 2, 2, 100.0f, 900.0f, 1.0f, 9.0f},     {0, 3, 2, 0.1f, 9.9f, 4.0f, 8.0f},
    {0, 4, 2, 1.0f, 9.0f, 100.0f, 198.0f},     {0, 5, 2, 100.0f, 199.9f, 5.0f, 9.0f},
    {0, 6, 2, 2.0f, 4.8f, 5.0f, 9.8f},         {0, 7, 2, 0.5f, 1.3f, 10.0f, 28.0f},
    {0, 8, 2, 10.0f, 18.0f, 20.0f, 39.8f},     {0, 9, 2, 3000.0f, 4490.0f, 10000.0f, 19000.0f},
    {1, 0, 2, 4.0f, 11.8f, 5.0f, 9.0f},        {1, 1, 2, 1.0f, 9.0f, 1.0f, 9.0f},
    {1, 2, 2, 10.0f, 29.8f, 35.0f, 59.0f},     {1, 3, 1, 10.0f, 18.0f, 303.0f, 545.4f},
    {1, 4, 2, 30.0f, 58.0f, 30.0f, 58.0f},     {1, 5, 1, 5.0f, 9.0f, kNone, kNone},
    {1, 6, 1, 30.0f, 48.0f, 3.3f, 3.3f},       {1, 7, 2, 5.0f, 13.0f, 5.0f, 13.0f},
    {1, 8, 1, 1.0f, 29.0f, kNone, kNone},      {1, 9, 1, 5.0f, 9.0f, kNone, kNone},
    {2, 0, 2, 60.0f, 89.0f, 15.0f, 49.0f},     {2, 1, 2, 3.0f, 4.9f, 3.0f, 4.4f},
    {2, 2, 0, 3.03f, 3.03f, 6.0f, 6.0f},       {2, 3, 1, 25.0f, 50.0f, kNone, kNone},
    {2, 4, 2, 101.0f, 199.0f, 11.0f, 19.0f},   {2, 5, 2, 16.0f, 29.0f, 5.0f, 19.0f},
    {2, 6, 2, 2.0f, 16.0f, 170.0f, 310.0f},    {2, 7, 2, 5.0f, 13.0f, 5.0f, 13.0f},
    {2, 8, 2, 10.0f, 14.0f, 10.0f, 14.0f},     {2, 9, 2, 10.0f, 14.0f, 120.0f, 360.0f},
    {3, 0, 2, 100.0f, 149.0f, 300.0f, 349.0f}, {3, 1, 1, 15.0f, 29.0f, kNone, kNone},
    {3, 2, 1, 2100.0f, 2999.0f, 25.0f, 25.0f}, {3, 3, 2, 3.0f, 27.0f, 15.0f, 19.0f},
    {3, 4, 2, 30.0f, 110.0f, 90.0f, 188.0f},   {3, 5, 2, 3.0f, 11.0f, 100.0f, 399.0f},
    {3, 6, 2, 10.0f, 18.0f, 5.0f, 13.0f},      {3, 7, 2, 5.0f, 9.0f, 5.0f, 9.0f},
    {3, 8, 1, 6.0f, 6.0f, 20.0f, 59.0f},       {3, 9, 2, 5.0f, 9.0f, 7000.0f, 9999.0f},
    {4, 0, 1, 51.0f, 99.0f, kNone, kNone},     {4, 1, 2, 95000.0f, 189990.0f, 3.0f, 5.0f},
    {4, 2, 2, 33.0f, 39.0f, 5.0f, 9.0f},       {4, 3, 1, 2.0f, 36.0f, kNone, kNone},
    {4, 4, 1, 1.0f, 10.0f, kNone, kNone},      {4, 5, 2, 2.0f, 5.0f, 2.0f, 5.0f},
    {4, 6, 0, 90.0f, 90.0f, kNone, kNone},     {4, 7, 2, 15.0f, 74.0f, 15.0f, 74.0f},
    {4, 8, 1, 2.0f, 24.0f, kNone, kNone},      {4, 9, 1, 360.0f, 479.0f, kNone, kNone},
    {5, 0, 2, 15.0f, 109.0f, 15.0f, 109.0f},   {5, 1, 2, 4000.0f, 6000.0f, 50.0f, 69.0f},
    {5, 2, 2, 6.0f, 8.0f, 30.0f, 50.0f},       {5, 3, 2, 60.0f, 68.0f, 45.0f, 50.0f},
    {5, 4, 2, 30.0f, 35.0f, 15.0f, 19.0f},     {5, 5, 2, 1.6f, 1.79f, 90.0f, 98.0f},
    {5, 6, 2, 7.0f, 15.0f, 31.0f, 70.0f},      {5, 7, 2, 15.0f, 39.0f, 15.0f, 39.0f},
    {5, 8, 2, 15.0f, 49.0f, 50.0f, 94.0f},     {5, 9, 2, 100.0f, 148.0f, 0.5f, 0.98f},
    {6, 0, 2, 30.0f, 39.0f, 40.0f, 49.0f},     {6, 1, 2, 2.0f, 4.0f, 35.5f, 43.5f},
    {6, 2, 2, 0.01f, 0.09f, 30.0f, 59.0f},     {6, 3, 2, 55.5f, 80.9f, 0.5f, 0.7f},
    {6, 4, 1, 5.0f, 9.0f, kNone, kNone},       {6, 5, 2, 31.0f, 365.0f, 3.0f, 7.0f},
    {6, 6, 1, 11.0f, 100.0f, kNone, kNone},    {6, 7, 2, 5.0f, 19.0f, 5.0f, 19.0f},
    {6, 8, 2, 40.0f, 60.0f, 30.0f, 40.0f},     {6, 9, 2, 300.0f, 449.0f, 300.0f, 449.0f},
    {7, 0, 2, 2.0f, 5.0f, 1.0f, 5.0f},         {7, 1, 2, 1.0f, 4.0f, 8.0f, 12.0f},
    {7, 2, 2, 8.0f, 10.0f, 3.0f, 5.0f},        {7, 3, 2, 200.0f, 680.0f, 30.0f, 110.0f},
    {7, 4, 2, 1100.0f, 2500.0f, 20.0f, 29.0f}, {7, 5, 2, 1.0f, 2.0f, 46.0f, 69.0f},
    {7, 6, 2, 1100.0f, 2000.0f, 16.0f, 17.0f}, {7, 7, 2, 25.0f, 44.0f, 1.0f, 2.0f},
    {7, 8, 2, 10.0f, 19.0f, 10.0f, 19.0f},     {7, 9, 2, 3.0f, 7.0f, 50.0f, 99.0f},
    {8, 0, 2, 30.0f, 110.0f, 30.0f, 50.0f},    {8, 1, 1, 144000.0f, 214560.0f, kNone, kNone},
    {8, 2, 1, 100.0f, 1200.0f, kNone, kNone},  {8, 3, 2, 1.0f, 5.0f, 6.0f, 11.0f},
    {8, 4, 2, 1.0f, 11.0f, 46.0f, 59.0f},      {8, 5, 2, 3.0f, 5.0f, 1.0f, 4.0f},
    {8, 6, 2, 3.0f, 5.0f, 11.0f, 39.0f},       {8, 7, 2, 3000.0f, 6999.0f, 5000.0f, 24990.0f},
    {8, 8, 1, 200.0f, 400.0f, kNone, kNone},   {8, 9, 2, 10.0f, 29.0f, 13.2f, 26.4f},
    {9, 0, 2, 1.0f, 7.0f, 2.0f, 12.0f},        {9, 1, 2, 50.0f, 79.0f, 100.0f, 119.0f},
    {9, 2, 1, 30.0f, 69.0f, kNone, kNone},     {9, 3, 1, 20.0f, 38.0f, kNone, kNone},
    {9, 4, 2, 16.0f, 31.0f, 1.0f, 4.0f},       {9, 5, 2, 100.0f, 149.0f, 60.0f, 99.0f},
    {9, 6, 2, 2.0f, 9.0f, 5.0f, 9.0f},         {9, 7, 2, 250.0f, 290.0f, 150.0f, 160.0f},
    {9, 8, 1, 40.0f, 44.0f, kNone, kNone},     {9, 9, 1, 4.0f, 6.0f, kNone, kNone},
};

// Poses each listed cell twice, with all its draws at the bottom and then all at the top. Two
// poses are enough because a whole-number draw grows with its generator value, so the ends of the
// range show up at the ends of the generator.
TEST(WordProblemTemplates, EveryNumberSpansItsRange) {
  for (const RangeCase& c : kRanges) {
    const std::string cell = "(" + std::to_string(c.row) + ", " + std::to_string(c.column) + ")";
    const WordProblemTemplate& t = Template(c.row, c.column);
    for (const bool top : {false, true}) {
      // Hands out exactly as many equal values as the table claims; for a cell without draws the
      // script is empty.
      platform::ScriptRandom(
          std::vector<float>(static_cast<std::size_t>(c.draws), top ? kTop : 0.0f));
      const PosedProblem posed = drills::PoseTemplate(t);
      EXPECT_EQ(platform::ScriptedRandomLeft(), 0u) << cell;  // exactly this many draws
      const auto [a, b] = Made(c.row, c.column, posed);
      // Goes through Made first, so that A and B are compared in the order they were made and not
      // in the order they are stored.
      ExpectNumber(a, top ? c.highA : c.lowA, cell + " A");
      ExpectNumber(b, top ? c.highB : c.lowB, cell + " B");
    }
  }
  // The script belongs to the generator and not to this test, so what is installed here would
  // still be in force for whichever test runs next.
  platform::ClearRandomScript();
}

// --- every template: one problem each ---

struct CellCase {
  int row, column;
  // Counted before scaling, as Pose wants them: {3, 6} for (0, 3) means A = 0.3 and B = 6. The
  // list is empty for a cell that draws nothing, such as (2, 2).
  std::vector<int> wholes;  // the whole numbers drawn, in order
  // Given after scaling, in the order Made returns them, with kNone where the problem has no such
  // number.
  float a, b;               // as stored
  // Has to match the template to the last blank and punctuation mark, unusual spellings included,
  // so a change to a template's wording needs the same change here.
  const char* sentence;     // U+3000 written out, the ideographic blanks being easy to miss
  // The stored single, not the tidy decimal. For (0, 3), 0.3f is slightly above 0.3, six times it
  // is about 1.80000007, and that is a different single from 1.8f; hence the literal 1.8000001f.
  float answer;
};

// Kept out of automatic formatting so that every sentence stays one literal.
// clang-format off
const CellCase kCells[] = {
    {0, 0, {7, 7}, 7.0f, 70000.0f,
     "7億円 に\u300070000を\u3000かけると\u3000何兆円になったでしょう ？",
     49.0f},
    {0, 1, {7}, 7.0f, 1000.0f,
     "7  兆円を\u30001000で\u3000わると何億円になりますか？",
     70.0f},
    {0, 2, {7, 7}, 700.0f, 7.0f,
     " 4900 万円を\u30007で\u3000わるといくらになりますか？\u3000",
     700.0f},
    {0, 3, {3, 6}, 0.3f, 6.0f,
     "重さ\u30000.3\u3000キロの\u3000牛肉が\u3000\u30006\u3000個\u3000あります。合計の重さは\u3000なんキロ\u3000ですか？",
     1.8000001f},
    {0, 4, {7, 166}, 7.0f, 166.0f,
     " １枚の\u3000重さ\u30000.007キロの\u3000５００枚入り\u3000コピー用紙 が\u3000166\u3000個\u3000あります。\u3000\u3000何キロ\u3000の\u3000重さですか\u3000？",
     581.0f},
    {0, 5, {1281, 7}, 128.1f, 7.0f,
     " 896.7001 坪（つぼ）\u3000の\u3000土地を\u30007 人\u3000で\u3000わけると\u3000ひとり当たりの面積は\u3000何坪ですか？",
     128.1f},
    {0, 6, {21, 51}, 2.1f, 5.1f,
     "舟に\u3000浸水した水を 2.1 リットル入った\u3000バケツの水を\u30005.1 回\u3000抜き出しました。何リットル\u3000抜き出しましたか。？\u3000",
     10.709999f},
    {0, 7, {6, 14}, 0.6f, 14.0f,
     "平均\u30000.6 デシリットルのボトルが\u3000たなに\u300014本\u3000あります。合計\u3000何デシリットルに\u3000なりますか？",
     8.400001f},
    {0, 8, {11, 202}, 11.0f, 20.2f,
     "ぶたを\u300011匹\u3000かっています.。一匹の重さ\u300020.2\u3000キロです。\u3000合計\u3000何キロですか？",
     222.20001f},
    {0, 9, {400, 16}, 4000.0f, 16000.0f,
     " 予算\u3000１０万円で\u3000母が\u3000家族旅行を 計画しています。\u3000交通費\u3000大人\u3000片道\u30004000\u3000円、\u3000一泊\u3000大人\u3000一人\u300016000\u3000円の 温泉に 家族４人で\u3000でかけます。こども２人は\u3000半額です。のこりは\u3000いくらに\u3000なりますか？",
     28000.0f},
    {1, 0, {109, 6}, 10.9f, 6.0f,
     " 長さ  65.39999 メートル(m)の ひも\u3000を\u30006 本に\u3000切ります。\u3000１本\u3000何センチ(cm)\u3000に\u3000なりますか？\u3000",
     1090.0f},
    {1, 1, {3, 5}, 3.0f, 5.0f,
     " 14.42メートル（m）の\u3000ひもで\u3000たいぼくの\u3000円周を\u3000はかったところ\u30005\u3000メートル\u3000あまりました。 この\u3000   たいぼくの\u3000直径は\u3000何メートルですか？\u3000(円周率は\u30003.14 として計算のこと）\u3000",
     3.0f},
    {1, 2, {101, 43}, 10.1f, 43.0f,
     " 1秒間に\u300010.1メートル（m）で\u3000走る車は\u300043分\u3000たつと\u3000何メートル(m)すすんでいますか。？\u3000",
     26058.002f},
    {1, 3, {16}, 16.0f, 484.8f,
     " １尺\u3000は\u3000３０．３ｃｍ\u3000です。16 尺は\u3000何ｃｍに\u3000なりますか？\u3000",
     484.8f},
    {1, 4, {49, 49}, 49.0f, 49.0f,
     " となり町に\u3000行くのに\u3000車で\u300049\u3000分\u3000１７秒\u3000帰りは\u3000\u300049\u3000分\u3000４３秒\u3000かかりました。車は\u3000毎時４５キロメートル\u3000すすみます。\u3000\u3000おうふく\u3000何キロ\u3000ありましたか\u3000？",
     74.25f},
    {1, 5, {8}, 8.0f, kNone,
     " 1間（けん）は\u3000\u3000約１８１．８ｃｍです。\u30008間（けん）は\u3000何センチメートルですか。？",
     1454.4f},
    {1, 6, {31}, 31.0f, 3.3f,
     " ぼくの\u3000家は\u3000 31 坪です。 １坪は\u3000約３．３平方メートルです。ぼくの家の\u3000面積は\u3000何平方メートルですか？",
     102.299995f},
    {1, 7, {11, 11}, 11.0f, 11.0f,
     " 新しく出来た\u3000家は\u3000たて\u300011 間、よこ 11 間です。面積（めんせき）平方メートルを\u3000もとめてください。（１坪は\u3000３．３平方メートル）",
     399.3f},
    {1, 8, {20}, 20.0f, kNone,
     " 1インチ\u3000は\u3000２．５４ｃｍ\u3000です。 20 インチ\u3000は\u3000何センチ\u3000ですか？\u3000",
     50.8f},
    {1, 9, {8}, 8.0f, kNone,
     "１フィートは\u3000３０．５センチ、\u30008 フィートは\u3000何センチ\u3000ですか\u3000",
     244.0f},
    {2, 0, {80, 38}, 80.0f, 38.0f,
     " 面積が\u30003040平方メートルの畑は、横の長さ38メートルです。\u3000たて ６０センチ\u3000ごとに\u3000   たがやします。\u3000何列できますか ？(小数点は切捨） ",
     133.0f},
    {2, 1, {30, 31}, 3.0f, 3.1f,
     "りんご畑が\u3000あります。１本の\u3000木は\u3000たて、よこ\u30003メートル 、3.1 メートル\u3000ごとに\u3000植えてあります。何平方メートル\u3000に\u3000１本\u3000植えてありますか？\u3000",
     9.299999f},
    {2, 2, {}, 3.03f, 6.0f,
     "１寸法師\u3000は 3.03cm です。小説などで\u3000身の丈\u3000６尺あまりの\u3000大男は\u3000身長\u3000何センチの人でしょう。（ヒント、１寸＝０．１尺です）\u3000",
     181.8f},
    {2, 3, {42}, 42.0f, kNone,
     " ６尺は１間です。１間×１間は１坪です。１尺は30.3cmです。１坪は約３．３平方メートルです。\u300042坪\u3000は\u3000何平方メートルですか。？",
     138.6f},
    {2, 4, {101, 11}, 101.0f, 11.0f,
     " 101個\u3000ある\u3000いちご\u3000を\u3000 11 個ずつ\u3000箱に\u3000いれると\u3000あまり\u3000は\u3000なんこ\u3000ですか？",
     2.0f},
    {2, 5, {25, 15}, 25.0f, 15.0f,
     " タンクの水\u300025 リットルを 15 デシリットル\u3000\u3000ずつ\u3000７人に\u3000わけました。\u3000のこりの水は\u3000何リットルですか？",
     14.5f},
    {2, 6, {12, 27}, 12.0f, 270.0f,
     "宝くじで集めたお金が\u3000１億円のアルミ箱に\u300012 個 あります。270 人で\u3000わけると\u3000１人 何万円に\u3000なりますか。？(あまりは\u3000こたえない）",
     444.0f},
    {2, 7, {11, 11}, 11.0f, 11.0f,
     "11 デシリットル\u3000の\u3000ワインが\u3000\u3000たてに\u300011 本\u3000よこに\u300011 本\u3000ならべました。\u3000ワイン\u3000は\u3000何リットル\u3000ありますか？",
     133.1f},
    {2, 8, {13, 13}, 13.0f, 13.0f,
     "たて\u300013 センチ、よこ\u300013\u3000センチの はこ\u3000があります。\u3000ふかさは\u300013\u3000センチです。この中に入る水の量（たいせき）は\u3000何リットルですか？（ヒント、たて×よこ×ふかさ＝たいせき）",
     2.197f},
    {2, 9, {13, 5}, 13.0f, 300.0f,
     " １時間で\u300013 キロ\u3000走る\u3000ランナーは 300 分で\u3000何キロ\u3000地点に いますか？  ",
     65.0f},
    {3, 0, {101, 303}, 101.0f, 303.0f,
     " ヌピロの ここまでの\u3000全打数は 303 回\u3000です 。 そのうち\u3000ヒットは 101\u3000回です。打率をもとめなさい。\u3000（ヒント、\u3000ヒットの数 ÷全打数\u3000＝打率）小数第４位\u3000以下は切り捨てのこと。",
     0.333f},
    {3, 1, {25}, 25.0f, kNone,
     " 25 カラットの\u3000ダイヤ\u3000を\u3000ぬぺろが\u3000ねらっています。１秒間で同じ重さのものに変えないと\u3000けいほうが\u3000なります。\u3000\u3000０．１グラムの\u3000みちばたの石を 何個 のせれば同じおもさになりますか。？(ヒント\u3000１カラットは\u3000０．２グラム）\u3000",
     50.0f},
    {3, 2, {2125}, 2125.0f, 25.0f,
     "おばあさんは\u3000ぼくのママ\u3000を\u3000２５才でうみました。\u3000ママは\u3000西暦２０００年に\u3000２５才\u3000で\u3000私をうみました。そのあとも\u3000子孫が平均２５才でこどもを生んだとして、西暦\u30002125年\u3000わたしを\u3000１代目として家系図をつくると何代目になっていますか？（あまりは\u3000いらない）",
     6.0f},
    {3, 3, {19, 18}, 19.0f, 18.0f,
     "恐竜の体重は\u300019トン、ぼくの体重は18キロ  です。 恐竜は私の何倍の重さですか？             （あまりは\u3000いらない）",
     1055.0f},
    {3, 4, {9, 156}, 90.0f, 156.0f,
     "宝島まで 14040 海里です。\u3000航海して\u3000156 日で\u3000着きました。 １日\u3000何キロメートル\u3000すすみましたか。１海里は 1.852キロメートルです。？",
     166.68f},
    {3, 5, {9, 300}, 9.0f, 300.0f,
     " ほうきに\u3000のった\u3000魔女（まじょ）は\u30009\u3000時間で 2700 マイル\u3000はなれた\u3000ところを\u3000とんでいます。１時間で何キロ\u3000とんだでしょう。？（ヒント、１マイルは\u3000約1.6 Km\u3000です)",
     480.0f},
    {3, 6, {16, 11}, 16.0f, 11.0f,
     " 江戸から\u3000176 里はなれた\u3000村に\u300011 日\u3000かけて\u3000つきました。１日\u3000何キロメートル\u3000歩きましたか。？(ヒント、１里 = 3.93 Km)\u3000",
     62.88f},
    {3, 7, {8, 8}, 8.0f, 8.0f,
     "1.8 リットル\u3000の\u3000ペットボトル \u3000が\u3000\u300064 本 あります。\u3000よこに\u30008 本 \u3000ならべてると、たてに ならべた分は\u3000何デシリットル\u3000ありますか？",
     144.0f},
    {3, 8, {46}, 6.0f, 46.0f,
     "4.6 時間で\u3000問題を 46問\u3000ときました。\u3000１問\u3000当たり\u3000何分で\u3000こたえたでしょうか ？ ",
     6.0f},
    {3, 9, {8, 9000}, 8.0f, 9000.0f,
     " １０００００円で ひっような\u3000品物\u3000を 8 個   かいました。１こ 9000\u3000円です、おつりは いくらに なりますか？",
     28000.0f},
    {4, 0, {83}, 83.0f, kNone,
     "台形の\u3000二つの\u3000角度が\u3000それぞれ\u3000１２０度、83 度\u3000として、残りの角度\u3000の\u3000大きい方の\u3000   角度は何度ですか ？",
     97.0f},
    {4, 1, {15833, 5}, 158330.0f, 5.0f,
     "ラーメン店の\u3000今日の売上は158330円です。\u3000売上に対しての材料費の割合は 5／10 です、\u3000材料費は\u3000いくらだったでしょう。？ ",
     79165.0f},
    {4, 2, {37, 8}, 37.0f, 8.0f,
     "\u300037 才\u3000の\u3000父と、同い年の母、\u3000子供は\u3000１人\u30008\u3000才です。\u3000平均年令は\u3000何才\u3000になりますか？\u3000\u3000(あまりはいらない）",
     27.0f},
    {4, 3, {7}, 7.0f, kNone,
     " 円の中心から 円を\u30007 等分する\u3000線を\u3000引きました。一つの角度は\u3000いくらに\u3000なりますか。？(あまりは\u3000いらない） ",
     51.0f},
    {4, 4, {5}, 5.0f, kNone,
     "円の半径\u30005 センチの\u3000円の\u3000面積（平方センチ）を\u3000求めてください。計算したら、小数点以下は切捨で入力\u3000(ヒント、円の面積＝3.14×半径×半径）\u3000",
     78.0f},
    {4, 5, {4, 4}, 4.0f, 4.0f,
     " 半径\u30004 センチの\u3000丸いビンに\u3000深さ4 センチ まで\u3000液体が\u3000はいっています。 何立方センチメートル\u3000入っていますか。小数点以下は切捨で入力 (ヒント、円の体積＝3.14×半径×半径 ×深さ）",
     200.0f},
    {4, 6, {}, 90.0f, kNone,
     " 四角形の\u3000反対側の頂点から\u3000三角形にわける\u3000線を\u3000ひきました。\u3000三角形の\u3000内側の三つの角度を\u3000たすと\u3000何度ですか。四角形の\u3000内側の\u3000四つの角度\u3000たすと\u3000３６０度です。 ",
     180.0f},
    {4, 7, {55, 55}, 55.0f, 55.0f,
     " 三角形の\u3000内側の二つの角度  55 度 、55\u3000です。のこりの角度は\u3000何度ですか？",
     70.0f},
    {4, 8, {17}, 17.0f, kNone,
     " 庭に\u3000石がおいてあります。その石は\u3000円周上に\u3000等分に\u300017\u3000個\u3000おいてあります。その石から中心に\u3000線をひきます。\u3000一つの角度は\u3000何度ですか？(あまりは\u3000いらない）",
     21.0f},
    {4, 9, {440}, 440.0f, kNone,
     " 五角形の\u3000四つの角度の\u3000合計は\u3000440 度\u3000でした。のこり\u3000一個の\u3000角度は\u3000何度\u3000ですか\u3000？",
     100.0f},
    {5, 0, {78, 78}, 78.0f, 78.0f,
     "平行四辺形の\u3000土地の\u3000一辺の長さ\u300078メートル\u3000、 辺から垂直に引いた\u3000高さ\u300078メートル です。 面積は\u3000何平方メートル\u3000ありますか？",
     6084.0f},
    {5, 1, {6, 63}, 6000.0f, 63.0f,
     "一人\u30006000\u3000円\u3000の\u3000コンサートの前売券が    目標の 63 パーセント\u3000うれました。目標は\u3000  ５０００枚でした。現在の売上は\u3000何万円ですか ？",
     1890.0f},
    {5, 2, {8, 5}, 8.0f, 50.0f,
     "親パンダは 400 キロ です 、子供パンダは 50 キロ です。 子供パンダの体重は\u3000親パンダの\u3000何パーセントになりますか？(小数点以下は切り捨て）",
     12.0f},
    {5, 3, {66, 49}, 66.0f, 49.0f,
     "体重\u300066キロ\u3000の\u3000母が\u3000がんばって\u3000体重を\u300049\u3000キロまで\u3000おとしました。 体重は以前の\u3000何パーセントになりましたか。？(小数点以下は切り捨て） ",
     74.0f},
    {5, 4, {34, 18}, 34.0f, 18.0f,
     " 琵琶湖の大会で\u3000日本大学の人力飛行機が\u3000\u300034\u3000キロ\u3000飛び\u3000今までの\u3000きろく\u3000 18 キロを\u3000ぬりかえました。\u3000いままでの記録の\u3000何パーセントに\u3000なりま？(小数点以下は\u3000切捨）",
     188.0f},
    {5, 5, {173, 96}, 1.73f, 96.0f,
     "父の身長は 1.73\u3000メートルです。 母の身長 は\u3000父の身長の\u300096 パーセントです。母の身長は\u3000何センチですか？(小数点以下は\u3000切捨）",
     166.0f},
    {5, 6, {13, 57}, 13.0f, 57.0f,
     " 私の家の\u3000リビング\u3000広さ\u3000は\u300013 畳（じょう）\u3000あります。家\u3000全体では\u300057畳（じょう）ぶんの\u3000広さです。リビングの広さは\u3000家全体の\u3000何パーセントになりますか。(小数点以下は\u3000切捨）？",
     22.0f},
    {5, 7, {31, 31}, 31.0f, 31.0f,
     "たてが\u300031メートル、よこが\u300031メートルの土地を 半分にわけると\u3000面積は何平方メートルですか？ ",
     480.5f},
    {5, 8, {38, 80}, 38.0f, 80.0f,
     "昨日の\u3000魚の水あげは\u300038トンです。今日の水あげは\u3000昨日の水あげの\u300080パーセントです。 今日の水あげは 何トンですか？",
     30.4f},
    {5, 9, {101, 65}, 101.0f, 0.65f,
     " 重さ 101 キロの荷物を\u300065.64999 キロ\u3000はこびました。何割\u3000はこんだでしょう？",
     6.5f},
    {6, 0, {39, 45}, 39.0f, 45.0f,
     "湖に\u3000行くのに\u3000ルートが\u3000２つあります。近道は\u300039 キロ、速度は36キロだせます。遠い道は 45 キロで、速度は50キロ です。  かかる  時間差は\u3000何分ですか\u3000\u3000(小数点以下は切捨て）？",
     10.0f},
    {6, 1, {4, 41}, 4.0f, 41.5f,
     " 家族で\u3000温泉に\u3000行きました。きょりが\u3000166 キロ\u3000あります。、\u30004 時間で\u3000到着しました。時速何キロ\u3000で\u3000はしったでしょう。？",
     41.5f},
    {6, 2, {3, 33}, 0.03f, 33.0f,
     "田舎の\u3000おじいさんは0.9899999町歩の田畑を持っています。1町歩は\u30003000坪\u3000です。\u3000、  おじいさんは\u3000私の家\u300033\u3000坪の\u3000何倍の土地を\u3000もっていますか？\u3000",
     90.0f},
    {6, 3, {555, 6}, 55.5f, 0.6f,
     "体重\u300055.5 キロ\u3000の\u3000宇宙人の\u3000水分割合は\u30000.6 です。この宇宙人の\u3000水分の\u3000重さはいくらですか？ ",
     33.300003f},
    {6, 4, {8}, 8.0f, kNone,
     " 1石（こく）は\u3000体積の単位です。お米\u3000１石は\u3000１００升です。１升は１０合（ごう）です。\u30008石は\u3000何合ですか ？",
     8000.0f},
    {6, 5, {254, 6}, 254.0f, 6.0f,
     "\u3000私の家は\u30006人\u3000で\u3000１日\u30006合の\u3000お米をたべます。\u3000254 日では\u3000何合\u3000たべますか ？",
     1524.0f},
    {6, 6, {71}, 71.0f, kNone,
     "\u300071 万石の\u3000大名は\u30001人、1年分の\u3000お米の\u3000消費量 1000合\u3000として、年間\u3000何万人分を\u3000領地で収穫できたでしょう(ヒント、１石＝１００升＝１０００合）",
     71.0f},
    {6, 7, {15, 15}, 15.0f, 15.0f,
     " ひとつの\u3000たなに\u30002000 ミリリットル\u3000の\u3000ペットボトル\u3000が\u300015本\u3000あります、たなは15だんあります。   ボトルの 中身 の 量は ９／１０です。 合計\u3000何リットル\u3000ありますか？ ",
     405.0f},
    {6, 8, {6, 4}, 60.0f, 40.0f,
     " バスに\u3000乗客が\u300040人\u3000います。   そのうち   女性は\u300024 人です。女性は 全体の 何パーセントですか\u3000？\u3000",
     60.0f},
    {6, 9, {449, 300}, 449.0f, 300.0f,
     " 通勤電車に\u3000乗客が\u3000449人\u3000乗っています。乗車定員は\u3000300 人\u3000です。乗車率 何パーセントかを求めてください。小数点以下は切捨て\u3000(ヒント、   乗車率＝乗員×１００ ÷ 定員） ",
     149.0f},
    {7, 0, {4, 4}, 4.0f, 4.0f,
     "四角のタンクに\u3000水が\u3000入っています。タンクの\u3000大きさは\u3000たて、よこ\u30004 メートルです。高さは\u30004メートルです。\u3000水深は\u3000３／４\u3000です。    水の量は\u3000何立方（りっぽう）メートルですか。 ？（ヒント、水の量＝たて×よこ×深さ）",
     48.0f},
    {7, 1, {3, 11}, 3.0f, 11.0f,
     " 運動会 で  生徒が\u3000110 人\u3000で\u3000５０メートル\u3000走\u3000を\u3000します。 \u300011列\u3000で\u3000はしります、私たちの列で\u3000１位になったのは\u30003人です。私たちの列の\u30001位になった勝率を\u3000もとめなさい。？(ヒント、勝率＝勝った人の数÷走った人数）\u3000",
     0.3f},
    {7, 2, {10, 5}, 10.0f, 5.0f,
     "中学の\u3000駅伝大会で １チーム\u300010\u3000人\u3000で\u3000平均 １人\u30003キロメートル を はしります。 全員が走りおわった時間は\u30005時間です。1時間に走った速度は何キロですか？",
     6.0f},
    {7, 3, {52, 9}, 520.0f, 90.0f,
     " 漁（りょう）に\u3000でた\u3000船が、平均の重さ７キロ\u3000の\u3000魚を\u300090\u3000匹\u3000とってきました。   1キロ\u3000\u3000520円で\u3000売れました。 何キロ円になりますか？ (ヒント、1キロ円＝１０００円）",
     327.6f},
    {7, 4, {21, 26}, 2100.0f, 26.0f,
     " スーパーで\u3000１パック\u30002100円の\u3000お刺身を 26 パック\u3000を\u3000３割引きで\u3000売りました。売上金がくは\u3000合計何円に\u3000なりましたか？",
     38220.0f},
    {7, 5, {2, 62}, 2.0f, 62.0f,
     "おとうさん は 毎日\u3000たばこを\u3000平均で2箱\u3000すいます。１箱 ２７０円です、62パーセント\u3000税金として\u30001ヶ月３０日で\u3000いくら税金をおさめましたか？",
     10044.0f},
    {7, 6, {20, 16}, 2000.0f, 16.0f,
     " 2000 メートルレースで １位になった お馬さんは\u3000１秒に 16メートル\u3000\u3000走りました。タイムは １分 何秒 だったでしょう。(小数点以下は切捨）？",
     65.0f},
    {7, 7, {38, 2}, 38.0f, 2.0f,
     "サッカーで\u3000ゾルテが \u300038メートルの ロングシュートを きめました。シュートしてから\u3000ゴールネットを ゆらすのに2\u3000秒 でした。ゾルテの\u3000ボールの\u3000スピードは 時速 何キロですか。             (ヒント、速度= 距離÷時間,１時間＝３６００秒,１キロ＝1000m ",
     68.4f},
    {7, 8, {16, 16}, 16.0f, 16.0f,
     " ライオンが えもの を 見つけ\u3000256メートル\u3000を 16 秒\u3000で 追いつきました。秒速\u3000何メートル\u3000で おいかけましたか。？",
     16.0f},
    {7, 9, {6, 83}, 6.0f, 83.0f,
     " デズニ－ランシーで\u3000コースター\u3000を\u3000待っている人が\u3000498人\u3000います。\u3000コースターが１回に乗れる人は\u300083人で\u3000１回に７分間かかります。 \u3000何分待ちの\u3000表示にすればよいですか\u3000？",
     42.0f},
    {8, 0, {9, 5}, 90.0f, 50.0f,
     " 会場に お客さんが\u300090 人です。\u3000そのうち 男性は\u300050\u3000パーセントです。 女性は何人いますか ？",
     45.0f},
    {8, 1, {133}, 191520.0f, kNone,
     " 時計の秒針が\u3000191520回転\u3000しました。何日たちましたか。？",
     133.0f},
    {8, 2, {9}, 900.0f, kNone,
     "パパが 時計の\u3000短い針\u3000を\u3000めもり\u3000900個\u3000戻しました。   何分\u3000もどりましたか？",
     10800.0f},
    {8, 3, {4, 10}, 4.0f, 10.0f,
     "カップラーメンに お湯をいれてから、電話がかかってきて、時計の\u3000長い針が\u3000数字の\u30004 から\u300010 へと\u3000すすみました。何分\u3000たちましたか？",
     30.0f},
    {8, 4, {8, 55}, 8.0f, 55.0f,
     " ママが電話を する前、時計の\u3000短いはりが\u30008 と\u30009 の\u3000あいだに\u3000あります。長いはりは  \u300055 分の\u3000ところです。38分たちました。\u30009時\u3000何分に なりましたか？",
     33.0f},
    {8, 5, {5, 3}, 5.0f, 3.0f,
     "朝 7時、トイレに入る前、時計の 長い針が\u30005 の 数字から\u30003目盛り のところにありました。5 目盛り すすんでいます。7時 何分ですか？",
     33.0f},
    {8, 6, {5, 30}, 5.0f, 30.0f,
     "銀行にお金をあずけました。１００００円\u3000を\u30005枚、１０００円を 30枚、\u3000５０円を\u300033枚、あります、何Ｋ￥ありますか？（ヒント、１Ｋ￥＝１キロ円＝１０００円） ",
     81.65f},
    {8, 7, {5666, 1833}, 5666.0f, 18330.0f,
     "銀行の ＡＴＭが 金庫ごと盗まれました。10000円札が5666枚、1000円を18330枚、  入っていたそうです。被害金額は 何万円になりますか。？",
     7499.0f},
    {8, 8, {4}, 400.0f, kNone,
     "お金持ちのＢさんは ラスベカスで\u3000１万ドルの 札束を\u3000400個分の 損を したそうです。Ｂさんは ギャンブルで何億円 損を しましたか？       （１ドル＝１２０円で計算してください）",
     4.8f},
    {8, 9, {10, 6}, 10.0f, 19.8f,
     "土地の形が 四角形で\u3000たての長さ10メートル、よこの長さ\u300019.8メートルです。土地の面積は\u3000何坪ですか。小数点以下は 切捨て？（ヒント、１坪＝３．３平方メートル）",
     59.999996f},
    {9, 0, {7, 2}, 7.0f, 2.0f,
     " 7 日を\u30002 で 分けると 何分間に なりますか\u3000？\u3000(あまり\u3000は\u3000こたえ\u3000なくてよい）",
     5040.0f},
    {9, 1, {70, 113}, 70.0f, 113.0f,
     "\u3000四角形\u3000の\u3000３個の角度が\u3000それぞれ70度、 113度、80度です。のこりの角度は\u3000いくらですか\u3000？",
     97.0f},
    {9, 2, {56}, 56.0f, kNone,
     "三角形の\u3000ふたつの角度\u3000は\u3000それぞれ56 度\u3000です。\u3000のこりの角度は\u3000いくらですか\u3000？",
     68.0f},
    {9, 3, {22}, 22.0f, kNone,
     "周囲の長さ\u300069.08メートルの\u3000丸い池が\u3000あります。この池の面積(平方メートル）を\u3000もとめなさい。(小数は切捨て)                              (ヒント、直径＝円周の長さ÷3.14、  円の面積＝3.14×直径×直径÷４）",
     379.0f},
    {9, 4, {26, 3}, 26.0f, 3.0f,
     " 身長が\u300026メートル\u3000の\u3000恐竜パパ、\u3000子供のぼくは\u3000パパの\u30003 ／１０\u3000の\u3000身長です。子供のぼくの身長は何メートルですか？",
     7.8f},
    {9, 5, {105, 66}, 105.0f, 66.0f,
     "直径\u3000105メートル\u3000の池\u3000まわりを\u300066秒で 1周\u3000すると\u3000秒速\u3000何メートルで\u3000走ったでしょう。(小数は切捨て)    (ヒント、池の周長＝直径×3.14）",
     4.0f},
    {9, 6, {7, 8}, 7.0f, 8.0f,
     "\u300056 メートル\u3000の\u3000ひもを\u30008\u3000人\u3000で\u3000おなじ\u3000ながさに\u3000きりました。\u3000ひとり\u3000何ミリに\u3000なりますか？",
     7000.0f},
    {9, 7, {28, 16}, 280.0f, 160.0f,
     "入口の 高さ 280センチ 、入口の 下の 長さ 160センチの 三角形の入口の\u3000面積は\u3000何平方メートル\u3000ですか？（ヒント、1平方メートル＝1００００平方センチメートル）",
     2.24f},
    {9, 8, {43}, 43.0f, kNone,
     "パパのゴルフクラブの\u3000シャフト長さは\u300043 インチです。私のクラブは\u3000パパの\u3000シャフト長さの\u3000３／４です。私のクラブのシャフト長さは\u3000何センチメートル\u3000ですか？(ヒント、１インチ＝２．５４ｃｍ）\u3000",
     81.915f},
    {9, 9, {6}, 6.0f, kNone,
     " 6フィート の長さ\u3000の\u3000カーボンパイプで\u3000パパが\u3000竹馬を\u3000作ってくれました。竹馬の長さは\u3000何センチですか？\u3000（ヒント、１フィート＝１２インチ ＝３０．５ｃｍ)",
     183.0f},
};
// clang-format on

TEST(WordProblemTemplates, EveryCellPosesItsSentenceAndAnswer) {
  // The checks inside are non-fatal, so one run reports all the cells that differ, each under its
  // row and column.
  for (const CellCase& c : kCells) {
    const std::string cell = "(" + std::to_string(c.row) + ", " + std::to_string(c.column) + ")";
    const PosedProblem posed = Pose(c.row, c.column, c.wholes);
    // Compares the contents byte by byte. An ASCII blank in place of an ideographic one fails here
    // although the two printed sentences look almost the same.
    EXPECT_EQ(posed.sentence, c.sentence) << cell;
    EXPECT_EQ(posed.answer, c.answer) << cell;
    const auto [a, b] = Made(c.row, c.column, posed);
    ExpectNumber(a, c.a, cell + " A");
    ExpectNumber(b, c.b, cell + " B");
  }
}

// Uses two different draws, 5 and 6, because with equal ones the crosswise storing would leave no
// trace.
TEST(WordProblemTemplates, OneCellKeepsItsNumbersCrosswise) {
  // Row 3, column 7 keeps its first number in SecondNumbers and its second in FirstNumbers.
  const PosedProblem posed = Pose(3, 7, {5, 6});
  EXPECT_EQ(posed.firstNumber, 6.0f);
  EXPECT_EQ(posed.secondNumber, 5.0f);
  // This also shows which number the answer comes from: 6 * 18 is 108, whereas the first draw
  // would have given 90.
  EXPECT_EQ(posed.answer, 108.0f);  // B × 1.8 × 10, from the second number drawn
}

// --- the answers single precision refuses ---

// Cells whose exactly right decimal answer is refused for some draws: the stored answer is the
// double result rounded to single, and the typed answer, read and rounded to single, differs.
struct RefusalCase {
  int row, column;
  // A plain function pointer, so the lambdas in the table can't capture anything. They get the
  // numbers before scaling and put the point back through Decimal: for (0, 3), 3 and 6 multiply to
  // 18, and one decimal place makes it 1.8.
  std::string (*exact)(int a, int b);  // the right answer of the whole draws a and b
  // Of all the draws the template allows (of), how many have their exact answer turned down
  // (refused). For (1, 0), 79 values of A by 5 of B make 395.
  int refused, of;
  // One set of whole draws that must be among the refused ones.
  std::vector<int> example;
  const char* correction;  // what grading writes in red for the example
};

// The correction can look exactly like the refused answer. For (0, 3) with 3 and 6 the stored
// answer is about 1.80000007, which is written as 1.8, yet a typed 1.8 reads as about 1.79999995.
// Cell (1, 0) appears twice to show both outcomes: 42 is corrected to the 420 the pupil would
// type, 84 to 839.9999. Its exact answer ignores b, because the length is first multiplied by B
// and then divided by it.
const RefusalCase kRefusals[] = {
    {0, 3, [](int a, int b) { return Decimal(a * b, 1); }, 102, 495, {3, 6}, "1.8"},
    {0, 6, [](int a, int b) { return Decimal(a * b, 2); }, 495, 1421, {21, 51}, "10.71"},
    {0, 7, [](int a, int b) { return Decimal(a * b, 1); }, 46, 171, {6, 14}, "8.400001"},
    {0, 8, [](int a, int b) { return Decimal(a * b, 1); }, 467, 1791, {11, 202}, "222.2"},
    {1, 0, [](int a, int) { return Decimal(a * 10, 0); }, 65, 395, {42, 5}, "420"},
    {1, 0, [](int a, int) { return Decimal(a * 10, 0); }, 65, 395, {84, 5}, "839.9999"},
    {1, 2, [](int a, int b) { return Decimal(a * b * 6, 0); }, 449, 4975, {101, 43}, "26058"},
    {1, 6, [](int a, int) { return Decimal(a * 33, 1); }, 4, 19, {31}, "102.3"},
    {2, 1, [](int a, int b) { return Decimal(a * b, 2); }, 117, 300, {30, 31}, "9.299999"},
    {5, 9, [](int, int b) { return Decimal(b, 1); }, 539, 2401, {100, 53}, "5.3"},
    {6, 3, [](int a, int b) { return Decimal(a * b, 2); }, 179, 765, {555, 6}, "33.3"},
    {8, 9, [](int a, int b) { return Decimal(a * b, 0); }, 6, 100, {10, 6}, "60"},
};

// Pins down behaviour that pupils can see: for these cells a correct answer may be marked wrong.
// The counts are exact, so moving a step of a template's arithmetic between single and double
// precision can show up here even if the example still passes.
TEST(WordProblemTemplates, SinglePrecisionRefusesSomeExactAnswers) {
  for (const RefusalCase& c : kRefusals) {
    const std::string cell = "(" + std::to_string(c.row) + ", " + std::to_string(c.column) + ")";
    int refused = 0, of = 0;
    ForEveryDraw(c.row, c.column, [&](int a, int b) {
      ++of;
      // Feeds the exact decimal in as typed text, so it takes the same path of reading and
      // rounding as a pupil's answer.
      if (!drills::AnswerMatches(c.exact(a, b), PoseDraw(c.row, c.column, a, b).answer)) ++refused;
    });
    EXPECT_EQ(refused, c.refused) << cell;
    EXPECT_EQ(of, c.of) << cell;

    const PosedProblem posed = Pose(c.row, c.column, c.example);
    // A single-draw example has no second number; 0 stands in for it, just as ForEveryDraw passes
    // it.
    const int a = c.example[0], b = c.example.size() > 1 ? c.example[1] : 0;
    EXPECT_FALSE(drills::AnswerMatches(c.exact(a, b), posed.answer)) << cell;
    // Checks the text form separately from the refusal, since two different singles can be written
    // with the same digits.
    EXPECT_EQ(drills::NumberText(posed.answer), c.correction) << cell;
  }
}

TEST(WordProblemTemplates, OnlyTheSingleThreePointThreeRefuses) {
  // Row 1, column 6 multiplies by the 3.3 stored as a single; row 1, column 7 and row 2,
  // column 3 by the double 3.3, and accept every exact answer.
  int refused = 0;
  // The factor 33 with one decimal place is 3.3 in integers: 11 by 11 gives 121 * 33 = 3993, which
  // becomes 399.3.
  ForEveryDraw(1, 7, [&](int a, int b) {
    if (!drills::AnswerMatches(Decimal(a * b * 33, 1), PoseDraw(1, 7, a, b).answer)) ++refused;
  });
  ForEveryDraw(2, 3, [&](int a, int) {
    if (!drills::AnswerMatches(Decimal(a * 33, 1), PoseDraw(2, 3, a, 0).answer)) ++refused;
  });
  // One counter serves both cells. It can only grow, so a total of 0 means that neither cell
  // refused anything.
  EXPECT_EQ(refused, 0);
}

// --- numbers in sentences ---

// A number worked out for the sentence: in single precision it can show a tail of digits; the
// two shown in double precision always show their exact decimals.
struct ShownCase {
  int row, column;
  // Gives the text the sentence would hold if the number were shown without any rounding error,
  // from the whole draws before scaling.
  std::string (*exact)(int a, int b);
  // Both fragments are part of the search, because the bare number could be found inside a longer
  // one: 896.7 is also the beginning of 896.7001.
  std::string before, after;  // the fragments around the number
  // The count of draws whose sentence doesn't show the exact number, out of all the draws.
  int tails, of;
};

// For (0, 5), 128.1 * 7 should read 896.7 but the sentence shows 896.7001, which counts as a tail.
// For (1, 1) the hint is built in hundredths: A = 3 and B = 5 give 3 * 314 + 5 * 100 = 1442, so
// 14.42 metres.
const ShownCase kShown[] = {
    {0, 5, [](int a, int b) { return Decimal(a * b, 1); }, " ", " 坪", 59, 5000},
    {5, 9, [](int a, int b) { return Decimal(a * b, 2); }, "を\u3000", " キロ", 129, 2401},
    {1, 1, [](int a, int b) { return Decimal(a * 314 + b * 100, 2); }, " ", "メートル", 0, 81},
    {9, 3, [](int a, int) { return Decimal(a * 314, 2); }, "周囲の長さ\u3000", "メートル", 0, 19},
};

TEST(WordProblemTemplates, SentenceNumbersShowTheirPrecision) {
  for (const ShownCase& c : kShown) {
    const std::string cell = "(" + std::to_string(c.row) + ", " + std::to_string(c.column) + ")";
    int tails = 0, of = 0;
    ForEveryDraw(c.row, c.column, [&](int a, int b) {
      ++of;
      const std::string shown = c.before + c.exact(a, b) + c.after;
      // Missing text counts as a tail, so rewording a sentence around the number would make all
      // its draws count. The fragments in kShown have to follow the template's wording.
      if (PoseDraw(c.row, c.column, a, b).sentence.find(shown) == std::string::npos) ++tails;
    });
    EXPECT_EQ(tails, c.tails) << cell;
    EXPECT_EQ(of, c.of) << cell;
  }
  // 20 * 3.14 is 62.80, and the sentence drops the last zero. This literal checks that
  // independently of Decimal, which strips zeros as well.
  EXPECT_NE(Pose(9, 3, {20}).sentence.find("\u300062.8メートル"), std::string::npos);
}

// --- answers worth a second look ---

struct AnswerCase {
  int row, column;
  // The numbers before scaling, as Pose takes them: {11, 17} for (7, 6) means 1100 metres at 17
  // metres a second.
  std::vector<int> wholes;
  float answer;
};

TEST(WordProblemTemplates, AnswersOfTheCatalogue) {
  // Mostly places where a cut matters. For (3, 2), 2124 gives 124 / 25 = 4.96, cut to 4, plus the
  // first generation makes 5; one year later the quotient is 5 and the answer 6. For (3, 0), 149 /
  // 300 = 0.4966 is cut to 0.496 and not rounded to 0.497. For (9, 0), 1440 / 7 = 205.7 is cut to
  // 205.
  const AnswerCase cases[] = {
      // The pupil is the first generation, one more every 25 years from 2000.
      {3, 2, {2100}, 5.0f},
      {3, 2, {2124}, 5.0f},
      {3, 2, {2125}, 6.0f},
      {3, 2, {2999}, 40.0f},
      // The batting average is cut after the third decimal.
      {3, 0, {101, 303}, 0.333f},
      {3, 0, {149, 300}, 0.496f},
      // 1100 metres at 17 a second: 64 seconds, less the minute.
      {7, 6, {11, 17}, 4.0f},
      // Minutes of A days shared by B, the remainder dropped.
      {9, 0, {1, 5}, 288.0f},
      {9, 0, {1, 7}, 205.0f},
      {9, 3, {20}, 314.0f},
      {6, 9, {300, 300}, 100.0f},
  };
  for (const AnswerCase& c : cases) {
    // The first whole number goes into the message because a cell can occur several times in the
    // table; it tells the four cases of (3, 2) apart.
    EXPECT_EQ(Pose(c.row, c.column, c.wholes).answer, c.answer)
        << "(" << c.row << ", " << c.column << ") " << c.wholes[0];
  }
}

TEST(WordProblemTemplates, WholeAnswersOverEveryDraw) {
  // Row 6, column 0 cuts a double result: (A / (A - 3) - B / (B + 5)) * 60 is exactly
  // 60 (5A + 3B) / ((A - 3)(B + 5)); only A = 39, B = 45 falls just short of its whole 11.
  std::vector<std::pair<int, int>> shortOnes;
  // Compares the stored answer with integer arithmetic for all the draws of this cell and collects
  // the pairs that disagree, so that a failure prints which ones they are.
  ForEveryDraw(6, 0, [&](int a, int b) {
    // Multiplies before dividing, so there is one truncation, at the very end. For A = 39 and B =
    // 45 this is 60 * 330 / (36 * 50) = 19800 / 1800 = 11 with no remainder, so even the slightest
    // shortfall in the double result is cut down to 10.
    const int exact = 60 * (5 * a + 3 * b) / ((a - 3) * (b + 5));
    const float stored = PoseDraw(6, 0, a, b).answer;
    if (stored != static_cast<float>(exact)) {
      shortOnes.emplace_back(a, b);
      // A disagreement may only be the cut falling one whole lower; anything larger would be a
      // different formula.
      EXPECT_EQ(stored, static_cast<float>(exact - 1));
    }
  });
  EXPECT_EQ(shortOnes, (std::vector<std::pair<int, int>>{{39, 45}}));

  // Row 7, column 6 runs from 4 to 65; row 9, column 0 peaks at 5040.
  float least = 1e9f, most = -1e9f;
  ForEveryDraw(7, 6, [&](int a, int b) {
    const float answer = PoseDraw(7, 6, a, b).answer;
    least = std::min(least, answer);
    most = std::max(most, answer);
  });
  // The bottom comes from 1100 metres at 17 a second, 64 whole seconds less 60, and the top from
  // 2000 metres at 16 a second, 125 seconds less 60. The remainder may therefore exceed 59, as
  // just one minute is taken off.
  EXPECT_EQ(least, 4.0f);
  EXPECT_EQ(most, 65.0f);
  // Starts the maximum afresh for the next cell, so that nothing carries over from the one before.
  most = 0;
  ForEveryDraw(9, 0, [&](int a, int b) { most = std::max(most, PoseDraw(9, 0, a, b).answer); });
  // Reached with the most days and the fewest shares: 7 * 1440 / 2 = 5040.
  EXPECT_EQ(most, 5040.0f);
}

// --- the board's rules ---

class WordProblemSheetTest : public ::testing::Test {
 protected:
  // Runs after failed tests as well, so no script leaks into the next one. It is needed even on
  // success: StartNumbersTheColumnsAndForgetsEveryAnswer leaves a value unconsumed on purpose.
  void TearDown() override { platform::ClearRandomScript(); }

  // Poses cell (row, column) with its generator values scripted.
  std::string Click(int row, int column, std::vector<float> script) {
    // Takes raw generator values between 0 and 1, unlike Pose above, which takes whole numbers;
    // the calls therefore spell out fractions such as 5.5f / 35.
    platform::ScriptRandom(std::move(script));
    // Acts on the fixture's sheet: the answer and the column's numbers are written there, and the
    // sentence alone comes back.
    std::string sentence = drills::PoseProblem(sheet, row, column);
    EXPECT_EQ(platform::ScriptedRandomLeft(), 0u);
    return sentence;
  }
  float Answer(int row, int column) const {
    return sheet.CorrectAnswers[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
  }

  // GoogleTest builds a new fixture for each test, so no problem posed in one test is still in the
  // sheet of another.
  drills::WordProblemSheet sheet;
};

// A problem is posed first so that there is a non-zero answer to forget: 0.5 makes a radius of 6
// and an answer of 113.
TEST_F(WordProblemSheetTest, StartNumbersTheColumnsAndForgetsEveryAnswer) {
  Click(4, 4, {0.5f});
  // Acts as a tripwire: had starting the board drawn a number, this value would be gone at the
  // check below.
  platform::ScriptRandom({0.25f});
  drills::StartWordProblems(sheet);
  EXPECT_EQ(platform::ScriptedRandomLeft(), 1u);  // nothing drawn
  for (std::size_t c = 0; c < drills::kBoardSize; ++c) {
    EXPECT_EQ(sheet.FirstNumbers[c], static_cast<float>(c));
    EXPECT_EQ(sheet.SecondNumbers[c], static_cast<float>(c));
    for (std::size_t r = 0; r < drills::kBoardSize; ++r)
      EXPECT_EQ(sheet.CorrectAnswers[r][c], 0.0f);
  }
}

TEST_F(WordProblemSheetTest, APoseWritesItsColumnsNumbersAndItsCellsAnswerOnly) {
  drills::StartWordProblems(sheet);
  // A full copy taken before the click, against which the untouched columns are compared
  // afterwards.
  const drills::WordProblemSheet before = sheet;
  // Row 2, column 4: A = 101 + floor(r * 99), B = 11 + floor(r * 9).
  const std::string sentence = Click(2, 4, {0.0f, 0.0f});
  // The sentence opens with an ASCII blank, so the number fills bytes 1 to 3 of these four.
  EXPECT_EQ(sentence.substr(0, 4), " 101");
  EXPECT_EQ(Answer(2, 4), 2.0f);  // 101 in boxes of 11 leaves 2
  EXPECT_EQ(sheet.FirstNumbers[4], 101.0f);
  EXPECT_EQ(sheet.SecondNumbers[4], 11.0f);
  for (std::size_t c = 0; c < drills::kBoardSize; ++c) {
    if (c == 4) continue;
    EXPECT_EQ(sheet.FirstNumbers[c], before.FirstNumbers[c]);
    EXPECT_EQ(sheet.SecondNumbers[c], before.SecondNumbers[c]);
  }
  for (std::size_t r = 0; r < drills::kBoardSize; ++r) {
    for (std::size_t c = 0; c < drills::kBoardSize; ++c) {
      // Leaves out the posed cell. The other 99 must still hold the zeros that the start put
      // there; the rest of column 4 matters most, since it shares its two numbers with this cell.
      if (r != 2 || c != 4) {
        EXPECT_EQ(sheet.CorrectAnswers[r][c], 0.0f);
      }
    }
  }

  // Another row of the same column takes over the column's numbers; a problem of one number
  // leaves SecondNumbers as it was. Row 4, column 4: A = 1 + floor(r * 10), radius 5 gives 78.
  Click(4, 4, {0.45f});
  // floor(0.45 * 10) is 4, and 1 is added to it.
  EXPECT_EQ(sheet.FirstNumbers[4], 5.0f);
  EXPECT_EQ(sheet.SecondNumbers[4], 11.0f);
  EXPECT_EQ(Answer(4, 4), 78.0f);
  // The answer of row 2 outlives the numbers it was made from. Grading therefore has to use the
  // stored answers: worked out again from the column's present 5 and 11, the remainder would be 5
  // and not 2.
  EXPECT_EQ(Answer(2, 4), 2.0f);
}

TEST_F(WordProblemSheetTest, EveryClickPosesAfresh) {
  // The number of parts is 2 + floor(r * 35). Here r * 35 is 0.5, so the floor is 0 and 360 / 2
  // gives 180.
  Click(4, 3, {0.5f / 35});  // 360 in 2 equal parts
  EXPECT_EQ(Answer(4, 3), 180.0f);
  // Now the floor is 5, so there are 7 parts, and 360 / 7 = 51.4 is cut to 51. The second click
  // replaces the first answer; a cell that has already been posed isn't skipped.
  Click(4, 3, {5.5f / 35});  // 7 equal parts
  EXPECT_EQ(Answer(4, 3), 51.0f);
}

// Covers the two conditions together: the text must not be empty, and the number read from it must
// equal the stored single exactly. Cells that were never posed are graded against the 0 left by
// the start.
TEST_F(WordProblemSheetTest, GradingWantsTextAndTheStoredAnswer) {
  drills::StartWordProblems(sheet);
  // The range has 79 values from 40 up, so 44.5f / 79 draws 40 + 44 = 84.
  Click(1, 0, {44.5f / 79});  // A = 8.4: stored 839.999939, shown 839.9999
  // Any value would do here: the draw changes the number of questions in the sentence but not the
  // answer.
  Click(3, 8, {0.5f});        // the fixed answer 6
  drills::CellTexts texts;
  // The stored single is about 839.999939, but the nearest single to the written 839.9999 is about
  // 839.999878, one step lower.
  texts[1][0] = "839.9999";  // the red correction reads back as another single
  texts[3][8] = "6\r\n";     // Enter stores CR LF, reading stops at the CR
  texts[0][0] = "0";
  texts[0][1] = " ";    // blanks alone: not empty, reads 0
  texts[0][2] = "abc";  // reads 0
  texts[0][3] = "";     // empty: wrong even against 0
  texts[0][4] = "1";
  const drills::BoardGrading grading = drills::GradeWordProblems(sheet, texts);
  EXPECT_FALSE(grading.right[1][0]);
  // This is the text that was typed above, so grading the correction again gives the same
  // correction and never a right mark.
  EXPECT_EQ(drills::NumberText(Answer(1, 0)), "839.9999");
  EXPECT_TRUE(grading.right[3][8]);
  EXPECT_TRUE(grading.right[0][0]);
  EXPECT_TRUE(grading.right[0][1]);
  EXPECT_TRUE(grading.right[0][2]);
  // Differs from the blank and the letters above in being empty. All of them would read as 0, so
  // the number alone can't decide it and emptiness has to be tested in its own right.
  EXPECT_FALSE(grading.right[0][3]);
  EXPECT_FALSE(grading.right[0][4]);
  // The four right cells are (3, 8) and the first three of row 0. The cells whose texts were never
  // set add nothing, although their stored answer is 0.
  EXPECT_EQ(grading.points, 4);
}

}  // namespace
