/*
 * Draws the ten rows of a sheet and marks the answers to them. DrawOrderOfOperations picks the
 * table of the level and hands each row to DrawRow, which makes the draws and works backwards
 * where needed, from a chosen result or factor to the operands that give it. The tables say how
 * each quantity is drawn, the cases of DrawRow in which order and what follows from it, so the two
 * must be changed together. GradeOrderOfOperations later reads only the stored correct values and
 * never computes a row again.
 */
#include "drills/decimals/order_of_operations_rules.h"

#include <algorithm>

#include "drills/common/numbers.h"

namespace drills {
namespace {

// DrawWhole(n, k) / over, in double precision; n = 0 marks a quantity the row does not draw.
struct Whole {
  int n = 0;
  int k = 0;
  double over = 1;

  // Does not test n, so a blank table entry must not be drawn: the case for a row in DrawRow may
  // use only the columns that the tables fill for it.
  double Draw() const { return DrawWhole(n, k) / over; }
};

constexpr Whole W(int n, int k) { return {n, k, 1}; }        // a whole number
constexpr Whole Tenths(int n, int k) { return {n, k, 10}; }  // a whole number ÷ 10

// What a row draws at one level; the quantities it computes are left out.
struct RowDraws {
  // The tables fill these by position, so the order of the members is the order of the columns.
  // Each row uses three of the six.
  Whole a, b, c, k, m, s;
};

struct LevelDraws {
  std::array<RowDraws, OrderOfOperationsSheet::kRows> rows;
  double row8Over;  // row 8's B is C × k ÷ this
};

// clang-format off
//                   A                B               C              k          m            S
const LevelDraws kLevel1 = {{{
    {Tenths(9, 11),  Tenths(9, 1),    Tenths(9, 1),   {},            {},        {}},
    {W(9, 11),       W(9, 1),         Tenths(9, 1),   {},            {},        {}},
    {W(9, 1),        {},              Tenths(9, 1),   W(9, 1),       {},        {}},
    {Tenths(9, 15),  Tenths(9, 1),    Tenths(9, 1),   {},            {},        {}},
    {{},             Tenths(9, 1),    Tenths(9, 1),   W(9, 11),      {},        {}},
    {{},             W(9, 1),         Tenths(9, 1),   {},            {},        Tenths(9, 1)},
    {W(9, 1),        {},              W(9, 1),        W(5, 1),       {},        {}},
    {{},             Tenths(19, 15),  Tenths(9, 1),   W(9, 1),       {},        {}},
    {{},             {},              Tenths(9, 1),   W(9, 1),       W(9, 1),   {}},
    {{},             Tenths(9, 1),    W(9, 1),        W(9, 1),       {},        {}},
}}, 10};

const LevelDraws kLevel2 = {{{
    {Tenths(19, 21), Tenths(19, 1),   Tenths(19, 1),  {},            {},        {}},
    {Tenths(19, 21), W(19, 1),        Tenths(19, 1),  {},            {},        {}},
    {W(9, 1),        {},              Tenths(9, 1),   W(19, 1),      {},        {}},
    {Tenths(29, 21), Tenths(19, 1),   Tenths(19, 1),  {},            {},        {}},
    {{},             W(19, 1),        Tenths(9, 1),   W(19, 21),     {},        {}},
    {{},             W(9, 1),         Tenths(9, 1),   {},            {},        Tenths(19, 1)},
    {Tenths(19, 1),  {},              W(9, 1),        W(9, 1),       {},        {}},
    {{},             Tenths(39, 23),  Tenths(19, 1),  W(9, 1),       {},        {}},
    {{},             {},              Tenths(19, 1),  W(19, 1),      W(19, 1),  {}},
    {{},             Tenths(19, 1),   W(39, 1),       W(9, 1),       {},        {}},
}}, 1};

// Only at this level is row 8's m in tenths, so its answer can have a decimal place; at levels 1
// and 2 it is whole.
const LevelDraws kLevel3 = {{{
    {Tenths(39, 21), W(29, 1),        Tenths(19, 1),  {},            {},        {}},
    {Tenths(39, 21), W(29, 1),        Tenths(19, 1),  {},            {},        {}},
    {W(29, 1),       {},              Tenths(9, 1),   W(29, 1),      {},        {}},
    {Tenths(49, 21), Tenths(19, 1),   Tenths(19, 1),  {},            {},        {}},
    {{},             W(39, 1),        Tenths(9, 1),   W(49, 41),     {},        {}},
    {{},             Tenths(19, 1),   Tenths(19, 1),  {},            {},        Tenths(19, 1)},
    {Tenths(49, 1),  {},              Tenths(9, 1),   W(9, 1),       {},        {}},
    {{},             Tenths(59, 43),  Tenths(39, 1),  W(9, 1),       {},        {}},
    {{},             {},              Tenths(39, 1),  W(29, 1),  Tenths(49, 11), {}},
    {{},             Tenths(49, 1),   Tenths(49, 1),  W(9, 1),       {},        {}},
}}, 1};
// clang-format on

float Store(double x) { return StoreSingle(x); }

// One row: its draws and steps in their order, each of A, B, C, T and S stored when known.
void DrawRow(int row, const RowDraws& d, double row8Over, float& a, float& b, float& c,
             float& correct) {
  using D = double;  // a stored single entering a computation
  // Each draw is a statement of its own because C++ does not fix the order in which two draws
  // inside one sum or product would be made. The D{...} casts matter as well: two floats added
  // directly could be rounded to a single at every step.
  switch (row) {
    case 0:
      a = Store(d.a.Draw());
      b = Store(d.b.Draw());
      c = Store(d.c.Draw());
      correct = Store(D{a} + D{b} - D{c});
      break;
    case 1:
      a = Store(d.a.Draw());
      b = Store(d.b.Draw());
      c = Store(d.c.Draw());
      correct = Store(D{a} + D{b} * D{c});
      break;
    case 2: {
      c = Store(d.c.Draw());
      const double k = d.k.Draw();
      // Making B a multiple of C lets the division come out: C = 0.4 and k = 3 give B = 1.2, and
      // with A = 5 the answer is 5 × 1.2 ÷ 0.4 = 15, which is A × k.
      b = Store(D{c} * k);
      a = Store(d.a.Draw());
      correct = Store(D{a} * D{b} / D{c});
      break;
    }
    case 3:
      a = Store(d.a.Draw());
      b = Store(d.b.Draw());
      c = Store(d.c.Draw());
      correct = Store(D{a} - D{b} + D{c});
      break;
    case 4: {
      c = Store(d.c.Draw());
      const double k = d.k.Draw();
      // T is the sum inside the brackets, fixed before it is split: C = 0.5 and k = 12 give T = 6,
      // then B = 0.7 leaves A = 5.3, and (5.3 + 0.7) ÷ 0.5 is k again.
      const float t = Store(D{c} * k);
      b = Store(d.b.Draw());
      a = Store(D{t} - D{b});
      correct = Store((D{a} + D{b}) / D{c});
      break;
    }
    case 5: {
      const float s = Store(d.s.Draw());
      b = Store(d.b.Draw());
      c = Store(d.c.Draw());
      // Solves A ÷ B − C = S for A: S = 0.3, B = 4 and C = 0.5 give A = 3.2.
      a = Store((D{s} + D{c}) * D{b});
      // The drawn S is taken as it is, so the rounding of A on storing does not reach the correct
      // value.
      correct = s;
      break;
    }
    case 6: {
      a = Store(d.a.Draw());
      const double k = d.k.Draw();
      const float s = Store(D{a} * k);
      correct = s;
      c = Store(d.c.Draw());
      // Solves A × (B − C) = S for B: A = 6 and k = 3 give S = 18, and C = 4 then gives B = 7. S
      // is already the correct value, so the rounding of B does not touch it.
      b = Store(D{s} / D{a} + D{c});
      break;
    }
    case 7: {
      b = Store(d.b.Draw());
      c = Store(d.c.Draw());
      const double k = d.k.Draw();
      // B = 1.7, C = 0.5 and k = 4 give A = 4.8, and 4.8 ÷ 1.2 leads back to k. The correct value
      // is still computed from the stored A, not copied from k.
      a = Store((D{b} - D{c}) * k);
      correct = Store(D{a} / (D{b} - D{c}));
      break;
    }
    case 8: {
      c = Store(d.c.Draw());
      const double k = d.k.Draw();
      // With C = 0.4 and k = 6, B is 0.24 at level 1 and 2.4 at levels 2 and 3.
      b = Store(D{c} * k / row8Over);
      const double m = d.m.Draw();
      // Adds the quotient that the row will subtract, so m is the answer: B = 0.24, C = 0.4 and m
      // = 3 give A = 3.6. A tenths m is used before any rounding to a single.
      a = Store(D{b} / D{c} + m);
      correct = Store(D{a} - D{b} / D{c});
      break;
    }
    // Row 9, the last one the caller's loop passes. B = 0.7 and k = 3 give A = 2.1, and C = 5
    // makes the answer 3 + 5 = 8.
    default: {
      b = Store(d.b.Draw());
      const double k = d.k.Draw();
      a = Store(D{b} * k);
      c = Store(d.c.Draw());
      correct = Store(D{a} / D{b} + D{c});
      break;
    }
  }
}

}  // namespace

void DrawOrderOfOperations(int level, OrderOfOperationsSheet& s) {
  const LevelDraws* levels[] = {&kLevel1, &kLevel2, &kLevel3};
  // A level outside 1 to 3 takes the nearest table, 0 the first and 4 the third, which keeps the
  // index within the array.
  const LevelDraws& draws = *levels[std::clamp(level, 1, 3) - 1];
  for (int row = 0; row < OrderOfOperationsSheet::kRows; ++row) {
    const auto i = static_cast<std::size_t>(row);
    DrawRow(row, draws.rows[i], draws.row8Over, s.FirstOperands[i], s.SecondOperands[i],
            s.ThirdOperands[i], s.CorrectAnswers[i]);
  }
}

OrderOfOperationsGrading GradeOrderOfOperations(const OrderOfOperationsBoxes& boxes,
                                                const OrderOfOperationsSheet& s) {
  OrderOfOperationsGrading grading;
  for (std::size_t i = 0; i < OrderOfOperationsSheet::kRows; ++i) {
    // The test for an empty box comes first and ends the check there, so AnswerMatches is not
    // called for a row the pupil passed.
    grading.right[i] = IsNonEmpty(boxes[i]) && AnswerMatches(boxes[i], s.CorrectAnswers[i]);
    if (grading.right[i]) grading.points = static_cast<std::int16_t>(grading.points + 10);
  }
  return grading;
}

}  // namespace drills
