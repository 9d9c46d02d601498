#include "drills/fractions/fraction_sheet.h"

#include <utility>

#include "drills/common/box_names.h"
#include "platform/look.h"

namespace drills {

using platform::AddLabel;
using platform::AddLine;
using platform::AddMultiLineBox;
using platform::ArrayName;
using platform::Gothic;
using platform::Look;
using platform::Mincho;

const QString FractionSheetDrill::kDesignInstruction =
    QString::fromUtf8("レベル を えらんで スタート を おしてね ！");
const QString FractionSheetDrill::kImproperInstruction =
    QString::fromUtf8("答え は 仮分数 とします。");
const QString FractionSheetDrill::kMixedInstruction =
    QString::fromUtf8("答え は 帯分数 とします。");

namespace {

const QColor kPaleGreen = platform::Rgb(192, 255, 192);
const QColor kBlue = platform::Rgb(0, 0, 255);

// The sign labels of problems 0 to 4: the operator and the equals sign.
constexpr std::array<int, 5> kOperatorIndex = {0, 2, 4, 8, 10};
constexpr std::array<int, 5> kEqualsIndex = {1, 3, 5, 9, 11};

// An operand's look: Gothic 12 bold on white.
Look OperandLook(Qt::Alignment align) {
  Look look;
  look.font = Gothic(12);
  look.face = platform::kWhite;
  look.align = align;
  return look;
}

Look RedLook(Qt::Alignment align, bool autoSize) {
  Look look;
  look.font = Gothic(9.75);
  look.face = platform::kWhite;
  look.text = platform::kRed;
  look.align = align;
  look.autoSize = autoSize;
  look.wrap = false;
  return look;
}

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace

FractionSheetDrill::FractionSheetDrill(const FrameLayout& layout, Kind kind,
                                       std::function<void()> showMenu)
    : DrillWindow(layout, std::move(showMenu)), kind_(kind) {}

void FractionSheetDrill::BuildSheet(platform::FormWidget* window) {
  BuildTitleAndInstruction(window);
  for (int k = 0; k < kFractionProblems; ++k) {
    BuildOperands(window, k);
    BuildAnswer(window, k);
  }
  BuildDecorations(window);
}

void FractionSheetDrill::BuildTitleAndInstruction(QWidget* w) {
  Look title;
  title.font = Mincho(12);
  title.face = platform::kWhite;
  const char* titleText =
      kind_ == Kind::Addition ? "５年生 の たし算 （分数）" : "５年生 の ひき算 （分数）";
  AddLabel(w, ArrayName("Label6", 6), {480, 120, 3615, 255}, QString::fromUtf8(titleText), title);

  Look instruction;
  instruction.font = Gothic(9.75);
  instruction.face = platform::kWhite;
  instruction.text = kBlue;
  instruction.border = true;
  controls_.instruction = AddLabel(w, QStringLiteral("Label11"), {240, 1200, 3855, 615},
                                   kDesignInstruction, instruction);
}

void FractionSheetDrill::BuildOperands(QWidget* w, int k) {
  const bool subtraction = kind_ == Kind::Subtraction;
  const int y = kRowTop[k];
  const int j = 2 * k;
  const int wholeTop = (k == 1 || k == 2) ? y + 240 : y + 120;
  const Look left = OperandLook(Qt::AlignLeft);
  const Look right = OperandLook(Qt::AlignRight);

  // Left operand: whole part, numerator over bar over denominator.
  controls_.operandWholes[j] =
      AddLabel(w, ArrayName("Label10", j), {subtraction ? 360 : 240, wholeTop, 255, 375}, {}, left);
  controls_.operandNumerators[j] =
      AddLabel(w, ArrayName("Label1", j), {480, y, 735, 255}, {}, right);
  AddLine(w, ArrayName("Line1", j), 600, y + 360, 1320, y + 360, platform::kBlack);
  controls_.operandDenominators[j] =
      AddLabel(w, ArrayName("Label2", j), {480, y + 480, 735, 255}, {}, right);

  // The operator: "＋" right-aligned in bold, or "－" left-aligned in regular.
  const bool narrow = (k == 2 || k == 4);
  Look sign;
  sign.font = Gothic(14.25, !subtraction);
  sign.face = platform::kWhite;
  sign.align = subtraction ? Qt::AlignLeft : Qt::AlignRight;
  const int signLeft = (!subtraction && narrow) ? 1440 : 1320;
  AddLabel(w, ArrayName("Label6", kOperatorIndex[k]), {signLeft, y + 240, narrow ? 255 : 375, 255},
           QString::fromUtf8(subtraction ? "－" : "＋"), sign);

  // Right operand.
  controls_.operandWholes[j + 1] =
      AddLabel(w, ArrayName("Label10", j + 1), {subtraction ? 1800 : 1680, wholeTop, 255, 375}, {},
               subtraction ? left : right);
  controls_.operandNumerators[j + 1] =
      AddLabel(w, ArrayName("Label1", j + 1), {1920, y, 735, 255}, {}, right);
  AddLine(w, ArrayName("Line1", j + 1), 2040, y + 360, 2760, y + 360, platform::kBlack);
  controls_.operandDenominators[j + 1] =
      AddLabel(w, ArrayName("Label2", j + 1), {1920, y + 480, 735, 255}, {}, right);

  Look equals;
  equals.font = Gothic(14.25, false);
  equals.face = platform::kWhite;
  AddLabel(w, ArrayName("Label6", kEqualsIndex[k]), {2880, y + 240, k <= 1 ? 375 : 255, 255},
           QString::fromUtf8("＝"), equals);
}

void FractionSheetDrill::BuildAnswer(QWidget* w, int k) {
  const bool subtraction = kind_ == Kind::Subtraction;
  const int y = kRowTop[k];
  const int j = 2 * k;
  const Look box = OperandLook(Qt::AlignRight);

  // The pupil's whole part, numerator over bar over denominator.
  controls_.wholeBoxes[k] =
      AddMultiLineBox(w, ArrayName("Text2", k), {3360, y + 240, subtraction ? 495 : 375, 375}, box);
  const int boxLeft = subtraction ? 3960 : 3840;
  controls_.fractionBoxes[j] =
      AddMultiLineBox(w, ArrayName("Text1", j), {boxLeft, y, 735, 345}, box);
  controls_.fractionBoxes[j + 1] = AddMultiLineBox(
      w, ArrayName("Text1", j + 1), {boxLeft, subtraction ? y + 480 : y + 360, 735, 345}, box);
  controls_.wholeBoxes[k]->setAccessibleName(ProblemPartName(k, QStringLiteral("整数部分")));
  controls_.fractionBoxes[j]->setAccessibleName(ProblemPartName(k, QStringLiteral("分子")));
  controls_.fractionBoxes[j + 1]->setAccessibleName(ProblemPartName(k, QStringLiteral("分母")));
  static const std::array<std::pair<const char*, int>, 5> kAnswerBar = {
      {{"Line1", 10}, {"Line1", 11}, {"Line2", 0}, {"Line2", 1}, {"Line3", 0}}};
  AddLine(w, ArrayName(kAnswerBar[k].first, kAnswerBar[k].second), boxLeft, y + 360,
          subtraction ? 4800 : 4680, y + 360, platform::kBlack);

  // The red correct whole part, numerator and denominator.
  Look whole = RedLook(Qt::AlignLeft, false);
  platform::Twips wholeAt{5040, y + 240, 255, 375};
  if (k == 3) {
    whole.font = Mincho(9.75);
    wholeAt.width = 345;
    wholeAt.height = 480;
  }
  controls_.correctWholes[k] = AddLabel(w, ArrayName("Label3", k), wholeAt, {}, whole);
  const Look fraction = RedLook(subtraction ? Qt::AlignRight : Qt::AlignLeft, true);
  const int redLeft = subtraction ? 5640 : 5520;
  controls_.correctFractions[j] =
      AddLabel(w, ArrayName("Label9", j), {redLeft, y, 0, 0}, {}, fraction);
  controls_.correctFractions[j + 1] =
      AddLabel(w, ArrayName("Label9", j + 1), {redLeft, y + 480, 0, 0}, {}, fraction);
}

void FractionSheetDrill::BuildDecorations(QWidget* w) {
  // Pale green labels under the answer boxes; nothing reads or writes them.
  Look pale;
  pale.face = kPaleGreen;
  pale.autoSize = true;
  struct Place {
    int index, left, top;
  };
  static const std::array<Place, 4> kAddition = {
      {{1, 3840, 2760}, {4, 3840, 5040}, {6, 3840, 6360}, {8, 3960, 7680}}};
  for (const Place& p : kAddition) {
    if (kind_ == Kind::Subtraction && p.index != 8) continue;
    AddLabel(w, ArrayName("Label8", p.index), {p.left, p.top, 0, 0}, {}, pale);
  }
}

FractionFormat FractionSheetDrill::SelectedFormat() const {
  return SelectedOption() == 1 ? FractionFormat::Mixed : FractionFormat::Improper;
}

void FractionSheetDrill::ShowStart(FractionFormat format, const FractionShown& shown) {
  const bool mixed = format == FractionFormat::Mixed;
  // The last sheet's answers and corrections go; every red label shows again.
  for (int k = 0; k < kFractionProblems; ++k) controls_.correctWholes[k]->SetCaption({});
  for (int j = 0; j < kFractionOperands; ++j) {
    controls_.correctFractions[j]->setVisible(true);
    controls_.fractionBoxes[j]->SetText({});
    controls_.correctFractions[j]->SetCaption({});
  }
  for (int k = 0; k < kFractionProblems; ++k) {
    controls_.wholeBoxes[k]->SetText({});
    controls_.wholeBoxes[k]->setVisible(mixed);
    controls_.correctWholes[k]->setVisible(true);
  }
  // The new sheet.
  controls_.instruction->SetCaption(mixed ? kMixedInstruction : kImproperInstruction);
  for (int j = 0; j < kFractionOperands; ++j) {
    controls_.operandWholes[j]->SetCaption(Text(shown.wholes[j]));
    controls_.operandDenominators[j]->SetCaption(Text(shown.denominators[j]));
    controls_.operandNumerators[j]->SetCaption(Text(shown.numerators[j]));
  }
}

FractionBoxes FractionSheetDrill::ReadBoxes() const {
  FractionBoxes boxes;
  for (int j = 0; j < kFractionOperands; ++j) {
    boxes.fractions[j] = platform::BoxUtf8(controls_.fractionBoxes[j]);
  }
  for (int k = 0; k < kFractionProblems; ++k)
    boxes.wholes[k] = platform::BoxUtf8(controls_.wholeBoxes[k]);
  return boxes;
}

void FractionSheetDrill::ShowGrading(const FractionGrading& grading) {
  for (int k = 0; k < kFractionProblems; ++k) {
    const int j = 2 * k;
    if (grading.showsWholeBoxes) controls_.wholeBoxes[k]->setVisible(true);
    controls_.correctFractions[j]->SetCaption(Text(grading.fractionCorrections[j]));
    controls_.correctFractions[j + 1]->SetCaption(Text(grading.fractionCorrections[j + 1]));
    if (grading.hidesFraction[k]) {
      controls_.correctFractions[j]->setVisible(false);
      controls_.correctFractions[j + 1]->setVisible(false);
    }
    if (const auto& whole = grading.wholeCorrections[k]) {
      controls_.correctWholes[k]->SetCaption(Text(*whole));
    }
    if (grading.hidesWhole[k]) controls_.correctWholes[k]->setVisible(false);
  }
}

}  // namespace drills
