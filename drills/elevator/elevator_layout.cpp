/*
 * Places and builds an elevator from a description of its column, looks and control indices, and
 * adds the title and the instruction label. LeftElevator is the base description, RightElevator a
 * shifted copy with its own indices. AddElevator turns a description into controls: the place
 * functions give the rectangles, the indices go into the object names, and the pointers come back
 * ordered by step. Each step's heights hang on OperandY, so moving a step moves its sign, line,
 * box and correction together.
 */
#include "drills/elevator/elevator_layout.h"

#include <cstddef>

namespace drills {
namespace {

using platform::Gothic;
using platform::Look;
using platform::Twips;

constexpr int kTopNumberY = 1920;
constexpr int kFirstOperandY = 2280;
constexpr int kStepHeight = 720;
constexpr int kNumberWidth = 1215;
constexpr int kNumberHeight = 375;
constexpr int kSignOffset = 360;  // the signs and the ruled lines start this far left
constexpr int kSignSize = 255;
// In step 1 the operand stands at 2280 and the line and box at 2640; the box ends at 2640 + 345 =
// 2985, only 15 above step 2's operand at 3000. A taller box would soon run into it.
constexpr int kRuleBelow = 360;  // a step's line and answer box, below its operand
constexpr int kBoxHeight = 345;
constexpr int kCorrectionOffset = 1320;  // the corrections and the lines' right end
constexpr int kCorrectionBelow = 480;    // a step's correction, below its operand
constexpr int kCorrectionWidth = 975;
constexpr int kCorrectionHeight = 255;
constexpr int kRuleWidth = 1;  // the ruled lines have the default width, one pixel

std::size_t Element(int i) { return static_cast<std::size_t>(i); }

// Steps count from 1: step 1 gives 2280, step 6 gives 5880.
int OperandY(int step) { return kFirstOperandY + kStepHeight * (step - 1); }

}  // namespace

const char* const kElevatorDesignInstruction = "上から下に計算を を しよう。";

ElevatorLayout LeftElevator() {
  return {.column = 840,
          .boxLeft = 840,
          .boxWidth = kNumberWidth,
          .numberFont = Gothic(12),
          .signFont = Gothic(12),
          .boxFont = Gothic(12),
          .signCaption = "＋",
          .boxName = "左の%1段目",
          .topNumber = 0,
          .firstBox = 0,
          .firstSign = 0,
          .signsFromBottom = false,
          .firstRule = 0};
}

ElevatorLayout RightElevator() {
  ElevatorLayout e = LeftElevator();
  e.column += 3240;
  e.boxLeft += 3240;
  e.boxName = "右の%1段目";
  // With 7 on top the operands take 8 to 13, following the left elevator's 0 to 6, so no two
  // numbers share an object name.
  e.topNumber = 7;
  e.firstBox = kElevatorSteps;
  e.firstSign = kElevatorSteps;  // sign 11 is step 1's, sign 6 step 6's
  e.signsFromBottom = true;
  e.firstRule = kElevatorSteps;
  return e;
}

Twips TopNumberPlace(const ElevatorLayout& e) {
  return {e.column, kTopNumberY, kNumberWidth, kNumberHeight};
}
Twips OperandPlace(const ElevatorLayout& e, int step) {
  return {e.column, OperandY(step), kNumberWidth, kNumberHeight};
}
Twips SignPlace(const ElevatorLayout& e, int step) {
  return {e.column - kSignOffset, OperandY(step), kSignSize, kSignSize};
}
Twips AnswerBoxPlace(const ElevatorLayout& e, int step) {
  return {e.boxLeft, OperandY(step) + kRuleBelow, e.boxWidth, kBoxHeight};
}
Twips CorrectionPlace(const ElevatorLayout& e, int step) {
  return {e.column + kCorrectionOffset, OperandY(step) + kCorrectionBelow, kCorrectionWidth,
          kCorrectionHeight};
}
int RuleY(const ElevatorLayout&, int step) { return OperandY(step) + kRuleBelow; }

Look NumberLook(platform::Font font) {
  return {.font = font, .face = platform::kWhite, .align = Qt::AlignRight};
}
Look AnswerBoxLook(platform::Font font) { return {.font = font, .align = Qt::AlignRight}; }
Look CorrectionLook() {
  return {.font = Gothic(9), .face = platform::kWhite, .text = platform::kCorrectionColour};
}

// An operand is 375 high and its line lies 360 below its top, so the white label reaches 15 twips
// past the line; raise() brings the line to the front.
void AddRule(QWidget* window, int index, int x1, int x2, int y) {
  platform::AddLine(window, platform::ArrayName("Line2", index), x1, y, x2, y, platform::kBlack,
                    kRuleWidth)
      ->raise();
}

ElevatorControls AddElevator(QWidget* window, const ElevatorLayout& e) {
  const Look number = NumberLook(e.numberFont);
  const Look sign{.font = e.signFont, .face = platform::kWhite};
  const Look box = AnswerBoxLook(e.boxFont);
  const Look correction = CorrectionLook();
  const QString signCaption = QString::fromUtf8(e.signCaption);
  const QString boxName = QString::fromUtf8(e.boxName);

  ElevatorControls c;
  c.topNumber = platform::AddLabel(window, platform::ArrayName("Label1", e.topNumber),
                                   TopNumberPlace(e), {}, number);
  for (int s = 1; s <= kElevatorSteps; ++s) {
    const std::size_t i = Element(s - 1);
    // Counted from the top, step s has index firstSign + s - 1. Counted from the bottom with
    // firstSign 6, step 1 gets 6 + 6 - 1 = 11 and step 6 gets 6. Only the object name is affected:
    // signs[i] follows the steps from the top either way.
    const int signIndex = e.firstSign + (e.signsFromBottom ? kElevatorSteps - s : s - 1);
    c.signs[i] = platform::AddLabel(window, platform::ArrayName("Label2", signIndex),
                                    SignPlace(e, s), signCaption, sign);
    c.operands[i] = platform::AddLabel(window, platform::ArrayName("Label1", e.topNumber + s),
                                       OperandPlace(e, s), {}, number);
    c.answerBoxes[i] = platform::AddMultiLineBox(
        window, platform::ArrayName("Text1", e.firstBox + s - 1), AnswerBoxPlace(e, s), box);
    // arg(s) replaces %1, so the left elevator's step 3 is named "左の3段目".
    c.answerBoxes[i]->setAccessibleName(boxName.arg(s));
    c.corrections[i] = platform::AddLabel(window, platform::ArrayName("Label9", e.firstBox + s - 1),
                                          CorrectionPlace(e, s), {}, correction);
  }
  // The lines wait until all the steps' controls exist, because a widget created later is stacked
  // above one already raised. The left elevator's lines run from x = 480 to x = 2160.
  for (int s = 1; s <= kElevatorSteps; ++s) {
    AddRule(window, e.firstRule + s - 1, e.column - kSignOffset, e.column + kCorrectionOffset,
            RuleY(e, s));
  }
  return c;
}

platform::Label* AddElevatorTitle(QWidget* window, const char* caption) {
  return platform::AddLabel(window, platform::ArrayName("Label6", 5), {120, 120, 3135, 255},
                            QString::fromUtf8(caption),
                            {.font = platform::Mincho(12), .face = platform::kWhite});
}

platform::Label* AddElevatorInstruction(QWidget* window) {
  return platform::AddLabel(
      window, QStringLiteral("Label3"), {120, 720, 3600, 720},
      QString::fromUtf8(kElevatorDesignInstruction),
      {.font = platform::Mincho(9.75), .face = platform::kWhite, .border = true});
}

}  // namespace drills
