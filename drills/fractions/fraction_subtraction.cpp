#include "drills/fractions/fraction_subtraction.h"

#include "drills/common/frame_table.h"
#include "drills/common/numbers.h"

namespace drills {

const QString FractionSubtractionDrill::kAfterGradingInstruction = QString::fromUtf8(" スタート を おしてね！");

namespace {

// Improper format: the subtrahend's tenth DrawWhole(T, 2) / 10, the difference DrawWhole(G, 1).
int TenthRange(int level) { return level == 1 ? 10 : 11; }
int DifferenceRange(int level) { return level == 1 ? 9 : level == 2 ? 29 : 49; }
// Both formats: the denominator DrawWhole(M, 1) * 10.
int DenominatorRange(int level) { return level == 1 ? 9 : level == 2 ? 19 : 49; }

constexpr std::int16_t kPoints = 20;

}  // namespace

FractionSubtractionDrill::FractionSubtractionDrill(std::function<void()> showMenu) : DrillWindow(FractionSubtractionFrame(), std::move(showMenu)) {}

void FractionSubtractionDrill::BuildSheet(platform::FormWidget* window) { sheet_.Build(window); }

void FractionSubtractionDrill::ForgetSheet() { sheet_.Forget(); }

void FractionSubtractionDrill::StartBody() {
  sheet_.ClearForStart();
  if (SelectedOption() == 1) {
    DrawMixed(SelectedLevel());
  } else {
    DrawImproper(SelectedLevel());
  }
}

void FractionSubtractionDrill::DrawImproper(int level) {
  sheet_.Label11()->SetCaption(FractionSheet::kImproperInstruction);
  // Five subtrahend tenths, then a denominator and a difference for each problem: 15 draws.
  const int tenths = TenthRange(level);
  for (int j = 0; j < 10; j += 2) FractionValues[j] = static_cast<float>(DrawWhole(tenths, 2) / 10.0);
  const int denominators = DenominatorRange(level);
  const int differences = DifferenceRange(level);
  for (int k = 0; k < FractionSheet::kProblems; ++k) {
    const int j = 2 * k;
    Denominators[j] = static_cast<float>(DrawWhole(denominators, 1) * 10.0);
    Denominators[j + 1] = Denominators[j];
    FractionSheet::Show(sheet_.Label2(j), Denominators[j]);
    FractionSheet::Show(sheet_.Label2(j + 1), Denominators[j + 1]);
    Numerators[j + 1] = static_cast<float>(double{FractionValues[j]} * double{Denominators[j]});
    const double difference = DrawWhole(differences, 1);
    Numerators[j] = static_cast<float>(double{Numerators[j + 1]} + difference);
    FractionSheet::Show(sheet_.Label1(j), Numerators[j]);
    FractionSheet::Show(sheet_.Label1(j + 1), Numerators[j + 1]);
  }
}

void FractionSubtractionDrill::DrawMixed(int level) {
  sheet_.Label11()->SetCaption(FractionSheet::kMixedInstruction);
  sheet_.ShowWholeBoxes(true);
  // Ten tenths, two whole-part draws for each problem, five denominators: 25 draws.
  for (int j = 0; j < 10; ++j) FractionValues[j] = static_cast<float>(DrawWhole(10, 1) / 10.0);
  for (int k = 0; k < FractionSheet::kProblems; ++k) {
    const int j = 2 * k;
    WholeParts[j + 1] = static_cast<float>(DrawWhole(4, 1));
    WholeParts[j] = static_cast<float>(double{WholeParts[j + 1]} + DrawWhole(3, 1));
    FractionSheet::Show(sheet_.Label10(j), WholeParts[j]);
    FractionSheet::Show(sheet_.Label10(j + 1), WholeParts[j + 1]);
  }
  const int denominators = DenominatorRange(level);
  for (int k = 0; k < FractionSheet::kProblems; ++k) {
    const int j = 2 * k;
    Denominators[j] = static_cast<float>(DrawWhole(denominators, 1) * 10.0);
    Denominators[j + 1] = Denominators[j];
    FractionSheet::Show(sheet_.Label2(j), Denominators[j]);
    FractionSheet::Show(sheet_.Label2(j + 1), Denominators[j + 1]);
    Numerators[j] = static_cast<float>(double{FractionValues[j]} * double{Denominators[j]});
    Numerators[j + 1] = static_cast<float>(double{FractionValues[j + 1]} * double{Denominators[j]});
    FractionSheet::Show(sheet_.Label1(j), Numerators[j]);
    FractionSheet::Show(sheet_.Label1(j + 1), Numerators[j + 1]);
  }
}

void FractionSubtractionDrill::GradeBody() {
  for (int j = 0; j < 10; ++j) sheet_.Label9(j)->SetCaption({});
  for (int k = 0; k < 5; ++k) sheet_.Label3(k)->SetCaption({});
  CorrectWholes.fill(0);

  // The format selected now decides the rule, whatever format the sheet was drawn for.
  if (SelectedOption() == 1) {
    GradeMixed();
  } else {
    GradeImproper();
  }
  sheet_.Label11()->SetCaption(kAfterGradingInstruction);
}

void FractionSubtractionDrill::GradeImproper() {
  for (int j = 0; j < 10; ++j) PupilFractions[j] = ReadAnswer(platform::BoxUtf8(sheet_.Text1(j)));
  for (int k = 0; k < 5; ++k) PupilWholes[k] = ReadAnswer(platform::BoxUtf8(sheet_.Text2(k)));

  for (int k = 0; k < FractionSheet::kProblems; ++k) {
    const int j = 2 * k;
    // A numerator may lie one unit in the last place off its whole number; rounding the
    // difference to one decimal brings it back to the drawn difference.
    CorrectFractions[j] = static_cast<float>(double{Numerators[j]} - double{Numerators[j + 1]});
    CorrectFractions[j] = static_cast<float>(RoundToDecimals(CorrectFractions[j], 1));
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

void FractionSubtractionDrill::GradeMixed() {
  sheet_.ShowWholeBoxes(true);
  for (int j = 0; j < 10; ++j) PupilFractions[j] = ReadAnswer(platform::BoxUtf8(sheet_.Text1(j)));
  for (int k = 0; k < 5; ++k) PupilWholes[k] = ReadAnswer(platform::BoxUtf8(sheet_.Text2(k)));

  for (int k = 0; k < FractionSheet::kProblems; ++k) {
    const int j = 2 * k;
    CorrectFractions[j + 1] = Denominators[j];
    // The whole parts in units of the denominator, kept apart from WholeParts so that grading
    // leaves the sheet as it was drawn.
    const float minuendWholes =
        static_cast<float>(double{WholeParts[j]} * double{CorrectFractions[j + 1]});
    const float subtrahendWholes =
        static_cast<float>(double{WholeParts[j + 1]} * double{CorrectFractions[j + 1]});
    CorrectFractions[j] =
        static_cast<float>((double{Numerators[j]} + double{minuendWholes}) -
                           (double{Numerators[j + 1]} + double{subtrahendWholes}));
    // Before the first start the denominator is 0: the whole-number division then gives the
    // quotient 0 and leaves the whole numerator as the remainder.
    const float improper = CorrectFractions[j];
    CorrectWholes[k] = WholeDivide(improper, CorrectFractions[j + 1]);
    CorrectFractions[j] = static_cast<float>(WholeRemainder(improper, CorrectFractions[j + 1]));

    const std::string numerator = platform::BoxUtf8(sheet_.Text1(j));
    const std::string denominator = platform::BoxUtf8(sheet_.Text1(j + 1));
    const std::string whole = platform::BoxUtf8(sheet_.Text2(k));
    const bool fullAnswer = AnswerMatches(numerator, CorrectFractions[j]) &&
                            AnswerMatches(denominator, CorrectFractions[j + 1]) &&
                            AnswerMatches(whole, CorrectWholes[k]) &&
                            (k < 3 || IsNonEmpty(numerator));
    FractionSheet::Show(sheet_.Label9(j), CorrectFractions[j]);
    FractionSheet::Show(sheet_.Label9(j + 1), CorrectFractions[j + 1]);
    sheet_.Label3(k)->SetCaption(
        CorrectWholes[k] == 0 ? QString() : QString::fromStdString(NumberText(CorrectWholes[k])));

    const bool wholeOnly = !IsNonEmpty(numerator) && !IsNonEmpty(denominator) &&
                           AnswerMatches(whole, CorrectWholes[k]) && CorrectFractions[j] == 0.0f;
    // A remainder of 0 hides the red fraction part, whatever was typed.
    if (CorrectFractions[j] == 0.0f) {
      sheet_.Label9(j)->setVisible(false);
      sheet_.Label9(j + 1)->setVisible(false);
    }
    // On a drawn sheet the two answers exclude each other; before the first start (every value
    // 0) both can hold, and the problem still scores once.
    if (fullAnswer || wholeOnly) Score = static_cast<std::int16_t>(Score + kPoints);
  }
}

}  // namespace drills
