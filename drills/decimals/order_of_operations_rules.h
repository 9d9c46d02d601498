#pragma once
// The rules of the order-of-operations drill, apart from its window: ten rows, each an
// expression of three shown numbers A, B and C in a fixed shape (the operators and brackets are
// printed in the window; only the numbers are drawn):
//   0  A + B − C        1  A + B × C        2  A × B ÷ C        3  A − B + C
//   4  (A + B) ÷ C      5  A ÷ B − C        6  A × (B − C)      7  A ÷ (B − C)
//   8  A − B ÷ C        9  A ÷ B + C
// The draws are built so that in exact arithmetic every row comes out at a short decimal or a
// whole number. A, B, C and the held values T and S are stored as singles as soon as they are
// known, a drawn k or m enters the computation as drawn, every computation runs in double
// precision, and the correct value is stored as a single with no rounding to decimal places; so
// a right decimal is refused wherever the stored value is not the single nearest to it, and a few
// sheets show long digit strings or a tiny A in the exponent form.
// Standard C++ only.

#include <array>
#include <cstdint>
#include <string>

namespace drills {

// The window-level fields of the drill: 0 until the first start; they outlive the window's
// closing, so that a grading after reopening works on the last sheet drawn.
struct OrderOfOperationsSheet {
  static constexpr int kRows = 10;
  using Values = std::array<float, kRows>;

  Values FirstOperands{};   // A
  Values SecondOperands{};  // B
  Values ThirdOperands{};   // C
  Values CorrectAnswers{};  // each row's value, set by the start
};

// Start: the ten rows of this level (1, 2 or 3), row 0 first, three draws a row (30 in all):
//   rows 0, 1, 3  A, B, C
//   row 2   C; k, then B = C × k; A                       correct A × B ÷ C
//   row 4   C; k, then T = C × k; B; then A = T − B        correct (A + B) ÷ C
//   row 5   S; B; C; then A = (S + C) × B                  correct S
//   row 6   A; k, then S = A × k; C; then B = S ÷ A + C    correct S
//   row 7   B; C; k, then A = (B − C) × k                  correct A ÷ (B − C)
//   row 8   C; k, then B = C × k (level 1: ÷ 10 as well); m, then A = B ÷ C + m
//                                                          correct A − B ÷ C
//   row 9   B; k, then A = B × k; C                        correct A ÷ B + C
void DrawOrderOfOperations(int level, OrderOfOperationsSheet& sheet);

// The pupil's ten answer boxes as typed (UTF-8).
using OrderOfOperationsBoxes = std::array<std::string, OrderOfOperationsSheet::kRows>;

struct OrderOfOperationsGrading {
  std::int16_t points = 0;
  std::array<bool, OrderOfOperationsSheet::kRows> right{};
};

// Grading reads no option and changes no field: a row is right, for 10 points, when its box is
// not empty and its number matches the stored correct value exactly.
OrderOfOperationsGrading GradeOrderOfOperations(const OrderOfOperationsBoxes& boxes,
                                                const OrderOfOperationsSheet& sheet);

}  // namespace drills
