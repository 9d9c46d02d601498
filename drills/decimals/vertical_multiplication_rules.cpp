/*
 * Draws the operands of fifteen multiplications from a table of levels and grades typed products
 * against them. A start stores each operand as a single in the sheet and returns its text; a
 * grading multiplies the stored singles, so the sheet must be the same object in both calls. Both
 * use the sheet's Counter as loop index and leave it at 15.
 */
#include "drills/decimals/vertical_multiplication_rules.h"

#include <algorithm>

#include "drills/common/numbers.h"

namespace drills {
namespace {

// One operand of a level's block: (DrawWhole(n, k) * times + plus) / over, in double precision.
struct OperandDraw {
  int n;
  int k;
  double times;
  double plus;
  double over;

  // With {9, 0, 10, 1, 10}, a whole number of 3 becomes (3 * 10 + 1) / 10 = 3.1.
  double Draw() const { return (DrawWhole(n, k) * times + plus) / over; }
};

struct BlockDraw {
  OperandDraw multiplicand;
  OperandDraw multiplier;
};

// A whole number of 27 becomes 2.7 here and 0.27 with Hundredths.
constexpr OperandDraw Tenths(int n) { return {n, 1, 1, 0, 10}; }
constexpr OperandDraw Hundredths(int n) { return {n, 1, 1, 0, 100}; }
// Per level, the three blocks of five problems (0 to 4, 5 to 9, 10 to 14).
constexpr std::array<std::array<BlockDraw, 3>, 3> kLevelDraws = {{
    // level 1: 0.1, 1.1 … 8.1 × 1..9; 0.1..2.9 × 0.1..0.9; 0.1..9.9 × 0.1..0.9
    {{{{9, 0, 10, 1, 10}, {9, 1, 1, 0, 1}}, {Tenths(29), Tenths(9)}, {Tenths(99), Tenths(9)}}},
    // level 2: 0.1..9.9 × 0.1..0.9; 0.01..0.99 × 0.1..0.9; 0.01..0.99 × 0.01..0.09
    {{{Tenths(99), Tenths(9)}, {Hundredths(99), Tenths(9)}, {Hundredths(99), Hundredths(9)}}},
    // level 3: 0.1..99.9 × 0.1..0.9; 0.01..9.99 × 0.1..0.9; 0.01..9.99 × 0.01..0.09
    {{{Tenths(999), Tenths(9)}, {Hundredths(999), Tenths(9)}, {Hundredths(999), Hundredths(9)}}},
}};

}  // namespace

VerticalMultiplicationShown StartVerticalMultiplication(VerticalMultiplicationSheet& sheet,
                                                        int level) {
  VerticalMultiplicationShown shown;
  // Clamping comes before the subtraction, so level 0 reads row 0 and level 7 reads row 2, and the
  // index stays inside the table.
  const auto& blocks = kLevelDraws[static_cast<std::size_t>(std::clamp(level, 1, 3) - 1)];
  for (int block = 0; block < 3; ++block) {
    const BlockDraw& draw = blocks[static_cast<std::size_t>(block)];
    const auto first = static_cast<std::int16_t>(block * 5);
    for (sheet.Counter = first; sheet.Counter < first + 5; ++sheet.Counter) {
      const auto u = static_cast<std::size_t>(sheet.Counter);
      // The text is made from the stored single, so the pupil sees the same value that grading
      // multiplies.
      sheet.Multiplicands[u] = static_cast<float>(draw.multiplicand.Draw());
      shown.multiplicands[u] = NumberText(sheet.Multiplicands[u]);
    }
    // A separate loop keeps the draw order; merging it with the one above would hand the draws to
    // other operands.
    for (sheet.Counter = first; sheet.Counter < first + 5; ++sheet.Counter) {
      const auto u = static_cast<std::size_t>(sheet.Counter);
      sheet.Multipliers[u] = static_cast<float>(draw.multiplier.Draw());
      shown.multipliers[u] = NumberText(sheet.Multipliers[u]);
    }
  }
  return shown;
}

VerticalMultiplicationGrading GradeVerticalMultiplication(
    VerticalMultiplicationSheet& sheet,
    const std::array<std::string, kMultiplicationProblems>& boxes) {
  for (sheet.Counter = 0; sheet.Counter < kMultiplicationProblems; ++sheet.Counter) {
    const auto u = static_cast<std::size_t>(sheet.Counter);
    sheet.PupilAnswers[u] = StoreSingle(ReadAnswer(boxes[u]));
  }
  VerticalMultiplicationGrading grading;
  for (sheet.Counter = 0; sheet.Counter < kMultiplicationProblems; ++sheet.Counter) {
    const auto u = static_cast<std::size_t>(sheet.Counter);
    // The factors are widened first, so the multiplication runs in double precision. Two operands
    // have at most two decimals each, so four are enough: 9.99 x 0.09 is 0.8991, and rounding
    // removes the small error the singles bring in.
    const double product = double{sheet.Multiplicands[u]} * double{sheet.Multipliers[u]};
    sheet.CorrectAnswers[u] = static_cast<float>(RoundToDecimals(product, 4));
    // Both are singles: the answer as read and rounded, and the rounded product.
    grading.right[u] = sheet.PupilAnswers[u] == sheet.CorrectAnswers[u];
    if (grading.right[u]) {
      // The sum is computed as int and cast back; fifteen right products give 15 * 6 = 90, well
      // within range.
      grading.points = static_cast<std::int16_t>(grading.points + kMultiplicationPoints);
    }
    grading.corrections[u] = NumberText(sheet.CorrectAnswers[u]);
  }
  return grading;
}

}  // namespace drills
