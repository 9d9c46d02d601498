/*
 * Lays out a sheet of twenty one-line problems, fills it with drawn numbers and shows the results
 * of grading. BuildSheet creates the controls and keeps their pointers in controls_; StartBody and
 * GradeBody go through those pointers without a null check, so both need an open window. The
 * numbers live in sheet_: DrawHorizontal writes the operands, GradeHorizontal the correct answers,
 * and the labels merely show copies. Drawing and marking are left to those two functions.
 */
#include "drills/decimals/horizontal.h"

#include <utility>

#include "drills/common/box_names.h"
#include "drills/common/frame_table.h"
#include "drills/decimals/number_caption.h"

namespace drills {
namespace {

using platform::Gothic;
using platform::Look;
using platform::Mincho;

constexpr const char* kTitle = "５年生 の かけ算、わり算（小数）";
constexpr const char* kStartInstruction = " 位取りに\u3000注意して計算してください。";

const QColor kFirstOperandGreen(192, 255, 192);
const QColor kSecondOperandYellow(255, 255, 128);
const QColor kSquarePink(255, 128, 128);

// Used both for the label's Look and in the later ShowNumber calls, so the two stay in step.
const platform::Font kOperandFont = Gothic(11.25);
const platform::Font kCorrectFont = Mincho(9);

// Problem i stands in column i / 10 and row i % 10; the right column stands 3840 further right.
int Dx(int i) { return (i / 10) * 3840; }
// Problem 13, for example, is in the right column at row 3: its top is 2520 + 480 * 3 = 3960 and
// its Dx is 3840.
int RowTop(int i) { return 2520 + 480 * (i % 10); }

// In their object names the signs are numbered 0 to 9 and 20 to 29, the equals signs 10 to 19
// and 30 to 39.
int SignIndex(int i) { return i < 10 ? i : i + 10; }
// Signs and equals signs share the array name Label10, so their numbers must not meet: problem 12
// has sign 22 and equals sign 32.
int EqualsIndex(int i) { return SignIndex(i) + 10; }

const QString kTimes = QStringLiteral("×");
const QString kDivide = QStringLiteral("÷");

}  // namespace

HorizontalMultiplyDivideDrill::HorizontalMultiplyDivideDrill(std::function<void()> showMenu)
    : DrillWindow(HorizontalMultiplyDivideFrame(), std::move(showMenu)) {}

void HorizontalMultiplyDivideDrill::BuildSheet(platform::WindowWidget* window) {
  const Look first{.font = kOperandFont,
                   .face = kFirstOperandGreen,
                   .text = platform::kBlack,
                   .align = Qt::AlignHCenter,
                   .border = true,
                   .wrap = false};
  const Look second{.font = kOperandFont,
                    .face = kSecondOperandYellow,
                    .text = platform::kBlack,
                    .align = Qt::AlignHCenter,
                    .border = true,
                    .wrap = false};
  const Look sign{.font = Mincho(12), .face = platform::kWhite, .text = platform::kBlack};
  const Look answer{.font = kOperandFont,
                    .face = platform::kWhite,
                    .text = platform::kBlack,
                    .align = Qt::AlignHCenter};
  const Look correct{.font = kCorrectFont,
                     .face = platform::kWhite,
                     .text = platform::kCorrectionColour,
                     .wrap = false};

  platform::AddLabel(
      window, QStringLiteral("Label6"), {360, 120, 3600, 255}, QString::fromUtf8(kTitle),
      {.font = Mincho(12), .face = platform::kWhite, .text = {}, .autoSize = true, .wrap = false});
  // LoadDrill writes the opening text into it.
  controls_.instruction = platform::AddLabel(
      window, QStringLiteral("Label3"), {240, 1200, 3600, 720}, QString(),
      {.font = Mincho(9.75), .face = platform::kWhite, .text = platform::kBlack, .border = true});

  for (int i = 0; i < kProblems; ++i) {
    const std::size_t u = At(i);
    // A row's last label ends at 3120 + 495 = 3615, short of the right column's first label at 120
    // + 3840 = 3960.
    const int dx = Dx(i), y = RowTop(i);
    controls_.firsts[u] = platform::AddLabel(window, platform::ArrayName("Label1", i),
                                             {120 + dx, y, 615, 375}, {}, first);
    controls_.signs[u] = platform::AddLabel(window, platform::ArrayName("Label10", SignIndex(i)),
                                            {840 + dx, y, 255, 255}, kTimes, sign);
    controls_.seconds[u] = platform::AddLabel(window, platform::ArrayName("Label2", i),
                                              {1200 + dx, y, 615, 375}, {}, second);
    controls_.equals[u] = platform::AddLabel(window, platform::ArrayName("Label10", EqualsIndex(i)),
                                             {1920 + dx, y, 255, 255}, QStringLiteral("＝"), sign);
    controls_.answers[u] = platform::AddMultiLineBox(window, platform::ArrayName("Text1", i),
                                                     {2280 + dx, y, 735, 375}, answer);
    // Includes the problem index, so that twenty otherwise alike boxes can be told apart.
    controls_.answers[u]->setAccessibleName(ProblemPartName(i, QStringLiteral("答え")));
    controls_.corrects[u] = platform::AddLabel(window, platform::ArrayName("Label11", i),
                                               {3120 + dx, y, 495, 255}, {}, correct);
  }

  // Five pink squares in a zig-zag at the bottom left; nothing touches them.
  for (int n = 0; n < 5; ++n) {
    // Even n sits lower, at 7920, and odd n at 7680; both clear the last answer row, which ends at
    // 6840 + 375 = 7215.
    platform::AddShape(window, platform::ArrayName("Shape5", n),
                       {1680 + 240 * n, n % 2 == 0 ? 7920 : 7680, 255, 255},
                       platform::Decoration::Kind::FilledSquare, kSquarePink);
  }
}

Operation HorizontalMultiplyDivideDrill::SelectedOperation() const {
  // Any option other than 1 counts as multiplication.
  return SelectedOption() == 1 ? Operation::Divide : Operation::Multiply;
}

void HorizontalMultiplyDivideDrill::StartBody() {
  for (int i = 0; i < kProblems; ++i) {
    AnswerBox(i)->SetText({});
    FirstOperandLabel(i)->SetCaption({});
    SecondOperandLabel(i)->SetCaption({});
    CorrectAnswerLabel(i)->SetCaption({});
    // Puts back × after an earlier division sheet; the loop below changes it only for division.
    SignLabel(i)->SetCaption(kTimes);
  }

  // Read once, so that the signs and the drawn numbers belong to the same operation.
  const Operation operation = SelectedOperation();
  controls_.instruction->SetCaption(QString::fromUtf8(kStartInstruction));
  if (operation == Operation::Divide) {
    for (int i = 0; i < kProblems; ++i) SignLabel(i)->SetCaption(kDivide);
  }
  // Must run before the loop below, which copies the new operands from sheet_ into the labels.
  DrawHorizontal(operation, SelectedLevel(), sheet_);
  for (int i = 0; i < kProblems; ++i) {
    ShowNumber(FirstOperandLabel(i), sheet_.FirstOperands[At(i)], kOperandFont);
    ShowNumber(SecondOperandLabel(i), sheet_.SecondOperands[At(i)], kOperandFont);
  }
}

std::int16_t HorizontalMultiplyDivideDrill::GradeBody() {
  // The operation is read again; the signs keep showing the one the sheet was drawn with.
  HorizontalBoxes boxes;
  for (int i = 0; i < kProblems; ++i) boxes[At(i)] = platform::BoxUtf8(AnswerBox(i));
  // Fills sheet_.CorrectAnswers, which the loop below shows. A sheet drawn as 1.2 ÷ 0.4 gives 3,
  // but 0.48 if multiplication is selected by then.
  const HorizontalGrading grading = GradeHorizontal(SelectedOperation(), boxes, sheet_);
  // Right and wrong problems alike get their correct answer shown; grading.right is not used here.
  for (int i = 0; i < kProblems; ++i)
    ShowNumber(CorrectAnswerLabel(i), sheet_.CorrectAnswers[At(i)], kCorrectFont);
  return grading.points;
}

}  // namespace drills
