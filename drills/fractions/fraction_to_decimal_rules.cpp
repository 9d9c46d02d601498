/*
 * Draws a practice sheet for one of three difficulty levels and later marks the thirteen typed
 * answers against it. A start fills the sheet's numbers and returns the texts to display; grading
 * reads the same sheet, so its marks are meaningful only after a start. Fractions are built
 * backwards, value first and numerator from it, which makes the drawn value the answer. The sums
 * and mixed numbers are worked out at grading, while the applied answer is stored at the start.
 */
#include "drills/fractions/fraction_to_decimal_rules.h"

#include <algorithm>

#include "drills/common/numbers.h"

namespace drills {
namespace {

// The fractions of each level: value DrawWhole(valueRange, 1) / valueScale, denominator
// DrawWhole(denominatorRange, 1) * denominatorFactor.
struct LevelDraws {
  int valueRange;
  double valueScale;
  int denominatorRange;
  double denominatorFactor;
};
constexpr std::array<LevelDraws, 3> kLevels = {
    {{5, 10.0, 9, 10.0}, {9, 10.0, 99, 10.0}, {99, 100.0, 999, 100.0}}};

// The applied problem's sentence of each kind: three fragments around its two numbers.
struct Sentence {
  const char* before;
  const char* between;
  const char* after;
  bool partFirst;  // kinds 1 and 2 name the part first, kinds 3 and 4 the total
};
constexpr std::array<Sentence, kAppliedKinds> kSentences = {{
    {"  あたりが ", " 枚　あります 、　ぜんぶ　で　",
     "　枚　あるとして　当たる　確率をもとめなさい。　", true},
    {"  今月の　出費 ", " 万円です、 先月は　", " 万円　先月比　を　求めよ", true},
    {"  定価 ", " 円の商品を　", "　円 ねさげして　うります　何パーセントオフになりますか　　",
     false},
    {"   定員  ", " 人の　のりものに  ",
     "　にん　のせたばあい　じょうしゃりつ　何パーセントか　もとめなさい。", false},
}};

void DrawFractions(FractionToDecimalSheet& sheet, FractionToDecimalShown& shown, int level) {
  // Needs a level of 1 to 3, which StartFractionToDecimal ensures by clamping; level 1 reads entry
  // 0.
  const LevelDraws& d = kLevels[static_cast<std::size_t>(level - 1)];
  // The ten values, then each fraction's denominator with its numerator, then the two wholes.
  for (int i = 0; i < kDecimalFractions; ++i) {
    sheet.DecimalValues[i] = static_cast<float>(DrawWhole(d.valueRange, 1) / d.valueScale);
  }
  for (int i = 0; i < kDecimalFractions; ++i) {
    sheet.Denominators[i] =
        static_cast<float>(DrawWhole(d.denominatorRange, 1) * d.denominatorFactor);
    // With value 0.3 and denominator 70 the double product is slightly above 21, because 0.3 is
    // inexact as a single; narrowing it gives 21.
    sheet.Numerators[i] =
        static_cast<float>(double{sheet.DecimalValues[i]} * double{sheet.Denominators[i]});
    shown.denominators[i] = NumberText(sheet.Denominators[i]);
    shown.numerators[i] = NumberText(sheet.Numerators[i]);
  }
  for (int n = 0; n < 2; ++n) {
    sheet.WholeParts[n] = static_cast<float>(DrawWhole(9, 1));
    shown.wholes[n] = NumberText(sheet.WholeParts[n]);
  }
}

void PoseAppliedProblem(FractionToDecimalSheet& sheet, FractionToDecimalShown& shown) {
  // All four kinds are drawn though one is posed, so a start takes the same number of draws
  // whichever kind comes up.
  for (int kind = 0; kind < kAppliedKinds; ++kind) {
    const float ratio = static_cast<float>(DrawWhole(9, 1) / 10.0);
    sheet.AppliedTotals[kind] = static_cast<float>(DrawWhole(9, 1) * 10.0);
    sheet.AppliedParts[kind] =
        static_cast<float>(double{sheet.AppliedTotals[kind]} * double{ratio});
  }
  sheet.AppliedKind = static_cast<std::int16_t>(DrawWhole(4, 1));
  const auto at = static_cast<std::size_t>(sheet.AppliedKind - 1);
  const Sentence& s = kSentences[at];
  const std::string part = NumberText(sheet.AppliedParts[at]);
  const std::string total = NumberText(sheet.AppliedTotals[at]);
  // Only the posed kind's entry is replaced; the others keep what an earlier start left.
  sheet.AppliedTexts[at] =
      s.before + (s.partFirst ? part : total) + s.between + (s.partFirst ? total : part) + s.after;
  shown.appliedProblem = sheet.AppliedTexts[at];
  const double ratioOfTotal = double{sheet.AppliedParts[at]} / double{sheet.AppliedTotals[at]};
  // Kinds 1 and 2 ask for a ratio, 3 and 4 for a percentage: part 20 of total 40 gives 0.5 or 50.
  sheet.DecimalValues[12] =
      static_cast<float>(sheet.AppliedKind <= 2 ? ratioOfTotal : ratioOfTotal * 100.0);
}

}  // namespace

FractionToDecimalShown StartFractionToDecimal(FractionToDecimalSheet& sheet, int level) {
  FractionToDecimalShown shown;
  DrawFractions(sheet, shown, std::clamp(level, 1, 3));
  PoseAppliedProblem(sheet, shown);
  return shown;
}

FractionToDecimalGrading GradeFractionToDecimal(
    FractionToDecimalSheet& sheet, const std::array<std::string, kDecimalBoxes>& boxes) {
  for (int j = 0; j < kDecimalBoxes; ++j) sheet.PupilAnswers[j] = StoreSingle(ReadAnswer(boxes[j]));
  // The sums and the mixed numbers' values, formed from the fractions as drawn.
  std::array<float, kDecimalBoxes>& v = sheet.DecimalValues;
  // Fractions 4, 5, 8 and 9 are read and left unchanged, so a second grading forms the same sums;
  // 0.5 and 0.2 give 0.7.
  v[10] = static_cast<float>(double{v[4]} + double{v[5]});
  v[11] = static_cast<float>(double{v[8]} + double{v[9]});
  sheet.MixedValues[0] = static_cast<float>(double{sheet.WholeParts[0]} + double{v[6]});
  sheet.MixedValues[1] = static_cast<float>(double{sheet.WholeParts[1]} + double{v[7]});

  // The correct value of each box, in the order of the boxes.
  const std::array<float, kDecimalBoxes> correct = {
      v[0], v[1], v[2],  v[3], v[4], v[5], v[10], sheet.MixedValues[0], sheet.MixedValues[1],
      v[8], v[9], v[11], v[12]};
  FractionToDecimalGrading grading;
  for (int j = 0; j < kDecimalBoxes; ++j) {
    grading.right[j] = AnswerMatches(boxes[j], correct[j]);
    if (grading.right[j]) {
      // The last box, index 12, earns 16 and the other twelve 7 each, so a full sheet scores 100.
      grading.points = static_cast<std::int16_t>(
          grading.points + (j == kDecimalBoxes - 1 ? kAppliedPoints : kDecimalBoxPoints));
    }
    // Filled for right boxes too; `right` tells them apart.
    grading.corrections[j] = NumberText(correct[j]);
  }
  return grading;
}

}  // namespace drills
