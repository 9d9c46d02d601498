#include "drills/fractions/fraction_addition_rules.h"

#include <algorithm>

#include "drills/common/numbers.h"

namespace drills {
namespace {

// The tenth of every operand: DrawWhole(A, 1) / 10.
int TenthRange(int level) { return level == 1 ? 10 : 11; }
// The denominator of every problem: DrawWhole(M, 1) * 10.
int DenominatorRange(int level) { return level == 1 ? 9 : level == 2 ? 19 : 49; }

float SumOfNumerators(const FractionFields& fields, int j) {
  return static_cast<float>(double{fields.Numerators[j]} + double{fields.Numerators[j + 1]});
}

FractionGrading GradeMixed(FractionAdditionSheet& sheet, const FractionBoxes& boxes) {
  ReadFractionBoxes(sheet, boxes);
  FractionGrading grading;
  grading.showsWholeBoxes = true;
  for (int k = 0; k < kFractionProblems; ++k) {
    const int j = 2 * k;
    sheet.CorrectFractions[j] = SumOfNumerators(sheet, j);
    sheet.CorrectFractions[j + 1] = sheet.Denominators[j];
    sheet.CorrectWholes[k] =
        static_cast<float>(WholeDivide(sheet.CorrectFractions[j], sheet.CorrectFractions[j + 1]));
    if (sheet.CorrectWholes[k] > 0) {
      // What is left over the wholes, subtracted in floating point: a sum a little above a
      // whole number leaves a remainder a little above one too.
      sheet.CorrectFractions[j] = static_cast<float>(double{sheet.CorrectFractions[j]} -
                                                     double{sheet.CorrectFractions[j + 1]} *
                                                         double{sheet.CorrectWholes[k]});
    } else if (k <= 2) {
      grading.hidesWhole[k] = true;
    }
    if (k >= 3) {
      sheet.CorrectWholes[k] =
          static_cast<float>(double{sheet.CorrectWholes[k]} + double{sheet.WholeParts[j]} +
                             double{sheet.WholeParts[j + 1]});
    }

    const bool wholeMatches = AnswerMatches(boxes.wholes[k], sheet.CorrectWholes[k]);
    const bool fullAnswer = FractionMatches(sheet, boxes, k) && wholeMatches;
    const bool wholeOnly =
        sheet.CorrectFractions[j] == 0.0f && FractionBoxesEmpty(boxes, k) && wholeMatches;
    grading.hidesFraction[k] = wholeOnly;
    // On a drawn sheet the two answers exclude each other; before the first start (every value
    // 0) both can hold, and the problem still scores once.
    grading.right[k] = fullAnswer || wholeOnly;
    if (grading.right[k])
      grading.points = static_cast<std::int16_t>(grading.points + kFractionPoints);
    grading.fractionCorrections[j] = NumberText(sheet.CorrectFractions[j]);
    grading.fractionCorrections[j + 1] = NumberText(sheet.CorrectFractions[j + 1]);
    grading.wholeCorrections[k] = NumberText(sheet.CorrectWholes[k]);
  }
  return grading;
}

}  // namespace

FractionShown StartFractionAddition(FractionAdditionSheet& sheet, FractionFormat format,
                                    int level) {
  level = std::clamp(level, 1, 3);
  const bool mixed = format == FractionFormat::Mixed;
  FractionShown shown;

  // Ten tenths, then (mixed only) the four whole parts of k = 3 and 4, then five
  // denominators.
  const int tenths = TenthRange(level);
  for (int j = 0; j < kFractionOperands; ++j) {
    sheet.FractionValues[j] = static_cast<float>(DrawWhole(tenths, 1) / 10.0);
  }
  if (mixed) {
    for (int j = 6; j < kFractionOperands; ++j) {
      sheet.WholeParts[j] = static_cast<float>(DrawWhole(6, 1));
      shown.wholes[j] = NumberText(sheet.WholeParts[j]);
    }
  }
  const int denominators = DenominatorRange(level);
  for (int k = 0; k < kFractionProblems; ++k) {
    const int j = 2 * k;
    sheet.Denominators[j] = static_cast<float>(DrawWhole(denominators, 1) * 10.0);
    sheet.Denominators[j + 1] = sheet.Denominators[j];
    // A numerator is the single nearest to tenth x denominator, which need not be whole.
    for (const int o : {j, j + 1}) {
      sheet.Numerators[o] =
          static_cast<float>(double{sheet.FractionValues[o]} * double{sheet.Denominators[o]});
      shown.denominators[o] = NumberText(sheet.Denominators[o]);
      shown.numerators[o] = NumberText(sheet.Numerators[o]);
    }
  }
  return shown;
}

FractionGrading GradeFractionAddition(FractionAdditionSheet& sheet, FractionFormat format,
                                      const FractionBoxes& boxes) {
  if (format == FractionFormat::Mixed) return GradeMixed(sheet, boxes);
  return GradeImproperFractions(sheet, boxes, SumOfNumerators);
}

}  // namespace drills
