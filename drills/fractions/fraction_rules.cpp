/*
 * Grades fraction answers in steps that the drills can share. The boxes are first read into the
 * pupil fields, then each problem's correct fraction is stored and compared with the typed text.
 * The improper rule gets its numerator through a function pointer, so it needs no knowledge of the
 * operation.
 */
#include "drills/fractions/fraction_rules.h"

#include "drills/common/numbers.h"

namespace drills {

void ReadFractionBoxes(FractionFields& fields, const FractionBoxes& boxes) {
  for (int j = 0; j < kFractionOperands; ++j) {
    fields.PupilFractions[j] = ReadAnswer(boxes.fractions[j]);
  }
  for (int k = 0; k < kFractionProblems; ++k) fields.PupilWholes[k] = ReadAnswer(boxes.wholes[k]);
}

// Compares with what CorrectFractions holds now, so the caller must store both elements of problem
// k first.
bool FractionMatches(const FractionFields& fields, const FractionBoxes& boxes, int k) {
  const int j = 2 * k;
  return AnswerMatches(boxes.fractions[j], fields.CorrectFractions[j]) &&
         AnswerMatches(boxes.fractions[j + 1], fields.CorrectFractions[j + 1]);
}

bool FractionBoxesEmpty(const FractionBoxes& boxes, int k) {
  return !IsNonEmpty(boxes.fractions[2 * k]) && !IsNonEmpty(boxes.fractions[2 * k + 1]);
}

FractionGrading GradeImproperFractions(FractionFields& fields, const FractionBoxes& boxes,
                                       ImproperNumerator numerator) {
  ReadFractionBoxes(fields, boxes);
  FractionGrading grading;
  for (int k = 0; k < kFractionProblems; ++k) {
    const int j = 2 * k;
    fields.CorrectFractions[j] = numerator(fields, j);
    fields.CorrectFractions[j + 1] = fields.Denominators[j];
    // The explicit tests keep a blank box from scoring, whatever AnswerMatches makes of empty
    // text.
    grading.right[k] = IsNonEmpty(boxes.fractions[j]) && IsNonEmpty(boxes.fractions[j + 1]) &&
                       FractionMatches(fields, boxes, k);
    if (grading.right[k])
      grading.points = static_cast<std::int16_t>(grading.points + kFractionPoints);
    grading.fractionCorrections[j] = NumberText(fields.CorrectFractions[j]);
    grading.fractionCorrections[j + 1] = NumberText(fields.CorrectFractions[j + 1]);
  }
  return grading;
}

}  // namespace drills
