#pragma once
// The rules of the fraction addition drill: five sums of two fractions over one denominator,
// answered as an improper fraction or a mixed number. Standard C++ only.

#include <array>

#include "drills/fractions/fraction_rules.h"

namespace drills {

// The drill's window-level fields.
struct FractionAdditionSheet : FractionFields {
  // Problem k's correct whole part in the mixed format.
  std::array<float, kFractionProblems> CorrectWholes{};
};

// A start of the format and level (1 to 3; a level outside is taken as the nearest) selected
// now. In order: the ten operands' tenths DrawWhole(10, 1) / 10 at level 1 and DrawWhole(11, 1)
// / 10 above; in the mixed format only, the whole parts DrawWhole(6, 1) of operands 6 to 9
// (the last two problems, k = 3 and 4); then the five denominators DrawWhole(M, 1) * 10 with M = 9,
// 19, 49 by level. 15 draws, 19 in the mixed format. A numerator is the single nearest to tenth
// times denominator. The improper format leaves WholeParts as the last mixed start left them.
FractionShown StartFractionAddition(FractionAdditionSheet& sheet, FractionFormat format, int level);

// A grading by the rule of the format selected now, whatever the sheet was drawn for.
// Improper: the sum of the two numerators over the denominator, both boxes non-empty.
// Mixed: the whole-number quotient of the sum and what the floating-point subtraction leaves of
// it (a red whole of 0 hidden for k = 0 to 2), k = 3 and 4 adding both operands' whole
// parts; right with all three boxes matching, or with the whole alone where nothing is left
// (which also hides the red fraction). Before the first start the division by 0 gives 0.
FractionGrading GradeFractionAddition(FractionAdditionSheet& sheet, FractionFormat format,
                                      const FractionBoxes& boxes);

}  // namespace drills
