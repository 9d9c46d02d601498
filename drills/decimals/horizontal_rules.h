#pragma once
// The rules of the horizontal multiplication and division drill, apart from its window: twenty
// problems written on one line, a first operand, a sign, a second operand and the pupil's answer.
// Division sheets are built from the answer, so that every quotient comes out exact.
// Standard C++ only.

#include <array>
#include <cstdint>
#include <string>

namespace drills {

// The operation group's choice: "かけ算" or "わり算".
enum class Operation { Multiply, Divide };

// The window-level fields of the drill: 0 until the first start; they outlive the window's
// closing, so that a grading after reopening works on the last sheet drawn.
struct HorizontalSheet {
  static constexpr int kProblems = 20;  // 0 to 9 in the left column, 10 to 19 in the right
  using Values = std::array<float, kProblems>;

  Values FirstOperands{};   // multiplicand or dividend
  Values SecondOperands{};  // multiplier or divisor
  Values CorrectAnswers{};  // worked out by grading, rounded to three decimals
};

// Start: every field set to 0, then a new sheet for this operation and level (1, 2 or 3); each
// value is computed in double precision and stored as a single.
//   Multiplication, the twenty first operands, then the twenty second operands:
//     level 1: 1 to 9 × 0.1 to 0.9; level 2: 0.01 to 2.99 × 0.1 to 0.9;
//     level 3: 40.1 to 99.9 × 0.01 to 0.09.
//   Division, the twenty divisors first; then for each problem its quotient is drawn into the
//   first operand, which becomes quotient × divisor (stored) and then that rounded (stored):
//     level 1: quotient 1 to 9, divisor 0.1 to 0.9, one decimal;
//     level 2: quotient 0.1 to 0.9, divisor 0.1 to 9.9, two decimals;
//     level 3: quotient 0.1 to 0.9, divisor 0.1 to 39.8, two decimals.
// 40 draws in every case.
void DrawHorizontal(Operation operation, int level, HorizontalSheet& sheet);

// The pupil's twenty answer boxes as typed (UTF-8).
using HorizontalBoxes = std::array<std::string, HorizontalSheet::kProblems>;

struct HorizontalGrading {
  std::int16_t points = 0;
  std::array<bool, HorizontalSheet::kProblems> right{};
};

// Grading under the operation selected now, which need not be the sheet's: each correct answer is
// the product or quotient of the stored operands rounded to three decimals and stored; a problem
// is right, for 5 points, when its box is not empty and its number matches exactly. A zero
// divisor (a sheet never drawn, graded as division) gives the quotient 0.
HorizontalGrading GradeHorizontal(Operation operation, const HorizontalBoxes& boxes,
                                  HorizontalSheet& sheet);

}  // namespace drills
