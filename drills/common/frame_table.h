#pragma once
// The per-drill data of the drill window frame: each window's identity (caption, client size,
// close caption, option group), its behaviour (score label and text, opening text, what start
// and grading show and hide), the places of the frame's controls and its sheet header.

#include <QColor>
#include <optional>
#include <vector>

#include "platform/geometry.h"
#include "platform/look.h"

namespace drills {

// The opening texts that a drill's instruction label Label3 shows when the window opens.
// Choose multiplication or division, then the level, then press start.
extern const char* const kOpeningChooseMultiplyDivide;
// Choose addition or subtraction, then the level, then press start.
extern const char* const kOpeningChooseAddSubtract;
// Press start.
extern const char* const kOpeningPressStart;

// A point in twips (a control whose size is fixed by the frame or by its caption).
struct At {
  int left = 0;
  int top = 0;
};

// An option button of a group; its place is relative to the group.
struct OptionSpec {
  const char* name;
  const char* caption;
  platform::Twips at;
};

// A text box of the sheet header.
struct HeaderBoxSpec {
  const char* name;
  platform::Twips at;
  platform::FontSpec font;
  bool centred;  // the month and day boxes centre their text, the name box aligns left
};

// A caption of the sheet header ("月", "日", "名前"), centred on white.
struct HeaderCaptionSpec {
  const char* name;
  platform::Twips at;
  const char* caption;
};

// A red 2-pixel rule of the sheet header, from x1 to x2 at height y.
struct HeaderLineSpec {
  const char* name;
  int y;
  int x1;
  int x2;
};

// The sheet header: month, day and name boxes, their captions and the red rules.
struct SheetHeaderSpec {
  std::vector<HeaderBoxSpec> boxes;         // month, day, name
  std::vector<HeaderCaptionSpec> captions;  // 月, 日, 名前
  std::vector<HeaderLineSpec> lines;
};

// The clock block: small (a pink "タイム" sized to its text) or large (a white 975 × 375 one).
enum class ClockSize { Small, Large };

// When a start shows a hidden grade button again.
enum class GradeButtonReturn {
  Never,          // grading never hides it
  BeforeDrawing,  // the first step of the start
  AfterStart,     // the last step of the start
};

struct FrameSpec {
  // --- identity ---
  const char* name;  // the window's designer name, "Form2"
  const char* caption;
  int clientWidth;  // twips
  int clientHeight;
  const char* closeCaption;  // "おわり" or "やめる"

  // --- buttons, graphical, face RGB(192,192,255), Mincho bold ---
  double buttonPoints;
  int buttonWidth;  // twips; every button is 375 high
  At start;         // Command1
  At grade;         // Command3
  At close;         // Command2
  At print;         // Command5

  // --- level group Frame2 "レベル", 1215 × 1335, Option5 to Option7 ---
  bool hasLevelGroup;
  At levelGroup;
  std::optional<QColor> levelCaptionColour;  // none: the window's default text colour
  platform::FontSpec levelOptionFont;

  // --- option group Frame1 "えらんでね"; no options: no group ---
  std::vector<OptionSpec> options;  // Option1 ... ; the first is selected at design
  platform::Twips optionGroup;
  platform::FontSpec optionFont;
  bool optionGroupVisible;

  // --- clock block ---
  ClockSize clock;
  At clockCaption;                            // Label5 "タイム"
  At seconds;                                 // Label4, bordered, sized to its text
  double secondsPoints;                       // Label4's Mincho bold size
  std::optional<platform::Twips> clockFrame;  // Shape1, red rounded rectangle; none: absent

  // --- score label: Label17 (pink, Gothic) or Label9 (lilac, bordered, Mincho) ---
  const char* scoreLabelName;
  platform::Twips scoreLabel;
  bool scoreCentred;
  const char* scorePrefix;  // score text: prefix, the score's digits, suffix
  const char* scoreSuffix;
  int fullMarks;

  // --- behaviour of the handlers ---
  const char* openingText;  // set into Label3 by LoadDrill; nullptr: none
  bool startEmptiesScore;   // false: the last score text stays shown
  bool gradingHidesGradeButton;
  GradeButtonReturn gradeButtonReturn;

  // --- decorative picture, 1200 × 1200 ---
  const char* pictureName;  // "Image2" or "Image2(1)"
  At picture;

  // --- sheet header ---
  SheetHeaderSpec header;
};

const FrameSpec& Form2Frame();
const FrameSpec& Form3Frame();
const FrameSpec& Form4Frame();
const FrameSpec& Form5Frame();
const FrameSpec& Form6Frame();
const FrameSpec& Form7Frame();
const FrameSpec& Form8Frame();
const FrameSpec& Form9Frame();
const FrameSpec& Form10Frame();
const FrameSpec& Form11Frame();
const FrameSpec& Form12Frame();

}  // namespace drills
