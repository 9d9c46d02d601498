#pragma once
// The rules of the long-division drill, apart from its window: four divisions of a decimal by a
// decimal, written out in long division. The pupil shifts the point so that the divisor becomes
// whole (d' = 10 × divisor), writes the quotient above the bar and the working rows below it
// (each partial product, and each remainder with the next digit brought down, as whole numbers).
// Levels 1 and 2 have two steps (two-digit quotients), level 3 three (11.1 to 49.9).
//
// Every value is computed in double precision from the singles it reads and rounded to a single
// each time it is stored, step by step as written below; the single-precision results are the
// drill's own (a right first remainder can be refused at level 3, see GradeLongDivision).
// Standard C++ only.

#include <array>
#include <cstdint>
#include <string>

namespace drills {

// The working rows of a problem, top to bottom; each row has a pupil's box and a red box.
enum class DivisionRow {
  Quotient,
  FirstProduct,
  FirstRemainder,
  SecondProduct,
  SecondRemainder,
  ThirdProduct,
  ThirdRemainder,
};
inline constexpr int kDivisionRows = 7;
inline constexpr std::array<DivisionRow, kDivisionRows> kAllDivisionRows = {
    DivisionRow::Quotient,       DivisionRow::FirstProduct,    DivisionRow::FirstRemainder,
    DivisionRow::SecondProduct,  DivisionRow::SecondRemainder, DivisionRow::ThirdProduct,
    DivisionRow::ThirdRemainder,
};

// The window-level fields of the drill: 0 until the first start; they outlive the window's
// closing, so that a grading after reopening works on the last sheet drawn.
struct LongDivisionSheet {
  static constexpr int kProblems = 4;  // 0 top left, 1 top right, 2 bottom left, 3 bottom right
  using Values = std::array<float, kProblems>;

  Values Divisors{};
  Values Dividends{};
  Values QuotientOnesDigits{};      // o: the quotient's last digit, 1 to 9
  Values QuotientTensDigits{};      // t: the digit before it, 1 to 9
  Values QuotientHundredsDigits{};  // h: level 3's first digit, 1 to 4; drawn by level 3 only

  // The correct rows, worked out by grading.
  Values CorrectQuotients{};
  Values FirstProducts{};
  Values FirstRemainders{};
  Values SecondProducts{};
  Values SecondRemainders{};
  Values ThirdProducts{};
  Values ThirdRemainders{};

  // The pupil's boxes as the last grading read them.
  Values PupilQuotients{};
  Values PupilFirstProducts{};
  Values PupilFirstRemainders{};
  Values PupilSecondProducts{};
  Values PupilSecondRemainders{};
  Values PupilThirdProducts{};
  Values PupilThirdRemainders{};

  Values& Correct(DivisionRow row);
  const Values& Correct(DivisionRow row) const;
  Values& Pupil(DivisionRow row);
  const Values& Pupil(DivisionRow row) const;
};

// Whether a level's sheet shows the third working rows (the third product and difference, and
// their red boxes).
inline bool HasThirdRows(int level) { return level == 3; }

// Start: a new sheet at this level (1, 2 or 3). The four divisors first (level 1: 0.1 to 0.9,
// levels 2 and 3: 0.1 to 9.9), then for each problem in turn o, t and at level 3 h, and its
// dividend built from them in stored steps:
//   level 1: (o + 10t) × divisor, then rounded to two decimals;
//   level 2: (o + 10t) × divisor, then ÷ 10, then rounded to two decimals;
//   level 3: (o + 10t + 100h) × divisor, then ÷ 10, then rounded to two decimals.
// Levels 1 and 2 leave the hundreds digits as they were. 12 draws at levels 1 and 2, 16 at 3.
void DrawLongDivision(int level, LongDivisionSheet& sheet);

// The pupil's seven boxes of each problem as typed (UTF-8), indexed by DivisionRow.
using DivisionBoxes =
    std::array<std::array<std::string, kDivisionRows>, LongDivisionSheet::kProblems>;

struct LongDivisionGrading {
  std::int16_t points = 0;
  // Which rows this level grades and shows in red: every row at level 3, all but the third rows
  // at levels 1 and 2 (whose third red boxes are left as they are).
  std::array<bool, kDivisionRows> shown{};
  // Which marks scored, per problem and row.
  std::array<std::array<bool, kDivisionRows>, LongDivisionSheet::kProblems> right{};
};

// Grading under the level selected now (1, 2 or 3), which need not be the sheet's: every box is
// read and stored as a single (the third rows too), then each problem's rows are worked out and
// stored in order, and each mark compares the pupil's single with the correct one exactly.
//   Levels 1 and 2, five marks of 5 points: P1 = t·d·10; R1 = D·10 − P1·10 (level 2: D·100 −
//   P1·10); P2 = o·d·10, each then rounded to one decimal; R2 = R1 − P2 (level 2 then rounded to
//   one decimal, level 1 keeps the plain difference); Q = D / d rounded to one decimal.
//   Level 3, six marks of 3 points and the quotient 7: P1 = h·d·10, R1 = floor(D·10 − P1·10)
//   with no rounding term, P2 = t·d·10, R2 = (R1 − P2)·10 + H with H the dividend's hundredths
//   digit (D − floor(10·D) / 10) × 100, 10·D cut in double precision without being rounded
//   to a single first; P3 = o·d·10; R3 = R2 − P3; Q = D / d; products, R2, R3 and Q rounded to
//   one decimal.
// The last remainder's mark (R2, at level 3 R3) scores only with a right quotient as well.
// A zero divisor (a sheet never drawn) gives the quotient 0.
LongDivisionGrading GradeLongDivision(int level, const DivisionBoxes& boxes,
                                      LongDivisionSheet& sheet);

}  // namespace drills
