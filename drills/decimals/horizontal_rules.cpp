/*
 * Draws and grades sheets of twenty horizontal problems without any window. DrawHorizontal picks a
 * row of number ranges by operation and level and fills the operands; GradeHorizontal works the
 * answers out again from the stored operands and compares the boxes with them. The caller's sheet
 * is the only link between the two, so grading uses whatever operands it holds.
 */
#include "drills/decimals/horizontal_rules.h"

#include <algorithm>

#include "drills/common/numbers.h"

namespace drills {
namespace {

constexpr std::size_t kProblems = HorizontalSheet::kProblems;

// DrawWhole(n, k) / over, in double precision.
struct Whole {
  int n;
  int k;
  double over;

  // With {299, 1, 100} this is a whole number from 1 to 299 over 100, so 0.01 to 2.99. The divisor
  // is a double, which keeps the fraction.
  double Draw() const { return DrawWhole(n, k) / over; }
};

struct Block {
  Whole first;   // multiplicand, or the quotient a dividend is built from
  Whole second;  // multiplier or divisor
  int places;    // division: the decimals the dividend is rounded to
};

constexpr std::array<Block, 3> kMultiplication = {{
    {{9, 1, 1}, {9, 1, 10}, 0},
    {{299, 1, 100}, {9, 1, 10}, 0},
    {{599, 401, 10}, {9, 1, 100}, 0},
}};
constexpr std::array<Block, 3> kDivision = {{
    {{9, 1, 1}, {9, 1, 10}, 1},
    {{9, 1, 10}, {99, 1, 10}, 2},
    {{9, 1, 10}, {398, 1, 10}, 2},
}};

}  // namespace

void DrawHorizontal(Operation operation, int level, HorizontalSheet& s) {
  s = HorizontalSheet{};
  // A level outside 1 to 3 is moved to the nearer end, so the table index stays within 0 to 2.
  const auto row = static_cast<std::size_t>(std::clamp(level, 1, 3) - 1);
  if (operation == Operation::Multiply) {
    const Block& block = kMultiplication[row];
    for (float& first : s.FirstOperands) first = StoreSingle(block.first.Draw());
    for (float& second : s.SecondOperands) second = StoreSingle(block.second.Draw());
    return;
  }
  const Block& block = kDivision[row];
  for (float& divisor : s.SecondOperands) divisor = StoreSingle(block.second.Draw());
  for (std::size_t i = 0; i < kProblems; ++i) {
    float& dividend = s.FirstOperands[i];
    dividend = StoreSingle(block.first.Draw());  // the quotient, for a moment
    dividend = StoreSingle(static_cast<double>(dividend) * s.SecondOperands[i]);
    // Takes off the error left by inexact singles without losing a digit: at level 2, 0.7 × 3.9 =
    // 2.73 has just the two decimals kept.
    dividend = StoreSingle(RoundToDecimals(dividend, block.places));
  }
}

HorizontalGrading GradeHorizontal(Operation operation, const HorizontalBoxes& boxes,
                                  HorizontalSheet& s) {
  HorizontalGrading grading;
  for (std::size_t i = 0; i < kProblems; ++i) {
    const double first = s.FirstOperands[i];
    const double second = s.SecondOperands[i];
    double exact = 0;
    if (operation == Operation::Multiply) {
      exact = first * second;
    } else if (second != 0) {
      exact = first / second;
    }
    s.CorrectAnswers[i] = StoreSingle(RoundToDecimals(exact, 3));
    const std::string& box = boxes[i];
    // An empty box would read as 0 and match a correct answer of 0, so it is ruled out first.
    grading.right[i] = IsNonEmpty(box) && AnswerMatches(box, s.CorrectAnswers[i]);
    if (grading.right[i]) grading.points = static_cast<std::int16_t>(grading.points + 5);
  }
  return grading;
}

}  // namespace drills
