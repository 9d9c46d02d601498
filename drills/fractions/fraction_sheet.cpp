/*
 * Builds the widgets of a fraction sheet, addition or subtraction, and carries text between them
 * and the drill's rules. The constructor picks a table of places and looks. BuildSheet then
 * creates the labels and boxes from it and keeps in controls_ those that change later, so it has
 * to run before ShowStart, ReadBoxes or ShowGrading. ShowStart clears the old answers and writes
 * the new operands, ReadBoxes hands the typed text to the rules, and ShowGrading writes what they
 * give back. No arithmetic on the fractions is done here. Labels hidden by a grading come back at
 * the next ShowStart.
 */
#include "drills/fractions/fraction_sheet.h"

#include <utility>
#include <vector>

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

// Stands in the instruction label from the time it is built until the first ShowStart puts one of
// the two format texts in its place.
const QString FractionSheetDrill::kDesignInstruction =
    QString::fromUtf8("レベル を えらんで スタート を おしてね ！");
// Set by ShowStart and left alone by ShowGrading, so after a change of option the label still
// names the format of the last start.
const QString FractionSheetDrill::kImproperInstruction =
    QString::fromUtf8("答え は 仮分数 とします。");
const QString FractionSheetDrill::kMixedInstruction =
    QString::fromUtf8("答え は 帯分数 とします。");

// What the addition and subtraction sheets draw differently, in twips; every other place, size,
// text and look the two share.
struct FractionSheetLayout {
  // The two tables below fill these fields with designated initializers, which C++ requires in
  // declaration order: moving a field here means moving it in both tables. The texts are UTF-8 and
  // are decoded when the labels are built.
  const char* title;
  // Every problem's operator: its text, font and alignment, and its left edge in the wide rows and
  // in the narrow rows 2 and 4.
  const char* sign;
  platform::Font signFont;
  Qt::Alignment signAlign;
  int signLeft;
  // The narrow sign is 255 wide instead of 375. Addition moves it right, so both widths end at
  // 1695 (1320 + 375, 1440 + 255); subtraction keeps the left edge at 1320.
  int narrowSignLeft;
  // The whole parts of the left and the right operand.
  int leftWholeLeft;
  int rightWholeLeft;
  Qt::Alignment rightWholeAlign;
  // The pupil's whole box, then the numerator and denominator boxes and the bar between them,
  // from the boxes' left edge to barRight.
  int wholeBoxWidth;
  // Has to clear the whole box, which starts at 3360: 3360 + 375 = 3735 against 3840 in addition,
  // 3360 + 495 = 3855 against 3960 in subtraction, a gap of 105 in both.
  int fractionBoxLeft;
  // The numerator box is 345 high and the bar lies 360 below the row top, so a drop under 360
  // would put the denominator box across the bar.
  int denominatorBoxDrop;  // the denominator box's top below the row top
  // An x position, not a length: 3840 to 4680 and 3960 to 4800 both give a bar of 840, which runs
  // 105 past the 735 wide boxes.
  int barRight;
  // The red corrected numerator and denominator.
  int correctionLeft;
  Qt::Alignment correctionAlign;
  // The pale green labels under the answer boxes (index, left, top); nothing reads or writes them.
  struct Place {
    int index, left, top;
  };
  std::vector<Place> paleLabels;
};

namespace {

const QColor kPaleGreen(192, 255, 192);
const QColor kBlue(0, 0, 255);

const FractionSheetLayout& AdditionSheet() {
  // Built at the first call and kept until the program ends, so the returned reference stays valid
  // for every window that uses it.
  static const FractionSheetLayout layout{
      .title = "５年生 の たし算 （分数）",
      .sign = "＋",
      .signFont = Gothic(14.25, true),
      .signAlign = Qt::AlignRight,
      .signLeft = 1320,
      .narrowSignLeft = 1440,
      .leftWholeLeft = 240,
      .rightWholeLeft = 1680,
      .rightWholeAlign = Qt::AlignRight,
      .wholeBoxWidth = 375,
      .fractionBoxLeft = 3840,
      .denominatorBoxDrop = 360,
      .barRight = 4680,
      .correctionLeft = 5520,
      .correctionAlign = Qt::AlignLeft,
      .paleLabels = {{1, 3840, 2760}, {4, 3840, 5040}, {6, 3840, 6360}, {8, 3960, 7680}},
  };
  return layout;
}

const FractionSheetLayout& SubtractionSheet() {
  static const FractionSheetLayout layout{
      .title = "５年生 の ひき算 （分数）",
      .sign = "－",
      .signFont = Gothic(14.25, false),
      .signAlign = Qt::AlignLeft,
      .signLeft = 1320,
      .narrowSignLeft = 1320,
      .leftWholeLeft = 360,
      .rightWholeLeft = 1800,
      .rightWholeAlign = Qt::AlignLeft,
      .wholeBoxWidth = 495,
      .fractionBoxLeft = 3960,
      .denominatorBoxDrop = 480,
      .barRight = 4800,
      .correctionLeft = 5640,
      .correctionAlign = Qt::AlignRight,
      .paleLabels = {{8, 3960, 7680}},
  };
  return layout;
}

// The sign labels of problems 0 to 4: the operator and the equals sign.
constexpr std::array<int, 5> kOperatorIndex = {0, 2, 4, 8, 10};
// Operators and equals signs share the Label6 array with the title, which holds index 6. That is
// why both tables jump from problem 2 to problem 3 (4 to 8, 5 to 9).
constexpr std::array<int, 5> kEqualsIndex = {1, 3, 5, 9, 11};

// The operands and the pupil's boxes, Gothic 12 bold on white; the red corrections.
const platform::Font kOperandFont = Gothic(12);
const platform::Font kCorrectionFont = Gothic(9.75);

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace

// A kind other than Addition gets the subtraction sheet. The choice is made once, before
// BuildSheet reads sheetLayout_.
FractionSheetDrill::FractionSheetDrill(const FrameLayout& layout, Kind kind,
                                       std::function<void()> showMenu)
    : DrillWindow(layout, std::move(showMenu)),
      sheetLayout_(kind == Kind::Addition ? AdditionSheet() : SubtractionSheet()) {}

void FractionSheetDrill::BuildSheet(platform::WindowWidget* window) {
  BuildTitleAndInstruction(window);
  for (int k = 0; k < kFractionProblems; ++k) {
    BuildOperands(window, k);
    BuildAnswer(window, k);
  }
  BuildDecorations(window);
}

void FractionSheetDrill::BuildTitleAndInstruction(QWidget* w) {
  const Look title{.font = Mincho(12), .face = platform::kWhite};
  AddLabel(w, ArrayName("Label6", 6), {480, 120, 3615, 255}, QString::fromUtf8(sheetLayout_.title),
           title);

  const Look instruction{
      .font = Gothic(9.75), .face = platform::kWhite, .text = kBlue, .border = true};
  controls_.instruction = AddLabel(w, QStringLiteral("Label11"), {240, 1200, 3855, 615},
                                   kDesignInstruction, instruction);
}

// Places problem k's two operands from the row top y, the left one at index j = 2k and the right
// one at j + 1. The number labels start empty; ShowStart fills them.
void FractionSheetDrill::BuildOperands(QWidget* w, int k) {
  const FractionSheetLayout& s = sheetLayout_;
  const int y = kRowTop[k];
  const int j = 2 * k;
  // The whole parts of rows 1 and 2 sit 120 lower than those of the other rows.
  const int wholeTop = (k == 1 || k == 2) ? y + 240 : y + 120;
  const Look left{.font = kOperandFont, .face = platform::kWhite, .align = Qt::AlignLeft};
  const Look right{.font = kOperandFont, .face = platform::kWhite, .align = Qt::AlignRight};
  const Look rightWhole{.font = kOperandFont, .face = platform::kWhite, .align = s.rightWholeAlign};

  // Left operand: whole part, numerator over bar over denominator.
  controls_.operandWholes[j] =
      AddLabel(w, ArrayName("Label10", j), {s.leftWholeLeft, wholeTop, 255, 375}, {}, left);
  controls_.operandNumerators[j] =
      AddLabel(w, ArrayName("Label1", j), {480, y, 735, 255}, {}, right);
  // The bar runs between the numerator label, which ends at y + 255, and the denominator label,
  // which starts at y + 480.
  AddLine(w, ArrayName("Line1", j), 600, y + 360, 1320, y + 360, platform::kBlack);
  controls_.operandDenominators[j] =
      AddLabel(w, ArrayName("Label2", j), {480, y + 480, 735, 255}, {}, right);

  // The operator, narrower in rows 2 and 4.
  const bool narrow = (k == 2 || k == 4);
  const Look sign{.font = s.signFont, .face = platform::kWhite, .align = s.signAlign};
  AddLabel(w, ArrayName("Label6", kOperatorIndex[k]),
           {narrow ? s.narrowSignLeft : s.signLeft, y + 240, narrow ? 255 : 375, 255},
           QString::fromUtf8(s.sign), sign);

  // Right operand.
  controls_.operandWholes[j + 1] = AddLabel(w, ArrayName("Label10", j + 1),
                                            {s.rightWholeLeft, wholeTop, 255, 375}, {}, rightWhole);
  // The right fraction is the left one moved 1440 to the right: labels 480 to 1920, bar 600 to
  // 2040 and 1320 to 2760.
  controls_.operandNumerators[j + 1] =
      AddLabel(w, ArrayName("Label1", j + 1), {1920, y, 735, 255}, {}, right);
  AddLine(w, ArrayName("Line1", j + 1), 2040, y + 360, 2760, y + 360, platform::kBlack);
  controls_.operandDenominators[j + 1] =
      AddLabel(w, ArrayName("Label2", j + 1), {1920, y + 480, 735, 255}, {}, right);

  const Look equals{.font = Gothic(14.25, false), .face = platform::kWhite};
  // The equals sign is narrow from row 2 on, unlike the operator, so row 3 has a wide operator and
  // a narrow equals sign.
  AddLabel(w, ArrayName("Label6", kEqualsIndex[k]), {2880, y + 240, k <= 1 ? 375 : 255, 255},
           QString::fromUtf8("＝"), equals);
}

// Creates problem k's three boxes and its red labels, which stay empty until a grading. The boxes
// are made in the order whole, numerator, denominator, which is also Qt's default tab order.
void FractionSheetDrill::BuildAnswer(QWidget* w, int k) {
  const FractionSheetLayout& s = sheetLayout_;
  const int y = kRowTop[k];
  const int j = 2 * k;
  const Look box{.font = kOperandFont, .face = platform::kWhite, .align = Qt::AlignRight};

  // The pupil's whole part, numerator over bar over denominator.
  controls_.wholeBoxes[k] =
      AddMultiLineBox(w, ArrayName("Text2", k), {3360, y + 240, s.wholeBoxWidth, 375}, box);
  controls_.fractionBoxes[j] =
      AddMultiLineBox(w, ArrayName("Text1", j), {s.fractionBoxLeft, y, 735, 345}, box);
  controls_.fractionBoxes[j + 1] = AddMultiLineBox(
      w, ArrayName("Text1", j + 1), {s.fractionBoxLeft, y + s.denominatorBoxDrop, 735, 345}, box);
  // The boxes have no caption of their own, so a screen reader needs these names to tell the
  // problem and the part.
  controls_.wholeBoxes[k]->setAccessibleName(ProblemPartName(k, QStringLiteral("整数部分")));
  controls_.fractionBoxes[j]->setAccessibleName(ProblemPartName(k, QStringLiteral("分子")));
  controls_.fractionBoxes[j + 1]->setAccessibleName(ProblemPartName(k, QStringLiteral("分母")));
  // Line1 0 to 9 are taken by the operands' bars, so the answer bars go on from 10 and then use
  // other names. A name and index used here must not be one BuildOperands already gives.
  static const std::array<std::pair<const char*, int>, 5> kAnswerBar = {
      {{"Line1", 10}, {"Line1", 11}, {"Line2", 0}, {"Line2", 1}, {"Line3", 0}}};
  AddLine(w, ArrayName(kAnswerBar[k].first, kAnswerBar[k].second), s.fractionBoxLeft, y + 360,
          s.barRight, y + 360, platform::kBlack);

  // The red correct whole part, numerator and denominator; row 3's whole is larger, in Mincho.
  const bool largeWhole = k == 3;
  const Look whole{.font = largeWhole ? Mincho(9.75) : kCorrectionFont,
                   .face = platform::kWhite,
                   .text = platform::kCorrectionColour,
                   .align = Qt::AlignLeft,
                   .wrap = false};
  controls_.correctWholes[k] =
      AddLabel(w, ArrayName("Label3", k),
               {5040, y + 240, largeWhole ? 345 : 255, largeWhole ? 480 : 375}, {}, whole);
  // Width and height are passed as 0 below, which leaves the size of these labels to autoSize.
  const Look fraction{.font = kCorrectionFont,
                      .face = platform::kWhite,
                      .text = platform::kCorrectionColour,
                      .align = s.correctionAlign,
                      .autoSize = true,
                      .wrap = false};
  controls_.correctFractions[j] =
      AddLabel(w, ArrayName("Label9", j), {s.correctionLeft, y, 0, 0}, {}, fraction);
  controls_.correctFractions[j + 1] =
      AddLabel(w, ArrayName("Label9", j + 1), {s.correctionLeft, y + 480, 0, 0}, {}, fraction);
}

void FractionSheetDrill::BuildDecorations(QWidget* w) {
  const Look pale{.face = kPaleGreen, .autoSize = true};
  for (const FractionSheetLayout::Place& p : sheetLayout_.paleLabels) {
    AddLabel(w, ArrayName("Label8", p.index), {p.left, p.top, 0, 0}, {}, pale);
  }
}

// Reads the option anew at each call. A value other than 1 counts as improper.
FractionFormat FractionSheetDrill::SelectedFormat() const {
  return SelectedOption() == 1 ? FractionFormat::Mixed : FractionFormat::Improper;
}

// Resets the whole sheet, whatever the last grading left. The red wholes must be blanked too,
// since a grading without a whole correction keeps their caption and would leave an old number
// standing.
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
    // Emptied even when the box is about to be hidden: ReadBoxes reads hidden boxes too, and a
    // mixed grading can bring the box back into view.
    controls_.wholeBoxes[k]->SetText({});
    controls_.wholeBoxes[k]->setVisible(mixed);
    controls_.correctWholes[k]->setVisible(true);
  }
  // The new sheet.
  controls_.instruction->SetCaption(mixed ? kMixedInstruction : kImproperInstruction);
  // Writes all ten operands, empty texts included; an empty whole part wipes the one a mixed start
  // left there.
  for (int j = 0; j < kFractionOperands; ++j) {
    controls_.operandWholes[j]->SetCaption(Text(shown.wholes[j]));
    controls_.operandDenominators[j]->SetCaption(Text(shown.denominators[j]));
    controls_.operandNumerators[j]->SetCaption(Text(shown.numerators[j]));
  }
}

// Copies all fifteen boxes, visible or not, at the indices the rules expect: numerator at 2k,
// denominator at 2k + 1.
FractionBoxes FractionSheetDrill::ReadBoxes() const {
  FractionBoxes boxes;
  for (int j = 0; j < kFractionOperands; ++j) {
    boxes.fractions[j] = platform::BoxUtf8(controls_.fractionBoxes[j]);
  }
  for (int k = 0; k < kFractionProblems; ++k)
    boxes.wholes[k] = platform::BoxUtf8(controls_.wholeBoxes[k]);
  return boxes;
}

// Writes the corrections of every problem, right or wrong; points and right are not used here. In
// mixed addition 5/10 + 5/10 gives whole 1 and numerator 0, so a pupil who types just the matching
// whole has the red fraction hidden. For 1/10 + 2/10 in rows 0 to 2 the whole is 0 and the red
// whole is hidden instead.
void FractionSheetDrill::ShowGrading(const FractionGrading& grading) {
  for (int k = 0; k < kFractionProblems; ++k) {
    const int j = 2 * k;
    // Needed when a sheet started as improper, with its whole boxes hidden, is graded as mixed. A
    // grading without this flag leaves the boxes as they are.
    if (grading.showsWholeBoxes) controls_.wholeBoxes[k]->setVisible(true);
    controls_.correctFractions[j]->SetCaption(Text(grading.fractionCorrections[j]));
    controls_.correctFractions[j + 1]->SetCaption(Text(grading.fractionCorrections[j + 1]));
    if (grading.hidesFraction[k]) {
      controls_.correctFractions[j]->setVisible(false);
      controls_.correctFractions[j + 1]->setVisible(false);
    }
    // Tests whether a correction is present, not whether its text is empty: an absent one keeps
    // the caption, an empty text would blank it.
    if (const auto& whole = grading.wholeCorrections[k]) {
      controls_.correctWholes[k]->SetCaption(Text(*whole));
    }
    if (grading.hidesWhole[k]) controls_.correctWholes[k]->setVisible(false);
  }
}

}  // namespace drills
