#include "drills/fractions/fraction_addition.h"

#include "drills/common/frame_table.h"
#include "drills/common/numbers.h"

namespace drills {

namespace {

// The tenth of every operand: DrawWhole(A, 1) / 10, with A = 10 at level 1 and 11 above.
int TenthRange(int level) { return level == 1 ? 10 : 11; }
// The denominator of every problem: DrawWhole(M, 1) * 10.
int DenominatorRange(int level) { return level == 1 ? 9 : level == 2 ? 19 : 49; }

constexpr std::int16_t kPoints = 20;

}  // namespace

FractionAdditionDrill::FractionAdditionDrill(std::function<void()> showMenu) : DrillWindow(FractionAdditionFrame(), std::move(showMenu)) {}

void FractionAdditionDrill::BuildSheet(platform::FormWidget* window) { sheet_.Build(window); }

void FractionAdditionDrill::ForgetSheet() { sheet_.Forget(); }

void FractionAdditionDrill::StartBody() {
  sheet_.ClearForStart();
  DrawSheet(SelectedOption() == 1, SelectedLevel());
}

void FractionAdditionDrill::DrawSheet(bool mixed, int level) {
  sheet_.Label11()->SetCaption(mixed ? FractionSheet::kMixedInstruction
                                     : FractionSheet::kImproperInstruction);
  if (mixed) sheet_.ShowWholeBoxes(true);

  // Ten tenths, then (mixed only) the four whole parts of problems 4 and 5, then five
  // denominators: 15 draws, or 19 in the mixed format.
  const int tenths = TenthRange(level);
  for (int j = 0; j < 10; ++j) FractionValues[j] = static_cast<float>(DrawWhole(tenths, 1) / 10.0);
  if (mixed) {
    for (int j = 6; j < 10; ++j) {
      WholeParts[j] = static_cast<float>(DrawWhole(6, 1));
      FractionSheet::Show(sheet_.Label10(j), WholeParts[j]);
    }
  }
  const int denominators = DenominatorRange(level);
  for (int k = 0; k < FractionSheet::kProblems; ++k) {
    const int j = 2 * k;
    Denominators[j] = static_cast<float>(DrawWhole(denominators, 1) * 10.0);
    Denominators[j + 1] = Denominators[j];
    FractionSheet::Show(sheet_.Label2(j), Denominators[j]);
    FractionSheet::Show(sheet_.Label2(j + 1), Denominators[j + 1]);
    // A numerator is the single nearest to tenth x denominator, which need not be whole.
    Numerators[j] = static_cast<float>(double{FractionValues[j]} * double{Denominators[j]});
    Numerators[j + 1] =
        static_cast<float>(double{FractionValues[j + 1]} * double{Denominators[j + 1]});
    FractionSheet::Show(sheet_.Label1(j), Numerators[j]);
    FractionSheet::Show(sheet_.Label1(j + 1), Numerators[j + 1]);
  }
}

void FractionAdditionDrill::GradeBody() {
  // The format selected now decides the rule, whatever format the sheet was drawn for.
  if (SelectedOption() == 1) {
    GradeMixed();
  } else {
    GradeImproper();
  }
}

void FractionAdditionDrill::GradeImproper() {
  for (int j = 0; j < 10; ++j) PupilFractions[j] = ReadAnswer(platform::BoxUtf8(sheet_.Text1(j)));
  for (int k = 0; k < 5; ++k) PupilWholes[k] = ReadAnswer(platform::BoxUtf8(sheet_.Text2(k)));

  for (int k = 0; k < FractionSheet::kProblems; ++k) {
    const int j = 2 * k;
    CorrectFractions[j] = static_cast<float>(double{Numerators[j]} + double{Numerators[j + 1]});
    CorrectFractions[j + 1] = Denominators[j];
    const std::string numerator = platform::BoxUtf8(sheet_.Text1(j));
    const std::string denominator = platform::BoxUtf8(sheet_.Text1(j + 1));
    if (IsNonEmpty(numerator) && IsNonEmpty(denominator) &&
        AnswerMatches(numerator, CorrectFractions[j]) &&
        AnswerMatches(denominator, CorrectFractions[j + 1])) {
      Score = static_cast<std::int16_t>(Score + kPoints);
    }
    FractionSheet::Show(sheet_.Label9(j), CorrectFractions[j]);
    FractionSheet::Show(sheet_.Label9(j + 1), CorrectFractions[j + 1]);
  }
}

void FractionAdditionDrill::GradeMixed() {
  sheet_.ShowWholeBoxes(true);
  for (int j = 0; j < 10; ++j) PupilFractions[j] = ReadAnswer(platform::BoxUtf8(sheet_.Text1(j)));
  for (int k = 0; k < 5; ++k) PupilWholes[k] = ReadAnswer(platform::BoxUtf8(sheet_.Text2(k)));

  for (int k = 0; k < FractionSheet::kProblems; ++k) {
    const int j = 2 * k;
    CorrectFractions[j] = static_cast<float>(double{Numerators[j]} + double{Numerators[j + 1]});
    CorrectFractions[j + 1] = Denominators[j];
    // Before the first start the denominator is 0: the whole-number division then gives 0.
    CorrectWholes[k] =
        static_cast<float>(WholeDivide(CorrectFractions[j], CorrectFractions[j + 1]));
    if (CorrectWholes[k] > 0) {
      // What is left over the wholes, subtracted in floating point: a sum a little above a
      // whole number leaves a remainder a little above one too.
      CorrectFractions[j] = static_cast<float>(
          double{CorrectFractions[j]} - double{CorrectFractions[j + 1]} * double{CorrectWholes[k]});
    } else if (k <= 2) {
      sheet_.Label3(k)->setVisible(false);
    }
    if (k >= 3) {
      CorrectWholes[k] = static_cast<float>(double{CorrectWholes[k]} + double{WholeParts[j]} +
                                            double{WholeParts[j + 1]});
    }

    const std::string numerator = platform::BoxUtf8(sheet_.Text1(j));
    const std::string denominator = platform::BoxUtf8(sheet_.Text1(j + 1));
    const std::string whole = platform::BoxUtf8(sheet_.Text2(k));
    const bool fullAnswer = AnswerMatches(numerator, CorrectFractions[j]) &&
                            AnswerMatches(denominator, CorrectFractions[j + 1]) &&
                            AnswerMatches(whole, CorrectWholes[k]);
    FractionSheet::Show(sheet_.Label9(j), CorrectFractions[j]);
    FractionSheet::Show(sheet_.Label9(j + 1), CorrectFractions[j + 1]);
    FractionSheet::Show(sheet_.Label3(k), CorrectWholes[k]);

    const bool wholeOnly = CorrectFractions[j] == 0.0f && !IsNonEmpty(numerator) &&
                           !IsNonEmpty(denominator) && AnswerMatches(whole, CorrectWholes[k]);
    if (wholeOnly) {
      sheet_.Label9(j)->setVisible(false);
      sheet_.Label9(j + 1)->setVisible(false);
    }
    // On a drawn sheet the two answers exclude each other; before the first start (every value
    // 0) both can hold, and the problem still scores once.
    if (fullAnswer || wholeOnly) Score = static_cast<std::int16_t>(Score + kPoints);
  }
}

}  // namespace drills
