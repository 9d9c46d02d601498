#include "drills/fractions/fraction_sheet.h"

#include "drills/common/numbers.h"
#include "platform/look.h"

namespace drills {

using platform::AddLabel;
using platform::AddLine;
using platform::AddMultiLineBox;
using platform::ArrayName;
using platform::Gothic;
using platform::Look;
using platform::Mincho;

const QString FractionSheet::kDesignInstruction =
    QString::fromUtf8("レベル を えらんで スタート を おしてね ！");
const QString FractionSheet::kImproperInstruction = QString::fromUtf8("答え は 仮分数 とします。");
const QString FractionSheet::kMixedInstruction = QString::fromUtf8("答え は 帯分数 とします。");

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

}  // namespace

void FractionSheet::Build(platform::FormWidget* window) {
  BuildTitleAndInstruction(window);
  for (int k = 0; k < kProblems; ++k) {
    BuildOperands(window, k);
    BuildAnswer(window, k);
  }
  BuildDecorations(window);
}

void FractionSheet::BuildTitleAndInstruction(QWidget* w) {
  Look title;
  title.font = Mincho(12);
  title.face = platform::kWhite;
  const char* titleText = kind_ == Kind::Addition ? "５年生 の たし算 （分数）"
                                                  : "５年生 の ひき算 （分数）";
  AddLabel(w, ArrayName("Label6", 6), {480, 120, 3615, 255}, QString::fromUtf8(titleText), title);

  Look instruction;
  instruction.font = Gothic(9.75);
  instruction.face = platform::kWhite;
  instruction.text = kBlue;
  instruction.border = true;
  label11_ = AddLabel(w, QStringLiteral("Label11"), {240, 1200, 3855, 615}, kDesignInstruction,
                      instruction);
}

void FractionSheet::BuildOperands(QWidget* w, int k) {
  const bool subtraction = kind_ == Kind::Subtraction;
  const int y = kRowTop[k];
  const int j = 2 * k;
  const int wholeTop = (k == 1 || k == 2) ? y + 240 : y + 120;
  const Look left = OperandLook(Qt::AlignLeft);
  const Look right = OperandLook(Qt::AlignRight);

  // Left operand: whole part, numerator over bar over denominator.
  label10_[j] = AddLabel(w, ArrayName("Label10", j), {subtraction ? 360 : 240, wholeTop, 255, 375},
                         {}, left);
  label1_[j] = AddLabel(w, ArrayName("Label1", j), {480, y, 735, 255}, {}, right);
  AddLine(w, ArrayName("Line1", j), 600, y + 360, 1320, y + 360, platform::kBlack);
  label2_[j] = AddLabel(w, ArrayName("Label2", j), {480, y + 480, 735, 255}, {}, right);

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
  label10_[j + 1] = AddLabel(w, ArrayName("Label10", j + 1),
                             {subtraction ? 1800 : 1680, wholeTop, 255, 375}, {},
                             subtraction ? left : right);
  label1_[j + 1] = AddLabel(w, ArrayName("Label1", j + 1), {1920, y, 735, 255}, {}, right);
  AddLine(w, ArrayName("Line1", j + 1), 2040, y + 360, 2760, y + 360, platform::kBlack);
  label2_[j + 1] = AddLabel(w, ArrayName("Label2", j + 1), {1920, y + 480, 735, 255}, {}, right);

  Look equals;
  equals.font = Gothic(14.25, false);
  equals.face = platform::kWhite;
  AddLabel(w, ArrayName("Label6", kEqualsIndex[k]), {2880, y + 240, k <= 1 ? 375 : 255, 255},
           QString::fromUtf8("＝"), equals);
}

void FractionSheet::BuildAnswer(QWidget* w, int k) {
  const bool subtraction = kind_ == Kind::Subtraction;
  const int y = kRowTop[k];
  const int j = 2 * k;
  const Look box = OperandLook(Qt::AlignRight);

  // The pupil's whole part, numerator over bar over denominator.
  text2_[k] = AddMultiLineBox(w, ArrayName("Text2", k), {3360, y + 240, subtraction ? 495 : 375, 375},
                              box);
  const int boxLeft = subtraction ? 3960 : 3840;
  text1_[j] = AddMultiLineBox(w, ArrayName("Text1", j), {boxLeft, y, 735, 345}, box);
  text1_[j + 1] = AddMultiLineBox(w, ArrayName("Text1", j + 1),
                                  {boxLeft, subtraction ? y + 480 : y + 360, 735, 345}, box);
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
  label3_[k] = AddLabel(w, ArrayName("Label3", k), wholeAt, {}, whole);
  const Look fraction = RedLook(subtraction ? Qt::AlignRight : Qt::AlignLeft, true);
  const int redLeft = subtraction ? 5640 : 5520;
  label9_[j] = AddLabel(w, ArrayName("Label9", j), {redLeft, y, 0, 0}, {}, fraction);
  label9_[j + 1] = AddLabel(w, ArrayName("Label9", j + 1), {redLeft, y + 480, 0, 0}, {}, fraction);
}

void FractionSheet::BuildDecorations(QWidget* w) {
  // Pale green labels under the answer boxes; nothing reads or writes them.
  Look pale;
  pale.face = kPaleGreen;
  pale.autoSize = true;
  struct Place {
    int index, left, top;
  };
  static const std::array<Place, 4> kAddition = {{{1, 3840, 2760}, {4, 3840, 5040},
                                                  {6, 3840, 6360}, {8, 3960, 7680}}};
  for (const Place& p : kAddition) {
    if (kind_ == Kind::Subtraction && p.index != 8) continue;
    AddLabel(w, ArrayName("Label8", p.index), {p.left, p.top, 0, 0}, {}, pale);
  }
}

void FractionSheet::Forget() {
  label1_.fill(nullptr);
  label2_.fill(nullptr);
  label10_.fill(nullptr);
  label9_.fill(nullptr);
  label3_.fill(nullptr);
  text1_.fill(nullptr);
  text2_.fill(nullptr);
  label11_ = nullptr;
}

void FractionSheet::ClearForStart() {
  for (int j = 0; j < kOperands; ++j) {
    label1_[j]->SetCaption({});
    label2_[j]->SetCaption({});
    label10_[j]->SetCaption({});
  }
  for (int k = 0; k < kProblems; ++k) label3_[k]->SetCaption({});
  for (int j = 0; j < kOperands; ++j) {
    label9_[j]->setVisible(true);
    text1_[j]->SetText({});
    label9_[j]->SetCaption({});
  }
  for (int k = 0; k < kProblems; ++k) {
    text2_[k]->SetText({});
    text2_[k]->setVisible(false);
    label3_[k]->setVisible(true);
  }
}

void FractionSheet::ShowWholeBoxes(bool visible) {
  for (auto* box : text2_) box->setVisible(visible);
}

void FractionSheet::Show(platform::Label* label, float value) {
  label->SetCaption(QString::fromStdString(NumberText(value)));
}

}  // namespace drills
