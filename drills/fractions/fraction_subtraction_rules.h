#pragma once
// The rules of the fraction subtraction drill: five differences of two fractions over one
// denominator, the larger first, answered as an improper fraction or a mixed number. Standard
// C++ only.

#include <array>
#include <cstdint>

#include "drills/fractions/fraction_rules.h"

namespace drills {

// The drill's window-level fields. Operand 2k is the minuend, 2k + 1 the subtrahend.
struct FractionSubtractionSheet : FractionFields {
  // Problem k's correct whole part, a 32-bit whole number; 0 at the start of every grading.
  std::array<std::int32_t, kFractionProblems> CorrectWholes{};
};

// A start of the format and level (1 to 3; a level outside is taken as the nearest) selected
// now.
// Improper, 15 draws: the five subtrahends' tenths DrawWhole(T, 2) / 10 (T = 10 at level 1, 11
// above) into the even FractionValues; then for each problem the denominator DrawWhole(M, 1) *
// 10 (M = 9, 19, 49) and the difference DrawWhole(G, 1) (G = 9, 29, 49): the subtrahend's
// numerator is tenth times denominator, the minuend's that plus the difference.
// Mixed, 25 draws: the ten tenths DrawWhole(10, 1) / 10; for each problem the subtrahend's
// whole part DrawWhole(4, 1) and the minuend's, that plus DrawWhole(3, 1); the five
// denominators DrawWhole(M, 1) * 10.
FractionShown StartFractionSubtraction(FractionSubtractionSheet& sheet, FractionFormat format,
                                       int level);

// A grading by the rule of the format selected now, whatever the sheet was drawn for. Every red
// whole part is emptied first.
// Improper: the difference of the numerators rounded to one decimal (which brings a numerator
// one unit in the last place off its whole number back to the drawn difference) over the
// denominator, both boxes non-empty.
// Mixed: both operands made improper with their whole parts, the difference divided as whole
// numbers into the red whole part (left empty when 0) and the remainder; right with all three
// boxes matching (the whole compared exactly in double precision; for k = 3 and 4 the numerator
// box must be non-empty), or with the whole alone where nothing is left. A remainder of 0 hides
// the red fraction, whatever was typed. The whole parts are multiplied by the denominator apart
// from WholeParts, so grading leaves the drawn sheet as it was.
FractionGrading GradeFractionSubtraction(FractionSubtractionSheet& sheet, FractionFormat format,
                                         const FractionBoxes& boxes);

}  // namespace drills
