#pragma once
// The rules of the elevator multiplication and division drill. Standard C++ only.
//
// On the left a multiplication elevator: a start number S multiplied in turn by 2 to 7, the
// running products typed in answer boxes 0 to 5. On the right a division ladder: a dividend
// divided in turn by 2 to 9, each quotient typed under its row, where it becomes the number of
// the next row (answer boxes 6 to 12); the last quotient Q is shown. The dividend is built from
// Q upwards by multiplying it by 9, 8, ..., 2.

#include <array>
#include <cstdint>
#include <string>

namespace drills {

// The window-level fields of the drill, all 0 when the window object is made; they keep their
// values while the window is closed.
struct MultiplyDivideSheet {
  static constexpr int kBoxes = 13;
  static constexpr int kColumnBoxes = 6;  // boxes 0 to 5; the ladder's are 6 to 12
  static constexpr int kShown = 17;       // the numbers the window shows
  // Indices into Operands.
  static constexpr int kStart = 0;            // S
  static constexpr int kFirstMultiplier = 1;  // 1 .. 6 hold 2 .. 7
  static constexpr int kDividend = 7;
  static constexpr int kFirstDivisor = 8;    // 8 .. 15 hold 2 .. 9
  static constexpr int kFinalQuotient = 16;  // Q

  // Element k is the window's shown number k.
  std::array<float, kShown> Operands{};
  // 0 .. 5: the running products, computed by grading; 6 .. 12: the quotients of ladder rows
  // 0 to 6, computed by start.
  std::array<float, 15> CorrectAnswers{};
  std::array<double, 15> PupilAnswers{};  // 0 .. 12: the answer boxes as read by grading
  // The loop index of start and grading. The drill declares it among its window-level fields, so
  // it is one here, beside the sheet, rather than a local of each loop: every loop counts in it
  // (the ladder's counts down from 11 to 6), and it keeps the value that ended the last one. That
  // value means nothing between events, and nothing reads it there.
  std::int16_t Counter = 0;
};

// The instruction each level sets into the instruction label (UTF-8): the same text at levels 1
// and 2; at level 3 the computer owns up to its slips in decimal division.
const char* MultiplyDivideInstruction(int level);

// A start at level 1, 2 or 3 (a level outside is taken as the nearest): draws S, then Q (two
// DrawWhole; at level 3 each divided by 100 in double and stored as a single), stores the
// multipliers and divisors, then builds the ladder from the bottom up, each product from the
// single stored just before it.
void StartMultiplyDivide(MultiplyDivideSheet& sheet, int level);

struct MultiplyDivideGrading {
  std::int16_t points = 0;
  std::array<bool, MultiplyDivideSheet::kBoxes> right{};
  std::array<std::string, MultiplyDivideSheet::kBoxes> corrections{};  // every box gets its own
};

// Points of a right box: 8 for the products after × 2 to × 6, 10 after × 7; 7 for the quotients
// after ÷ 2 to ÷ 7, 8 after ÷ 8. Each half is worth 50.
inline constexpr std::array<std::int16_t, MultiplyDivideSheet::kBoxes> kMultiplyDividePoints = {
    8, 8, 8, 8, 8, 10, 7, 7, 7, 7, 7, 7, 8};

// Grades the sheet against the thirteen answer boxes (UTF-8): recomputes the products from
// Operands, compares the ladder boxes with the quotients stored by the last start. Fills
// PupilAnswers and CorrectAnswers 0 to 5. No box has to be non-empty.
MultiplyDivideGrading GradeMultiplyDivide(
    MultiplyDivideSheet& sheet, const std::array<std::string, MultiplyDivideSheet::kBoxes>& boxes);

}  // namespace drills
