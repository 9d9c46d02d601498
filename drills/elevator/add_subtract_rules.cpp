/*
 * Draws the numbers of an addition or subtraction sheet and later marks the twelve answers against
 * results it works out itself. A start stores in the caller's sheet what the marking needs: the
 * operands and, in subtraction, the top numbers. The grading rebuilds every running result from
 * them, so both calls must get the same sheet, start first. Grading leaves operands and top
 * numbers alone and can be repeated.
 */
#include "drills/elevator/add_subtract_rules.h"

#include <algorithm>
#include <cstddef>

#include "drills/common/numbers.h"

namespace drills {
namespace {

// The draw covers n consecutive whole numbers from k on: {899, 101} ends at 101 + 899 - 1 = 999.
struct WholeDraw {
  std::int32_t n;
  std::int32_t k;
};

// DrawWhole(n, k) of each level: 1 to 99, 101 to 999, 10001 to 909999.
constexpr std::array<WholeDraw, 3> kLevelDraws = {{{99, 1}, {899, 101}, {899999, 10001}}};

constexpr const char* kPlus = "＋";
constexpr const char* kMinus = "－";

std::size_t Element(int k) { return static_cast<std::size_t>(k); }

// The elevator whose box k is: 0 for boxes 0 to 5, 7 (its index in Operands) for 6 to 11.
int ElevatorOf(int box) { return box < AddSubtractSheet::kSteps ? 0 : AddSubtractSheet::kRight; }

}  // namespace

AddSubtractShown StartAddSubtract(AddSubtractSheet& sheet, ElevatorOperation operation, int level) {
  // The clamp keeps the index inside the table: level 0 counts as 1 and takes row 0, level 7
  // counts as 3 and takes row 2.
  const WholeDraw draw = kLevelDraws[Element(std::clamp(level, 1, 3) - 1)];
  const bool subtraction = operation == ElevatorOperation::Subtraction;
  AddSubtractShown shown;
  shown.sign = subtraction ? kMinus : kPlus;

  // The left elevator first, then the right one: numbers 0 to 6, then 7 to 13.
  for (const int e : {0, AddSubtractSheet::kRight}) {
    sheet.Operands[Element(e)] = static_cast<float>(DrawWhole(draw.n, draw.k));
    const float operand = sheet.Operands[Element(e)];
    float top = operand;
    if (subtraction) {
      // The top number is six operands, so the sixth subtraction lands on 0. The largest, 6 ×
      // 909999 = 5459994, is below 2^24, so a float holds it exactly.
      sheet.TopNumbers[Element(e)] = static_cast<float>(6.0 * static_cast<double>(operand));
      top = sheet.TopNumbers[Element(e)];
    }
    shown.numbers[Element(e)] = top;
    for (sheet.Counter = 1; sheet.Counter <= AddSubtractSheet::kSteps; ++sheet.Counter) {
      shown.numbers[Element(e + sheet.Counter)] = operand;
    }
  }
  return shown;
}

AddSubtractGrading GradeAddSubtract(
    AddSubtractSheet& sheet, ElevatorOperation operation,
    const std::array<std::string, AddSubtractSheet::kBoxes>& boxes) {
  for (sheet.Counter = 0; sheet.Counter < AddSubtractSheet::kBoxes; ++sheet.Counter) {
    sheet.PupilAnswers[Element(sheet.Counter)] = ReadAnswer(boxes[Element(sheet.Counter)]);
  }

  const bool subtraction = operation == ElevatorOperation::Subtraction;
  AddSubtractGrading grading;
  std::array<bool, AddSubtractSheet::kBoxes> matches{};
  for (sheet.Counter = 0; sheet.Counter < AddSubtractSheet::kBoxes; ++sheet.Counter) {
    const int k = sheet.Counter;
    const int e = ElevatorOf(k);
    const bool firstStep = k % AddSubtractSheet::kSteps == 0;
    const double operand = sheet.Operands[Element(e)];
    // Step 1 starts from the operand (addition) or the stored top number (subtraction); every
    // later step from the result stored for the step above.
    const double above = firstStep ? (subtraction ? sheet.TopNumbers[Element(e)] : operand)
                                   : sheet.CorrectAnswers[Element(k - 1)];
    // The chain runs on the correct results, not the pupil's, so one slip does not spoil the steps
    // below it. With N = 7 a subtraction sheet gives 35, 28, 21, 14, 7, 0 from the top number 42.
    sheet.CorrectAnswers[Element(k)] =
        static_cast<float>(subtraction ? above - operand : above + operand);

    matches[Element(k)] = AnswerMatches(boxes[Element(k)], sheet.CorrectAnswers[Element(k)]);
    const bool lastStep = k % AddSubtractSheet::kSteps == AddSubtractSheet::kSteps - 1;
    // After a subtraction start, step 6 comes to 0 whatever N is, so a match there says little
    // without the box above. Only k = 5 and k = 11 look at k - 1, so that index never falls below
    // 0.
    grading.right[Element(k)] =
        matches[Element(k)] && (!subtraction || !lastStep || matches[Element(k - 1)]);
    if (grading.right[Element(k)]) {
      grading.points = static_cast<std::int16_t>(grading.points + kAddSubtractPoints[Element(k)]);
    }
    grading.corrections[Element(k)] = NumberText(sheet.CorrectAnswers[Element(k)]);
  }
  return grading;
}

}  // namespace drills
