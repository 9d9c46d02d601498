#pragma once
// The rules of the vertical decimal multiplication drill: fifteen products of decimals in three
// blocks of five, 6 points a right product, 90 at most. Standard C++ only.

#include <array>
#include <cstdint>
#include <string>

namespace drills {

inline constexpr int kMultiplicationProblems = 15;
inline constexpr std::int16_t kMultiplicationPoints = 6;

// The drill's window-level fields, 0 until the first start; they keep their values while the
// window is closed.
struct VerticalMultiplicationSheet {
  std::array<float, kMultiplicationProblems> Multiplicands{};
  std::array<float, kMultiplicationProblems> Multipliers{};
  std::array<float, kMultiplicationProblems> CorrectAnswers{};  // product rounded to 4 decimals
  std::array<float, kMultiplicationProblems> PupilAnswers{};    // the products as read
  // The loop index of start and grading. It is one of the window-level fields the drill declares,
  // so it lives here with the sheet, not in each loop: the window's emptying loop and the rules'
  // loops all count in it, and after a start or a grading it keeps the value that ended the last
  // loop (15, one past the last problem) as part of the window's state, until the next event.
  std::int16_t Counter = 0;
};

// What a start writes: every multiplicand and multiplier.
struct VerticalMultiplicationShown {
  std::array<std::string, kMultiplicationProblems> multiplicands;
  std::array<std::string, kMultiplicationProblems> multipliers;
};

// A start at the level selected now (1 to 3; a level outside is taken as the nearest), 30
// draws: the blocks of problems 0 to 4, 5 to 9 and 10 to 14 in turn, in each the five
// multiplicands first, then the five multipliers.
//   level 1: (DrawWhole(9, 0) * 10 + 1) / 10 x DrawWhole(9, 1); DrawWhole(29, 1) / 10 x
//            DrawWhole(9, 1) / 10; DrawWhole(99, 1) / 10 x DrawWhole(9, 1) / 10
//   level 2: DrawWhole(99, 1) / 10 x DrawWhole(9, 1) / 10; DrawWhole(99, 1) / 100 x
//            DrawWhole(9, 1) / 10; DrawWhole(99, 1) / 100 x DrawWhole(9, 1) / 100
//   level 3: as level 2 with DrawWhole(999, 1) for every multiplicand
VerticalMultiplicationShown StartVerticalMultiplication(VerticalMultiplicationSheet& sheet,
                                                        int level);

// What a grading writes: the points and every red product.
struct VerticalMultiplicationGrading {
  std::int16_t points = 0;
  std::array<bool, kMultiplicationProblems> right{};
  std::array<std::string, kMultiplicationProblems> corrections;
};

// A grading of the fifteen product boxes (UTF-8): the correct product is the product of the two
// stored singles rounded to four decimals; a box is right when its number, stored as a single,
// equals it. No box has to be non-empty. Grading changes no operand, so it may be repeated.
VerticalMultiplicationGrading GradeVerticalMultiplication(
    VerticalMultiplicationSheet& sheet,
    const std::array<std::string, kMultiplicationProblems>& boxes);

}  // namespace drills
