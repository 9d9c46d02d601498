#include "drills/decimals/long_division_rules.h"

#include <algorithm>
#include <cmath>

#include "drills/common/numbers.h"

namespace drills {
namespace {

constexpr int kProblems = LongDivisionSheet::kProblems;

// Rounding to a single between steps is part of the result: merging two steps into one expression
// can change the last digit and with it an exact comparison.
float Store(double x) { return StoreSingle(x); }
// A stored single rounded to k decimals and stored again.
float Rounded(float x, int k) { return Store(RoundToDecimals(x, k)); }

std::size_t Index(DivisionRow row) { return static_cast<std::size_t>(row); }

// The quotient row: D / d rounded to one decimal; a zero divisor (nothing drawn yet) gives 0.
float Quotient(float dividend, float divisor) {
  if (divisor == 0) return 0.0f;
  // One decimal is enough for a drawn problem, whose quotient is whole at level 1 and a whole
  // number of tenths at levels 2 and 3.
  return Rounded(Store(static_cast<double>(dividend) / divisor), 1);
}

// Adds a mark's points when the pupil's single equals the correct one.
struct Marker {
  LongDivisionGrading& grading;
  const LongDivisionSheet& sheet;
  std::size_t k;

  // The row's correct value must already be in the sheet, and the correct quotient too when
  // alsoQuotient is set. An empty box is stored as 0, which equals the last remainder of a
  // division that comes out even; asking for the quotient as well keeps a blank from scoring
  // there.
  void Mark(DivisionRow row, int points, bool alsoQuotient = false) {
    const float pupil = sheet.Pupil(row)[k];
    bool right = pupil == sheet.Correct(row)[k];
    if (alsoQuotient) right = right && sheet.PupilQuotients[k] == sheet.CorrectQuotients[k];
    grading.right[k][Index(row)] = right;
    if (right) grading.points = static_cast<std::int16_t>(grading.points + points);
  }
};

// At level 2, digits 2 and 6 with divisor 3.9 give the dividend 10.14. The rows are then 2 × 39 =
// 78, 1014 - 780 = 234, 6 × 39 = 234 and 0, and the quotient is 2.6.
void GradeTwoSteps(int level, std::size_t k, LongDivisionSheet& s, Marker& marker) {
  const double d = s.Divisors[k];
  const double dividend = s.Dividends[k];

  float& p1 = s.FirstProducts[k];
  // The factor 10 makes the divisor whole, as when the pupil shifts the decimal point.
  p1 = Store(s.QuotientTensDigits[k] * d * 10);
  p1 = Rounded(p1, 1);
  marker.Mark(DivisionRow::FirstProduct, 5);

  float& r1 = s.FirstRemainders[k];
  // Level 2 dividends were divided by a further 10 when drawn, hence 100 instead of 10. The
  // product is taken ten times because it belongs to the tens digit.
  r1 = Store(dividend * (level == 1 ? 10 : 100) - static_cast<double>(p1) * 10);
  r1 = Rounded(r1, 1);
  marker.Mark(DivisionRow::FirstRemainder, 5);

  float& p2 = s.SecondProducts[k];
  p2 = Store(s.QuotientOnesDigits[k] * d * 10);
  p2 = Rounded(p2, 1);
  marker.Mark(DivisionRow::SecondProduct, 5);

  float& r2 = s.SecondRemainders[k];
  r2 = Store(static_cast<double>(r1) - p2);
  if (level == 2) r2 = Rounded(r2, 1);
  // The last remainder counts only with the quotient, which is therefore worked out first.
  s.CorrectQuotients[k] = Quotient(s.Dividends[k], s.Divisors[k]);
  marker.Mark(DivisionRow::SecondRemainder, 5, true);
  marker.Mark(DivisionRow::Quotient, 5);
}

void GradeThreeSteps(std::size_t k, LongDivisionSheet& s, Marker& marker) {
  const double d = s.Divisors[k];
  const double dividend = s.Dividends[k];

  float& p1 = s.FirstProducts[k];
  p1 = Store(s.QuotientHundredsDigits[k] * d * 10);
  p1 = Rounded(p1, 1);
  marker.Mark(DivisionRow::FirstProduct, 3);

  // Cut with no rounding term: where the stored difference lies just below the whole number, the
  // remainder comes out one too low.
  float& r1 = s.FirstRemainders[k];
  r1 = Store(dividend * 10 - static_cast<double>(p1) * 10);
  r1 = Store(Cut(r1));
  marker.Mark(DivisionRow::FirstRemainder, 3);

  float& p2 = s.SecondProducts[k];
  p2 = Store(s.QuotientTensDigits[k] * d * 10);
  p2 = Rounded(p2, 1);
  marker.Mark(DivisionRow::SecondProduct, 3);

  // The last digit of the dividend is brought down: its hundredths digit H, with 10·D cut in
  // double precision, not rounded to a single first. Where the stored dividend lies just below a
  // whole number of tenths, H comes out about 10: it mends a first remainder cut one too low, and
  // leaves the second ten too high where D·10 − P1·10 was stored rounded up to the whole number.
  // No remainder shown is ever negative.
  float& r2 = s.SecondRemainders[k];
  r2 = Store(static_cast<double>(r1) - p2);
  const float hundredths = Store((dividend - Cut(dividend * 10) / 10) * 100);
  r2 = Store(static_cast<double>(Store(r2 * 10.0)) + hundredths);
  r2 = Rounded(r2, 1);
  marker.Mark(DivisionRow::SecondRemainder, 3);

  float& p3 = s.ThirdProducts[k];
  p3 = Store(s.QuotientOnesDigits[k] * d * 10);
  p3 = Rounded(p3, 1);
  marker.Mark(DivisionRow::ThirdProduct, 3);

  float& r3 = s.ThirdRemainders[k];
  r3 = Store(static_cast<double>(r2) - p3);
  r3 = Rounded(r3, 1);
  s.CorrectQuotients[k] = Quotient(s.Dividends[k], s.Divisors[k]);
  marker.Mark(DivisionRow::ThirdRemainder, 3, true);
  marker.Mark(DivisionRow::Quotient, 7);
}

}  // namespace

// Reuses the switch of the const overload; casting const away is allowed because this object is
// not const.
LongDivisionSheet::Values& LongDivisionSheet::Correct(DivisionRow row) {
  return const_cast<Values&>(static_cast<const LongDivisionSheet*>(this)->Correct(row));
}

const LongDivisionSheet::Values& LongDivisionSheet::Correct(DivisionRow row) const {
  switch (row) {
    case DivisionRow::Quotient:
      return CorrectQuotients;
    case DivisionRow::FirstProduct:
      return FirstProducts;
    case DivisionRow::FirstRemainder:
      return FirstRemainders;
    case DivisionRow::SecondProduct:
      return SecondProducts;
    case DivisionRow::SecondRemainder:
      return SecondRemainders;
    case DivisionRow::ThirdProduct:
      return ThirdProducts;
    case DivisionRow::ThirdRemainder:
      break;
  }
  return ThirdRemainders;
}

LongDivisionSheet::Values& LongDivisionSheet::Pupil(DivisionRow row) {
  return const_cast<Values&>(static_cast<const LongDivisionSheet*>(this)->Pupil(row));
}

// Must pair the rows with the arrays just as Correct does, since Mark compares the two results for
// the same row.
const LongDivisionSheet::Values& LongDivisionSheet::Pupil(DivisionRow row) const {
  switch (row) {
    case DivisionRow::Quotient:
      return PupilQuotients;
    case DivisionRow::FirstProduct:
      return PupilFirstProducts;
    case DivisionRow::FirstRemainder:
      return PupilFirstRemainders;
    case DivisionRow::SecondProduct:
      return PupilSecondProducts;
    case DivisionRow::SecondRemainder:
      return PupilSecondRemainders;
    case DivisionRow::ThirdProduct:
      return PupilThirdProducts;
    case DivisionRow::ThirdRemainder:
      break;
  }
  return PupilThirdRemainders;
}

void DrawLongDivision(int level, LongDivisionSheet& s) {
  level = std::clamp(level, 1, 3);
  // All four divisors are drawn before any digit, then the ones, tens and, at level 3, hundreds
  // digit of each problem. Scripted generator values depend on this order: 12 draws at levels 1
  // and 2, 16 at level 3.
  for (std::size_t k = 0; k < kProblems; ++k) {
    s.Divisors[k] = Store(DrawWhole(level == 1 ? 9 : 99, 1) / 10.0);
  }
  for (std::size_t k = 0; k < kProblems; ++k) {
    s.QuotientOnesDigits[k] = Store(DrawWhole(9, 1));
    s.QuotientTensDigits[k] = Store(DrawWhole(9, 1));
    double written = s.QuotientOnesDigits[k] + 10.0 * s.QuotientTensDigits[k];
    if (level == 3) {
      s.QuotientHundredsDigits[k] = Store(DrawWhole(4, 1));
      written += 100.0 * s.QuotientHundredsDigits[k];
    }
    float& dividend = s.Dividends[k];
    dividend = Store(written * s.Divisors[k]);
    if (level >= 2) dividend = Store(dividend / 10.0);
    // Whole number × tenths / 10 has at most two decimals, so this removes only the error of the
    // singles: 345 × 1.3 / 10 is 44.85.
    dividend = Rounded(dividend, 2);
  }
}

LongDivisionGrading GradeLongDivision(int level, const DivisionBoxes& boxes,
                                      LongDivisionSheet& sheet) {
  level = std::clamp(level, 1, 3);
  LongDivisionGrading grading;
  for (std::size_t k = 0; k < kProblems; ++k) {
    for (DivisionRow row : kAllDivisionRows) {
      // The pupil's quotient has to be stored before marking starts, because the last remainder is
      // marked together with it.
      sheet.Pupil(row)[k] = Store(ReadAnswer(boxes[k][Index(row)]));
    }
  }
  for (DivisionRow row : kAllDivisionRows) {
    const bool third = row == DivisionRow::ThirdProduct || row == DivisionRow::ThirdRemainder;
    // Tells the caller which rows to fill in; a two-step grading does not work out the third rows.
    grading.shown[Index(row)] = !third || HasThirdRows(level);
  }
  for (std::size_t k = 0; k < kProblems; ++k) {
    // The marker refers to the shared grading and sheet, so points add up over the problems and it
    // sees values written after it was made.
    Marker marker{grading, sheet, k};
    if (HasThirdRows(level)) {
      GradeThreeSteps(k, sheet, marker);
    } else {
      GradeTwoSteps(level, k, sheet, marker);
    }
  }
  return grading;
}

}  // namespace drills
