#pragma once
// The per-drill data of the drill window frame: each window's identity (caption, client size,
// close caption), its buttons, its level and option groups, its clock, its score label and text,
// its behaviour (opening text, what start and grading show and hide), the bear picture and the
// sheet header.

#include <QColor>
#include <optional>
#include <vector>

#include "platform/geometry.h"
#include "platform/look.h"

namespace drills {

// The opening texts that a drill's instruction label shows when the window opens.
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

struct FrameIdentity {
  const char* name;  // the window's object name, "Form2"
  const char* caption;
  int clientWidth;  // twips
  int clientHeight;
};

// Start, grade, close and print: graphical, face RGB(192,192,255), Mincho bold, 375 high.
struct FrameButtons {
  double points;
  int width;                 // twips
  At start;                  // "スタート"
  At grade;                  // "さいてん"
  At close;                  // closeCaption
  At print;                  // "いんさつ"
  const char* closeCaption;  // "おわり" or "やめる"
};

// The level group "レベル", 1215 × 1335, with its three level options.
struct LevelGroupLayout {
  At at;
  std::optional<QColor> captionColour;  // none: the window's default text colour
  platform::Font optionFont;
};

// An option button of the option group; its place is relative to the group.
struct OptionPlace {
  const char* name;
  const char* caption;
  platform::Twips at;
};

// The option group "えらんでね": the operation or the answer format.
struct OptionGroupLayout {
  std::vector<OptionPlace> options;  // the first is selected at design
  platform::Twips at;
  platform::Font optionFont;
  bool visible;
};

// The clock block: small (a pink "タイム" sized to its text) or large (a white 975 × 375 one).
enum class ClockSize { Small, Large };

struct ClockLayout {
  ClockSize size;
  At caption;                            // "タイム"
  At seconds;                            // bordered, sized to its text
  double secondsPoints;                  // the seconds' Mincho bold size
  std::optional<platform::Twips> frame;  // a red rounded rectangle; none: absent
};

// The score label's look: pink in Gothic, or lilac, bordered, in Mincho.
enum class ScoreLook { PinkGothic, LilacBordered };

struct ScoreLayout {
  const char* name;  // its object name, "Label17" or "Label9"
  ScoreLook look;
  platform::Twips at;
  bool centred;
  const char* prefix;  // score text: prefix, the score's digits, suffix
  const char* suffix;
};

// When a start shows a hidden grade button again.
enum class GradeButtonReturn {
  Never,          // grading never hides it
  BeforeDrawing,  // the first step of the start
  AfterStart,     // the last step of the start
};

struct FrameBehaviour {
  const char* openingText;  // set into the instruction label by LoadDrill; nullptr: none
  bool startEmptiesScore;   // false: the last score text stays shown
  bool gradingHidesGradeButton;
  GradeButtonReturn gradeButtonReturn;
};

// The decorative bear, 1200 × 1200.
struct PictureLayout {
  const char* name;  // its object name, "Image2" or "Image2(1)"
  At at;
};

// A text box of the sheet header.
struct HeaderTextBox {
  const char* name;
  platform::Twips at;
  platform::Font font;
  bool centred;  // the month and day boxes centre their text, the name box aligns left
};

// A caption of the sheet header ("月", "日", "名前"), centred on white.
struct HeaderCaption {
  const char* name;
  platform::Twips at;
  const char* caption;
};

// A red 2-pixel rule of the sheet header, from x1 to x2 at height y.
struct HeaderLine {
  const char* name;
  int y;
  int x1;
  int x2;
};

// The sheet header: month, day and name boxes, their captions and the red rules.
struct SheetHeaderLayout {
  std::vector<HeaderTextBox> boxes;     // month, day, name
  std::vector<HeaderCaption> captions;  // 月, 日, 名前
  std::vector<HeaderLine> lines;
};

struct FrameLayout {
  FrameIdentity identity;
  FrameButtons buttons;
  std::optional<LevelGroupLayout> levelGroup;    // none in the word-problem board
  std::optional<OptionGroupLayout> optionGroup;  // none where there is nothing to choose
  ClockLayout clock;
  ScoreLayout score;
  FrameBehaviour behaviour;
  PictureLayout picture;
  SheetHeaderLayout header;
};

const FrameLayout& FractionAdditionFrame();
const FrameLayout& FractionSubtractionFrame();
const FrameLayout& VerticalMultiplicationFrame();
const FrameLayout& LongDivisionFrame();
const FrameLayout& HorizontalMultiplyDivideFrame();
const FrameLayout& OrderOfOperationsFrame();
const FrameLayout& FractionToDecimalFrame();
const FrameLayout& ElevatorAddSubtractFrame();
const FrameLayout& HundredSquareFrame();
const FrameLayout& WordProblemBoardFrame();
const FrameLayout& ElevatorMultiplyDivideFrame();

}  // namespace drills
