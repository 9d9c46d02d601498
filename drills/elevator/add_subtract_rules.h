#pragma once
// The rules of the elevator addition and subtraction drill. Standard C++ only.
//
// Two elevators stand side by side. An elevator is a top number and six steps; every step carries
// the same operator and the same operand, and under each step the pupil writes the running
// result. Answer box k (0 to 11) is step (k mod 6) + 1 of the left elevator for k < 6 and of the
// right one from k = 6 on; its result, the pupil's number and its red correction share the index.

#include <array>
#include <cstdint>
#include <string>

namespace drills {

enum class ElevatorOperation { Addition, Subtraction };

// The window-level fields of the drill. Each array has 15 elements; the drill uses the indices
// named here and leaves the others 0. All are 0 when the window object is made, and they keep
// their values until a start or a grading overwrites them, also while the window is closed.
struct AddSubtractSheet {
  static constexpr int kBoxes = 12;
  static constexpr int kSteps = 6;
  static constexpr int kLabels = 14;  // the top numbers and operands shown, 0 .. 13
  static constexpr int kRight = 7;    // the right elevator's index in Operands and TopNumbers

  std::array<float, 15> Operands{};        // 0: the left operand N; 7: the right operand M
  std::array<float, 15> TopNumbers{};      // 0, 7: 6N and 6M, written only by a subtraction start
  std::array<float, 15> CorrectAnswers{};  // 0 .. 11: the running results, computed by grading
  std::array<double, 15> PupilAnswers{};   // 0 .. 11: the answer boxes as read by grading
  // The loop index of start and grading. The drill declares it among its window-level fields, so
  // it is one here, beside the sheet, rather than a local of each loop: every loop counts in it,
  // and it keeps the value that ended the last one. That value means nothing between events, and
  // nothing reads it there.
  std::int16_t Counter = 0;
};

// What a start shows: the fourteen numbers (top number, six operands, then the same for the
// right elevator) and the sign of all twelve steps.
struct AddSubtractShown {
  std::array<float, AddSubtractSheet::kLabels> numbers{};
  const char* sign = nullptr;  // "＋" or "－"
};

// A start at level 1, 2 or 3 (a level outside is taken as the nearest): draws N, then M, with one
// DrawWhole each (1 to 99, 101 to 999, 10001 to 909999). A subtraction start also stores the top
// numbers 6N and 6M; an addition start leaves them as they were.
AddSubtractShown StartAddSubtract(AddSubtractSheet& sheet, ElevatorOperation operation, int level);

// One grading: points of the right boxes, and for every box whether it was right and the text of
// its red correction. Every box gets its correction, right or wrong.
struct AddSubtractGrading {
  std::int16_t points = 0;
  std::array<bool, AddSubtractSheet::kBoxes> right{};
  std::array<std::string, AddSubtractSheet::kBoxes> corrections{};
};

// Points of a right box: 8 for steps 1 to 5 of either elevator, 10 for step 6.
inline constexpr std::array<std::int16_t, AddSubtractSheet::kBoxes> kAddSubtractPoints = {
    8, 8, 8, 8, 8, 10, 8, 8, 8, 8, 8, 10};

// Grades the sheet against the twelve answer boxes (UTF-8) with the operation selected now:
// addition runs N + N, + N, ... from the operand, subtraction runs from the stored top number
// down. Fills PupilAnswers and CorrectAnswers. In subtraction the last box of an elevator counts
// only when the box above it is right too. No box has to be non-empty.
AddSubtractGrading GradeAddSubtract(AddSubtractSheet& sheet, ElevatorOperation operation,
                                    const std::array<std::string, AddSubtractSheet::kBoxes>& boxes);

}  // namespace drills
