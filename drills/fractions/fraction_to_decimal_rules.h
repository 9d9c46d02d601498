#pragma once
// The rules of the fraction-to-decimal drill: ten fractions written as decimals (four single
// fractions, two sums, two mixed numbers: twelve boxes of 7 points) and one applied ratio or
// percentage problem worth 16 points. Standard C++ only.

#include <array>
#include <cstdint>
#include <string>

namespace drills {

inline constexpr int kDecimalFractions = 10;
inline constexpr int kDecimalBoxes = 13;
inline constexpr int kAppliedKinds = 4;
inline constexpr std::int16_t kDecimalBoxPoints = 7;
inline constexpr std::int16_t kAppliedPoints = 16;

// The drill's window-level fields, 0 when the window object is made and kept while the window
// is closed.
struct FractionToDecimalSheet {
  // 0 to 9: the value of fraction i; 10 and 11: the sums of fractions 4 and 5 and of 8 and 9,
  // set by grading; 12: the applied answer.
  std::array<float, kDecimalBoxes> DecimalValues{};
  std::array<float, kDecimalFractions> Denominators{};
  std::array<float, kDecimalFractions> Numerators{};
  std::array<float, 2> WholeParts{};                 // beside fractions 6 and 7
  std::array<float, kAppliedKinds> AppliedTotals{};  // kinds 1 to 4 at 0 to 3
  std::array<float, kAppliedKinds> AppliedParts{};
  std::array<std::string, kAppliedKinds> AppliedTexts{};  // the posed kind's sentence, UTF-8
  std::int16_t AppliedKind = 0;                           // 1 to 4
  std::array<float, kDecimalBoxes> PupilAnswers{};
  // The two mixed numbers' values (whole part and fraction 6 or 7), set by grading apart from
  // DecimalValues, so that grading the same sheet again shows and accepts the same answers.
  std::array<float, 2> MixedValues{};
};

// What a start writes on the sheet.
struct FractionToDecimalShown {
  std::array<std::string, kDecimalFractions> numerators;
  std::array<std::string, kDecimalFractions> denominators;
  std::array<std::string, 2> wholes;
  std::string appliedProblem;
};

// A start at the level selected now (1 to 3; a level outside is taken as the nearest), 31
// draws: the ten values DrawWhole(5, 1) / 10, DrawWhole(9, 1) / 10 or DrawWhole(99, 1) / 100;
// for each fraction its denominator DrawWhole(9, 1) * 10, DrawWhole(99, 1) * 10 or
// DrawWhole(999, 1) * 100, with the numerator value times denominator; the two whole parts
// DrawWhole(9, 1); then the applied problem at every level: for each kind a ratio
// DrawWhole(9, 1) / 10, a total DrawWhole(9, 1) * 10 and the part total times ratio; and the
// kind DrawWhole(4, 1), whose sentence is posed and whose answer (part / total, times 100 for
// kinds 3 and 4) becomes DecimalValues(12).
FractionToDecimalShown StartFractionToDecimal(FractionToDecimalSheet& sheet, int level);

// What a grading writes: the points and the red correct value of every box.
struct FractionToDecimalGrading {
  std::int16_t points = 0;
  std::array<bool, kDecimalBoxes> right{};
  std::array<std::string, kDecimalBoxes> corrections;
};

// A grading of the thirteen boxes (UTF-8): each is right when its number, stored as a single,
// equals the box's correct value exactly. Box 6 takes the sum of fractions 4 and 5, boxes 7 and
// 8 the mixed numbers, box 11 the sum of fractions 8 and 9, box 12 the applied answer.
FractionToDecimalGrading GradeFractionToDecimal(
    FractionToDecimalSheet& sheet, const std::array<std::string, kDecimalBoxes>& boxes);

}  // namespace drills
