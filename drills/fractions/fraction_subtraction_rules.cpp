#include "drills/fractions/fraction_subtraction_rules.h"

#include <algorithm>

#include "drills/common/numbers.h"

namespace drills {
namespace {

// Improper format: the subtrahend's tenth DrawWhole(T, 2) / 10, the difference DrawWhole(G, 1).
int TenthRange(int level) { return level == 1 ? 10 : 11; }
int DifferenceRange(int level) { return level == 1 ? 9 : level == 2 ? 29 : 49; }
// Both formats: the denominator DrawWhole(M, 1) * 10.
int DenominatorRange(int level) { return level == 1 ? 9 : level == 2 ? 19 : 49; }

void ShowOperands(const FractionSubtractionSheet& sheet, FractionShown& shown, int j) {
  for (const int o : {j, j + 1}) {
    shown.denominators[o] = NumberText(sheet.Denominators[o]);
    shown.numerators[o] = NumberText(sheet.Numerators[o]);
  }
}

void DrawImproper(FractionSubtractionSheet& sheet, FractionShown& shown, int level) {
  const int tenths = TenthRange(level);
  for (int j = 0; j < kFractionOperands; j += 2) {
    sheet.FractionValues[j] = static_cast<float>(DrawWhole(tenths, 2) / 10.0);
  }
  const int denominators = DenominatorRange(level);
  const int differences = DifferenceRange(level);
  for (int k = 0; k < kFractionProblems; ++k) {
    const int j = 2 * k;
    sheet.Denominators[j] = static_cast<float>(DrawWhole(denominators, 1) * 10.0);
    sheet.Denominators[j + 1] = sheet.Denominators[j];
    sheet.Numerators[j + 1] =
        static_cast<float>(double{sheet.FractionValues[j]} * double{sheet.Denominators[j]});
    const double difference = DrawWhole(differences, 1);
    sheet.Numerators[j] = static_cast<float>(double{sheet.Numerators[j + 1]} + difference);
    ShowOperands(sheet, shown, j);
  }
}

void DrawMixed(FractionSubtractionSheet& sheet, FractionShown& shown, int level) {
  for (int j = 0; j < kFractionOperands; ++j) {
    sheet.FractionValues[j] = static_cast<float>(DrawWhole(10, 1) / 10.0);
  }
  for (int k = 0; k < kFractionProblems; ++k) {
    const int j = 2 * k;
    sheet.WholeParts[j + 1] = static_cast<float>(DrawWhole(4, 1));
    sheet.WholeParts[j] = static_cast<float>(double{sheet.WholeParts[j + 1]} + DrawWhole(3, 1));
    shown.wholes[j] = NumberText(sheet.WholeParts[j]);
    shown.wholes[j + 1] = NumberText(sheet.WholeParts[j + 1]);
  }
  const int denominators = DenominatorRange(level);
  for (int k = 0; k < kFractionProblems; ++k) {
    const int j = 2 * k;
    sheet.Denominators[j] = static_cast<float>(DrawWhole(denominators, 1) * 10.0);
    sheet.Denominators[j + 1] = sheet.Denominators[j];
    sheet.Numerators[j] =
        static_cast<float>(double{sheet.FractionValues[j]} * double{sheet.Denominators[j]});
    sheet.Numerators[j + 1] =
        static_cast<float>(double{sheet.FractionValues[j + 1]} * double{sheet.Denominators[j]});
    ShowOperands(sheet, shown, j);
  }
}

// A numerator may lie one unit in the last place off its whole number; rounding the difference
// to one decimal brings it back to the drawn difference.
float RoundedDifference(const FractionFields& fields, int j) {
  const float difference =
      static_cast<float>(double{fields.Numerators[j]} - double{fields.Numerators[j + 1]});
  return static_cast<float>(RoundToDecimals(difference, 1));
}

FractionGrading GradeMixed(FractionSubtractionSheet& sheet, const FractionBoxes& boxes) {
  ReadFractionBoxes(sheet, boxes);
  FractionGrading grading;
  grading.showsWholeBoxes = true;
  for (int k = 0; k < kFractionProblems; ++k) {
    const int j = 2 * k;
    sheet.CorrectFractions[j + 1] = sheet.Denominators[j];
    // The whole parts in units of the denominator, kept apart from WholeParts so that grading
    // leaves the sheet as it was drawn.
    const float minuendWholes =
        static_cast<float>(double{sheet.WholeParts[j]} * double{sheet.CorrectFractions[j + 1]});
    const float subtrahendWholes =
        static_cast<float>(double{sheet.WholeParts[j + 1]} * double{sheet.CorrectFractions[j + 1]});
    const float improper =
        static_cast<float>((double{sheet.Numerators[j]} + double{minuendWholes}) -
                           (double{sheet.Numerators[j + 1]} + double{subtrahendWholes}));
    // Before the first start the denominator is 0: the whole-number division then gives the
    // quotient 0 and leaves the whole numerator as the remainder.
    sheet.CorrectWholes[k] = WholeDivide(improper, sheet.CorrectFractions[j + 1]);
    sheet.CorrectFractions[j] =
        static_cast<float>(WholeRemainder(improper, sheet.CorrectFractions[j + 1]));

    const bool wholeMatches = AnswerMatches(boxes.wholes[k], sheet.CorrectWholes[k]);
    const bool fullAnswer = FractionMatches(sheet, boxes, k) && wholeMatches &&
                            (k < 3 || IsNonEmpty(boxes.fractions[j]));
    const bool nothingLeft = sheet.CorrectFractions[j] == 0.0f;
    const bool wholeOnly = FractionBoxesEmpty(boxes, k) && wholeMatches && nothingLeft;
    // A remainder of 0 hides the red fraction part, whatever was typed.
    grading.hidesFraction[k] = nothingLeft;
    // On a drawn sheet the two answers exclude each other; before the first start (every value
    // 0) both can hold, and the problem still scores once.
    grading.right[k] = fullAnswer || wholeOnly;
    if (grading.right[k])
      grading.points = static_cast<std::int16_t>(grading.points + kFractionPoints);
    grading.fractionCorrections[j] = NumberText(sheet.CorrectFractions[j]);
    grading.fractionCorrections[j + 1] = NumberText(sheet.CorrectFractions[j + 1]);
    grading.wholeCorrections[k] =
        sheet.CorrectWholes[k] == 0 ? std::string() : NumberText(sheet.CorrectWholes[k]);
  }
  return grading;
}

}  // namespace

FractionShown StartFractionSubtraction(FractionSubtractionSheet& sheet, FractionFormat format,
                                       int level) {
  level = std::clamp(level, 1, 3);
  FractionShown shown;
  if (format == FractionFormat::Mixed) {
    DrawMixed(sheet, shown, level);
  } else {
    DrawImproper(sheet, shown, level);
  }
  return shown;
}

FractionGrading GradeFractionSubtraction(FractionSubtractionSheet& sheet, FractionFormat format,
                                         const FractionBoxes& boxes) {
  sheet.CorrectWholes.fill(0);
  if (format == FractionFormat::Mixed) return GradeMixed(sheet, boxes);
  FractionGrading grading = GradeImproperFractions(sheet, boxes, RoundedDifference);
  // The red whole parts were emptied before the rule ran; the improper rule writes none.
  grading.wholeCorrections.fill(std::string());
  return grading;
}

}  // namespace drills
