/*
 * Supplies the fixed layout data for the drill windows: positions in twips, captions, fonts,
 * colours and a few behaviour switches. Each frame function starts from a copy of a base layout,
 * changes the fields that differ and hands out a reference to the finished result. The bases form
 * a chain: the larger windows' base is itself built on the common one, and two drills copy another
 * drill's finished frame. An edit to a base therefore reaches every frame built on it, except
 * where that frame sets the same field again. Nothing is drawn here.
 */
#include "drills/common/frame_table.h"

namespace drills {

// The extern declarations in the header give these const pointers external linkage; without that
// include they would be private to this file. The adjacent literals join with no separator, so the
// 18 blanks are the only gap between the two sentences.
const char* const kOpeningChooseMultiplyDivide =
    "はじめに かけ算か、わり算、か えらんでください。"
    "                  "  // 18 blanks
    "レベル\u3000を えらんで\u3000   つぎに かいし をおしてね";
// Shared by OrderOfOperationsFrame and HundredSquareFrame, so a change of wording shows in both
// windows.
const char* const kOpeningChooseAddSubtract =
    "はじめに たしざんか、ひきざん、か えらんでください。"
    "                  "  // 18 blanks
    "レベル\u3000を えらんで\u3000   つぎに かいし をおしてね";
const char* const kOpeningPressStart = " スタート をおしてね ！";

namespace {

using platform::Gothic;
using platform::Mincho;
using platform::Twips;

// This and the other namespace-scope fonts and colours are read when a frame is first built. A
// frame function must therefore not be called from a static initialiser in another source file,
// because the order of initialisation between files is not fixed.
const platform::Font kHeaderFont = Mincho(9.75);

// The header most windows share: month, "月", day, "日", "名前" and name on the line y 600,
// between red rules at y 480 and 1080 that run from x 120 to x 7320.
SheetHeaderLayout StandardHeader(const char* monthCaption, const char* dayCaption,
                                 const char* nameCaption, const char* upperLine,
                                 const char* lowerLine) {
  // The entries must stay in the order month, day, name, and the upper rule before the lower. The
  // rule names are matched to positions by argument order, not by the index inside the name:
  // CommonFrame passes "Line1(1)" for the rule at y 480 and "Line1(0)" for the one at y 1080.
  return {{{"Text11(0)", {840, 600, 495, 375}, kHeaderFont, true},
           {"Text11(1)", {2280, 600, 615, 375}, kHeaderFont, true},
           {"Text11(2)", {5040, 600, 2055, 375}, kHeaderFont, false}},
          {{monthCaption, {1440, 600, 615, 255}, "月"},
           {dayCaption, {3000, 600, 615, 255}, "日"},
           {nameCaption, {4080, 600, 855, 375}, "名前"}},
          {{upperLine, 480, 120, 7320}, {lowerLine, 1080, 120, 7320}}};
}

// The level options' captions: Mincho 8.25, bold or regular, or the window's own font.
const platform::Font kLevelBold = Mincho(8.25, true);
const platform::Font kLevelRegular = Mincho(8.25, false);
const platform::Font kLevelDefault = platform::DefaultFont();

// Used by the fraction addition and long division frames, and by the subtraction frame through its
// copy.
const QColor kLevelBlue(0, 0, 255);
const QColor kLevelDarkBlue(0, 0, 192);

// What most windows share: 9-point buttons 855 wide closing with "おわり", a level group with
// bold captions in the window's text colour, no option group, the small clock with 12-point
// seconds, the pink score label, no opening text, a start that empties the score and a grading
// that leaves the grade button, the bear and the standard header. Every window sets its
// own identity and places; each frame below changes only what differs.
FrameLayout CommonFrame() {
  // Designated initialisers must follow the order in which the header declares the fields. Every
  // {} place is zero, so a frame that forgets to set one puts that control at the window's top
  // left corner instead of failing to compile.
  return {.identity = {},
          .buttons = {.points = 9,
                      .width = 855,
                      .start = {},
                      .grade = {},
                      .close = {},
                      .print = {},
                      .closeCaption = "おわり"},
          .levelGroup =
              LevelGroupLayout{.at = {}, .captionColour = std::nullopt, .optionFont = kLevelBold},
          .optionGroup = std::nullopt,
          .clock = {.size = ClockSize::Small,
                    .caption = {},
                    .seconds = {},
                    .secondsPoints = 12,
                    .frame = std::nullopt},
          .score = {.name = "Label17",
                    .look = ScoreLook::PinkGothic,
                    .at = {},
                    .centred = false,
                    .prefix = "",
                    .suffix = "  てん "},
          .behaviour = {.openingText = nullptr,
                        .startEmptiesScore = true,
                        .gradingHidesGradeButton = false,
                        .gradeButtonReturn = GradeButtonReturn::Never},
          .picture = {.name = "Image2", .at = {}},
          .header = StandardHeader("Label7(0)", "Label7(1)", "Label8", "Line1(1)", "Line1(0)")};
}

// The larger windows (the horizontal and order-of-operations sheets and the two hundred-square
// windows): buttons closing with "やめる", the grade button beside the lilac bordered score label
// at the foot, a dark blue level group in the window's own font, and the large clock.
FrameLayout LargerWindowFrame() {
  // A copy held by value, so the changes below leave CommonFrame's other users alone. The header,
  // the picture's name, the button size and the behaviour stay as CommonFrame sets them.
  FrameLayout f = CommonFrame();
  f.buttons.start = {7680, 720};
  f.buttons.grade = {3480, 6960};
  f.buttons.close = {7680, 1680};
  f.buttons.print = {7680, 5880};
  f.buttons.closeCaption = "やめる";
  // The arrow access is valid only because CommonFrame fills levelGroup; dereferencing an empty
  // optional is undefined behaviour.
  f.levelGroup->at = {7680, 4320};
  f.levelGroup->captionColour = kLevelDarkBlue;
  f.levelGroup->optionFont = kLevelDefault;
  f.clock.size = ClockSize::Large;
  f.clock.caption = {6720, 7080};
  f.clock.seconds = {7800, 7080};
  f.clock.secondsPoints = 14.25;
  f.clock.frame = Twips{6600, 6960, 2175, 735};
  f.score.name = "Label9";
  f.score.look = ScoreLook::LilacBordered;
  // The score label stands just right of the grade button, which ends at 3480 + 855 = 4335,
  // leaving a gap of 105. Moving or widening the button means moving this too.
  f.score.at = {4440, 6960, 1095, 495};
  return f;
}

}  // namespace

const FrameLayout& FractionAdditionFrame() {
  // The lambda runs once, on the first call, and the language makes that initialisation
  // thread-safe. Later calls return the same object, so callers may keep the reference while the
  // program runs. The other frame functions work the same way.
  static const FrameLayout layout = [] {
    FrameLayout f = CommonFrame();
    f.identity = {.name = "Form2",
                  .caption = "Korvi  5年生の たし算（分数）",
                  .clientWidth = 9345,
                  .clientHeight = 8250};
    f.buttons.start = {8040, 120};
    // Bear, grade button and score share the column at x 6120: the bear ends at 1080 + 1200 =
    // 2280, the button runs from 2400 to 2775 and the score starts at 3000.
    f.buttons.grade = {6120, 2400};
    f.buttons.close = {8040, 1440};
    f.buttons.print = {8040, 2040};
    f.levelGroup->at = {7440, 4560};
    f.levelGroup->captionColour = kLevelBlue;
    // Option places count from the group's corner, so Option2 stands at y 2760 + 840 = 3600 in the
    // window. The group ends at 2760 + 1455 = 4215, above the level group at 4560.
    f.optionGroup = OptionGroupLayout{.options = {{"Option1", "仮分数", {120, 360, 975, 285}},
                                                  {"Option2", "帯分数", {120, 840, 975, 315}}},
                                      .at = {7440, 2760, 1215, 1455},
                                      .optionFont = Mincho(8.25),
                                      .visible = true};
    f.clock.caption = {7560, 6360};
    f.clock.seconds = {7440, 6600};
    f.clock.secondsPoints = 9.75;
    f.clock.frame = Twips{7320, 6240, 1335, 735};
    f.score.at = {6120, 3000, 1215, 375};
    // With the suffix from CommonFrame, a score of 80 reads "  80  てん ".
    f.score.prefix = "  ";
    f.picture = {.name = "Image2(1)", .at = {6120, 1080}};
    f.header = StandardHeader("Label7(2)", "Label7(1)", "Label8(9)", "Line1(12)", "Line1(13)");
    return f;
  }();
  return layout;
}

// The subtraction sheet stands in the addition sheet's frame; only its identity differs, and its
// grading hides the grade button until the end of the next start.
const FrameLayout& FractionSubtractionFrame() {
  static const FrameLayout layout = [] {
    // Calling the function, rather than repeating its numbers, makes sure the addition layout is
    // built first. The copy is deep, vectors included, so the changes here do not reach the
    // addition window.
    FrameLayout f = FractionAdditionFrame();
    // This window is 165 narrower than the addition window but keeps its places; the buttons still
    // fit, ending at 8040 + 855 = 8895 of 9180.
    f.identity = {.name = "Form3",
                  .caption = "Korvi  5年生の  分数のひき算",
                  .clientWidth = 9180,
                  .clientHeight = 8145};
    // This switch and gradeButtonReturn belong together: hiding the button while the return stays
    // Never would name no moment for showing it again.
    f.behaviour.gradingHidesGradeButton = true;
    f.behaviour.gradeButtonReturn = GradeButtonReturn::AfterStart;
    return f;
  }();
  return layout;
}

const FrameLayout& VerticalMultiplicationFrame() {
  static const FrameLayout layout = [] {
    FrameLayout f = CommonFrame();
    f.identity = {.name = "Form4",
                  .caption = "Korvi  5年生の かけ算（小数）",
                  .clientWidth = 9300,
                  .clientHeight = 7635};
    // The four buttons step down by 480; at 375 high that leaves 105 between neighbours.
    f.buttons.start = {8040, 360};
    f.buttons.grade = {8040, 840};
    f.buttons.close = {8040, 1320};
    f.buttons.print = {8040, 1800};
    f.levelGroup->at = {7680, 3000};
    // Black is set explicitly; leaving the colour empty would give the window's default text
    // colour instead.
    f.levelGroup->captionColour = platform::kBlack;
    f.clock.caption = {5640, 1800};
    f.clock.seconds = {6360, 1800};
    f.clock.frame = Twips{5520, 1680, 1575, 495};
    f.score.at = {5520, 1200, 1455, 375};
    f.score.centred = true;
    // The 90 is part of the literal and is not worked out from the sheet. A score of 70 reads "70
    // /90てん ".
    f.score.suffix = " /90てん ";
    f.picture = {.name = "Image2(1)", .at = {4080, 1200}};
    f.header = StandardHeader("Label7(2)", "Label7(1)", "Label8", "Line1(2)", "Line1(3)");
    return f;
  }();
  return layout;
}

const FrameLayout& LongDivisionFrame() {
  static const FrameLayout layout = [] {
    FrameLayout f = CommonFrame();
    f.identity = {.name = "Form5",
                  .caption = "Korvi  5年生  小数の わり算",
                  .clientWidth = 9195,
                  .clientHeight = 8100};
    f.buttons.start = {7560, 480};
    f.buttons.grade = {7560, 960};
    f.buttons.close = {7560, 1440};
    f.buttons.print = {7560, 4920};
    f.levelGroup->at = {7560, 2520};
    f.levelGroup->captionColour = kLevelBlue;
    f.clock.caption = {7800, 3960};
    f.clock.seconds = {7800, 4200};
    f.clock.secondsPoints = 9.75;
    f.clock.frame = Twips{7680, 3960, 975, 615};
    f.score.at = {6120, 1200, 1095, 375};
    f.score.suffix = "てん／100てん";
    // Only the place changes, so the bear keeps the name "Image2".
    f.picture.at = {4680, 960};
    // The month box alone is in Gothic and 360 high; the captions are narrower than elsewhere.
    f.header = {{{"Text11(6)", {840, 600, 495, 360}, Gothic(9.75), true},
                 {"Text11(4)", {2160, 600, 495, 375}, kHeaderFont, true},
                 {"Text11(5)", {4800, 600, 2055, 375}, kHeaderFont, false}},
                {{"Label7(2)", {1320, 600, 495, 255}, "月"},
                 {"Label7(0)", {2760, 600, 255, 255}, "日"},
                 {"Label7(3)", {4080, 600, 615, 255}, "名前"}},
                {{"Line1(1)", 480, 120, 7320}, {"Line1(2)", 1080, 120, 7320}}};
    return f;
  }();
  return layout;
}

const FrameLayout& HorizontalMultiplyDivideFrame() {
  // Everything at the foot stands 360 lower than in the other larger windows.
  static const FrameLayout layout = [] {
    FrameLayout f = LargerWindowFrame();
    f.identity = {.name = "Form6",
                  .caption = "Korvi  5年生の かけ算、わり算 (小数）",
                  .clientWidth = 9525,
                  .clientHeight = 8430};
    // The lowered places are written out in full, for example 6960 + 360 = 7320, so moving the
    // foot in LargerWindowFrame does not move it here.
    f.buttons.grade = {3480, 7320};
    f.buttons.print = {7680, 6240};
    // The option group below ends at 3000 + 1455 = 4455, so the level group would overlap it at
    // the base's 4320.
    f.levelGroup->at = {7680, 4680};
    f.optionGroup = OptionGroupLayout{.options = {{"Option1", "かけ算", {120, 360, 975, 285}},
                                                  {"Option2", "わり算", {120, 840, 975, 285}}},
                                      .at = {7680, 3000, 1215, 1455},
                                      .optionFont = Mincho(9),
                                      .visible = true};
    f.clock.caption = {6720, 7440};
    f.clock.seconds = {7800, 7440};
    f.clock.frame = Twips{6600, 7320, 2175, 735};
    f.score.at = {4440, 7320, 1095, 495};
    f.behaviour.openingText = kOpeningChooseMultiplyDivide;
    f.picture.at = {5160, 1200};
    return f;
  }();
  return layout;
}

const FrameLayout& OrderOfOperationsFrame() {
  static const FrameLayout layout = [] {
    FrameLayout f = LargerWindowFrame();
    f.identity = {.name = "Form7",
                  .caption = "Korvi  5年生の 計算の 順じょ （小数）",
                  .clientWidth = 9375,
                  .clientHeight = 8400};
    // Widens the label to end at 4440 + 1455 = 5895, still left of the clock's frame at 6600.
    f.score.at.width = 1455;
    f.behaviour.openingText = kOpeningChooseAddSubtract;
    f.picture.at = {6240, 1080};
    return f;
  }();
  return layout;
}

const FrameLayout& FractionToDecimalFrame() {
  static const FrameLayout layout = [] {
    FrameLayout f = CommonFrame();
    f.identity = {.name = "Form8",
                  .caption = "Korvi  5年生   分数から小数",
                  .clientWidth = 9360,
                  .clientHeight = 8460};
    f.buttons.points = 9.75;
    f.buttons.width = 975;
    f.buttons.start = {7680, 240};
    f.buttons.grade = {7680, 720};
    f.buttons.close = {7680, 1200};
    f.buttons.print = {7680, 1680};
    f.levelGroup->at = {7560, 4320};
    // The clock's frame stays empty from CommonFrame, so this window has no red rectangle round
    // the clock.
    f.clock.caption = {7320, 3120};
    f.clock.seconds = {7320, 3360};
    f.score.at = {7320, 2520, 1215, 495};
    f.score.suffix = "てん／100てん";
    f.behaviour.gradingHidesGradeButton = true;
    f.behaviour.gradeButtonReturn = GradeButtonReturn::BeforeDrawing;
    f.picture = {.name = "Image2(1)", .at = {6240, 1200}};
    // The whole header stands 240 further left, and its rules end at x 7080.
    f.header = StandardHeader("Label7(2)", "Label7(3)", "Label8(13)", "Line1(12)", "Line1(13)");
    // The loops must follow the StandardHeader assignment, which replaces the whole header, and
    // need references to change the stored entries. The month box moves from 840 to 600; the rules
    // keep their left end at 120.
    for (HeaderTextBox& box : f.header.boxes) box.at.left -= 240;
    for (HeaderCaption& caption : f.header.captions) caption.at.left -= 240;
    for (HeaderLine& line : f.header.lines) line.x2 = 7080;
    return f;
  }();
  return layout;
}

// The header here has a single rule, so code that draws headers must go by the size of the lines
// vector and not expect two.
const FrameLayout& ElevatorAddSubtractFrame() {
  static const FrameLayout layout = [] {
    FrameLayout f = CommonFrame();
    f.identity = {.name = "Form9",
                  .caption = "Korvi  エレベーターたし算、ひき算",
                  .clientWidth = 9030,
                  .clientHeight = 8070};
    f.buttons.start = {7200, 720};
    f.buttons.grade = {7200, 1200};
    f.buttons.close = {7200, 1680};
    f.buttons.print = {7200, 5760};
    f.levelGroup->at = {6840, 4320};
    f.levelGroup->captionColour = platform::kBlack;
    f.levelGroup->optionFont = kLevelRegular;
    f.optionGroup = OptionGroupLayout{.options = {{"Option1", "たし算", {120, 240, 975, 285}},
                                                  {"Option2", "ひき算", {120, 600, 975, 315}}},
                                      .at = {6840, 2160, 1215, 1095},
                                      .optionFont = Mincho(9),
                                      .visible = true};
    f.clock.caption = {5640, 1320};
    f.clock.seconds = {6360, 1320};
    f.clock.frame = Twips{5520, 1200, 1575, 495};
    // Score and bear start 120 below the header's rule, 600 + 120 = 720, as they do in the
    // vertical multiplication window with 1080 + 120 = 1200.
    f.score.at = {5520, 720, 1095, 375};
    f.score.centred = true;
    // ElevatorMultiplyDivideFrame copies this setting too.
    f.behaviour.startEmptiesScore = false;
    f.picture.at = {4080, 720};
    // The header stands on the line y 120, above one red rule at y 600.
    f.header = {{{"Text11(0)", {3360, 120, 495, 375}, kHeaderFont, true},
                 {"Text11(1)", {4320, 120, 495, 375}, kHeaderFont, true},
                 {"Text11(2)", {6120, 120, 1695, 375}, kHeaderFont, false}},
                {{"Label7(2)", {3840, 120, 495, 255}, "月"},
                 {"Label7(1)", {4800, 120, 495, 255}, "日"},
                 {"Label8", {5400, 120, 735, 375}, "名前"}},
                {{"Line1(2)", 600, 120, 7320}}};
    return f;
  }();
  return layout;
}

const FrameLayout& HundredSquareFrame() {
  static const FrameLayout layout = [] {
    FrameLayout f = LargerWindowFrame();
    f.identity = {.name = "Form10",
                  .caption = "Korvi  5年生の  百ますゲーム",
                  .clientWidth = 9390,
                  .clientHeight = 8445};
    // The group ends at 2160 + 2055 = 4215, only 105 above the level group at 4320, so a taller
    // group means moving the level group as well.
    f.optionGroup = OptionGroupLayout{.options = {{"Option1", "たし算", {120, 240, 975, 285}},
                                                  {"Option2", "ひき算", {120, 600, 975, 315}},
                                                  {"Option3", "かけ算", {120, 1080, 975, 255}},
                                                  {"Option4", "わり算", {120, 1560, 975, 255}}},
                                      .at = {7680, 2160, 1215, 2055},
                                      .optionFont = Mincho(9),
                                      .visible = true};
    f.behaviour.openingText = kOpeningChooseAddSubtract;
    // The bear ends at 5640 + 1200 = 6840, above the clock's frame at 6960.
    f.picture.at = {5880, 5640};
    return f;
  }();
  return layout;
}

const FrameLayout& WordProblemBoardFrame() {
  static const FrameLayout layout = [] {
    FrameLayout f = LargerWindowFrame();
    f.identity = {.name = "Form11",
                  .caption = "Korvi  5年生 の 百ます 応用問題",
                  .clientWidth = 9075,
                  .clientHeight = 8325};
    f.buttons.start = {7680, 840};
    // Drops the group that LargerWindowFrame filled in. Any reader of levelGroup must test it
    // first, and no line after this one may reach through it.
    f.levelGroup = std::nullopt;
    f.score.at.width = 1215;
    f.behaviour.openingText = kOpeningPressStart;
    f.picture.at = {5880, 5400};
    return f;
  }();
  return layout;
}

// The multiplication elevator stands in the addition elevator's frame; only its identity and
// its option group (present, but invisible and never read) differ.
const FrameLayout& ElevatorMultiplyDivideFrame() {
  static const FrameLayout layout = [] {
    FrameLayout f = ElevatorAddSubtractFrame();
    f.identity = {.name = "Form12",
                  .caption = "Korvi   エレベーターかけ算、わり算",
                  .clientWidth = 9120,
                  .clientHeight = 7860};
    // Replaces the whole option list but keeps the group's place and font. It relies on the
    // addition elevator having an option group to copy.
    f.optionGroup->options = {{"Option1", "かけ算", {120, 240, 975, 285}},
                              {"Option2", "わり算", {120, 600, 975, 315}}};
    f.optionGroup->visible = false;
    return f;
  }();
  return layout;
}

}  // namespace drills
