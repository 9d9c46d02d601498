#pragma once
// The elevator layout both elevator windows are built on: an elevator hangs from its column x as
// a top number followed by six steps s = 1 to 6 from the top. Each step is an operator sign, an
// operand, a ruled line, the pupil's answer box and a red correction beside it:
//
//   element              x              y                     size
//   top number           column         1920                  1215 × 375
//   operand of step s    column         2280 + 720 (s − 1)    1215 × 375
//   sign of step s       column − 360   as its operand        255 × 255
//   ruled line           column − 360 to column + 1320, at 2640 + 720 (s − 1)
//   answer box           boxLeft        2640 + 720 (s − 1)    boxWidth × 345
//   red correction       column + 1320  2760 + 720 (s − 1)    975 × 255
//
// The windows' shared sheet parts stand here too: the title and the instruction label.

#include <QWidget>
#include <array>

#include "platform/controls.h"
#include "platform/geometry.h"
#include "platform/look.h"

namespace drills {

inline constexpr int kElevatorSteps = 6;

struct ElevatorLayout {
  // --- geometry, in twips ---
  int column;    // the x of the top number and the operands
  int boxLeft;   // the x of the answer boxes
  int boxWidth;  // the width of the answer boxes
  // --- looks ---
  platform::Font numberFont;  // the top number and the operands, right-aligned on white
  platform::Font signFont;    // the signs, on white
  platform::Font boxFont;     // the answer boxes, multi-line and right-aligned
  const char* signCaption;    // the signs' design caption
  const char* boxName;        // the answer boxes' accessible name, with %1 for the step
  // --- where the controls stand in their arrays (the indices in their object names) ---
  int topNumber;         // the top number among the numbers; step s's operand is topNumber + s
  int firstBox;          // step 1's answer box among the boxes, and its correction
  int firstSign;         // step 1's sign ...
  bool signsFromBottom;  // ... or step 6's, when the signs are numbered from the bottom up
  int firstRule;         // step 1's ruled line
};

// The addition and subtraction window's elevators, at columns 840 and 4080 (the left one moved
// 3240 to the right): Gothic 12 bold, design sign "＋", boxes named "左の%1段目" and "右の%1段目".
// The right elevator's signs are numbered from the bottom step up.
ElevatorLayout LeftElevator();
ElevatorLayout RightElevator();

// The places of an elevator's parts.
platform::Twips TopNumberPlace(const ElevatorLayout& e);
platform::Twips OperandPlace(const ElevatorLayout& e, int step);
platform::Twips SignPlace(const ElevatorLayout& e, int step);
platform::Twips AnswerBoxPlace(const ElevatorLayout& e, int step);
platform::Twips CorrectionPlace(const ElevatorLayout& e, int step);
int RuleY(const ElevatorLayout& e, int step);

// An elevator's controls; step s is element s − 1 of each array.
struct ElevatorControls {
  platform::Label* topNumber = nullptr;
  std::array<platform::Label*, kElevatorSteps> operands{};
  std::array<platform::Label*, kElevatorSteps> signs{};
  std::array<platform::MultiLineBox*, kElevatorSteps> answerBoxes{};
  std::array<platform::Label*, kElevatorSteps> corrections{};
};

// Builds an elevator into the window in its design state: numbers, boxes and corrections empty,
// the signs showing their design caption.
ElevatorControls AddElevator(QWidget* window, const ElevatorLayout& e);

// A ruled line of the sheet, black and one pixel wide, drawn over the controls it crosses so
// that it shows along its whole length.
void AddRule(QWidget* window, int index, int x1, int x2, int y);

// The looks of the sheet's numbers, boxes and corrections.
platform::Look NumberLook(platform::Font font);
platform::Look AnswerBoxLook(platform::Font font);
platform::Look CorrectionLook();  // Gothic 9 bold, red on white

// The title at (120, 120), 3135 × 255, Mincho 12 bold on white.
platform::Label* AddElevatorTitle(QWidget* window, const char* caption);

// The instruction label at (120, 720), 3600 × 720, single border, white, Mincho 9.75 bold,
// with its design caption.
platform::Label* AddElevatorInstruction(QWidget* window);
extern const char* const kElevatorDesignInstruction;  // "上から下に計算を を しよう。"

}  // namespace drills
