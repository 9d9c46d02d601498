/*
 * Holds the fixed layouts of the eleven drill windows, each in a function that builds a static
 * object on its first call and returns a reference to it. DrillWindow keeps that reference and
 * reads it both while building the controls and in its handlers, so a value changed here alters
 * looks and behaviour alike. Header helpers and shared fonts and colours cover what several
 * windows have in common. Two layouts begin as copies of another and replace a few fields, so an
 * edit to the fraction addition or the elevator addition layout also reaches its copy. Places and
 * sizes are in twips.
 */
#include "drills/common/frame_table.h"

namespace drills {

const char* const kOpeningChooseMultiplyDivide =
    "はじめに かけ算か、わり算、か えらんでください。"
    "                  "  // 18 blanks
    "レベル\u3000を えらんで\u3000   つぎに かいし をおしてね";
// Used by both the Form7 and the Form10 layout, so a change of wording shows in both windows.
const char* const kOpeningChooseAddSubtract =
    "はじめに たしざんか、ひきざん、か えらんでください。"
    "                  "  // 18 blanks
    "レベル\u3000を えらんで\u3000   つぎに かいし をおしてね";
// For the Form11 layout, which has neither a level nor an option group and so leaves nothing to
// choose before the start.
const char* const kOpeningPressStart = " スタート をおしてね ！";

namespace {

using platform::Gothic;
using platform::Mincho;
using platform::Twips;

// The layouts read this font and the constants below when they are first built. A layout function
// should therefore not be called from another file's static initializer, which might run before
// these are set.
const platform::Font kHeaderFont = Mincho(9.75);

// The header most windows share: month, "月", day, "日", "名前" and name on the line y 600,
// between red rules at y 480 and 1080 that run from x 120 to x 7320.
SheetHeaderLayout StandardHeader(const char* monthCaption, const char* dayCaption,
                                 const char* nameCaption, const char* upperLine,
                                 const char* lowerLine) {
  // The boxes must stay in the order month, day, name: DrillWindow gives the focus to index 2 and
  // HeaderBox counts the same way. The last value of a box says whether its text is centred. Boxes
  // start at y 600 and end at 975, between the two rules. Only the names of the captions and rules
  // are parameters, because they differ from window to window while the places do not.
  return {{{"Text11(0)", {840, 600, 495, 375}, kHeaderFont, true},
           {"Text11(1)", {2280, 600, 615, 375}, kHeaderFont, true},
           {"Text11(2)", {5040, 600, 2055, 375}, kHeaderFont, false}},
          {{monthCaption, {1440, 600, 615, 255}, "月"},
           {dayCaption, {3000, 600, 615, 255}, "日"},
           {nameCaption, {4080, 600, 855, 375}, "名前"}},
          {{upperLine, 480, 120, 7320}, {lowerLine, 1080, 120, 7320}}};
}

// The elevator drills' header, on the line y 120 above one red rule at y 600.
SheetHeaderLayout ElevatorHeader() {
  // Same box order as the standard header, so index 2 is again the name. The boxes end at y 120 +
  // 375 = 495, above the rule at 600. One rule is enough, as BuildFrame draws however many the
  // list holds.
  return {{{"Text11(0)", {3360, 120, 495, 375}, kHeaderFont, true},
           {"Text11(1)", {4320, 120, 495, 375}, kHeaderFont, true},
           {"Text11(2)", {6120, 120, 1695, 375}, kHeaderFont, false}},
          {{"Label7(2)", {3840, 120, 495, 255}, "月"},
           {"Label7(1)", {4800, 120, 495, 255}, "日"},
           {"Label8", {5400, 120, 735, 375}, "名前"}},
          {{"Line1(2)", 600, 120, 7320}}};
}

// The level options' captions: Mincho 8.25, bold or regular, or the window's own font.
const platform::Font kLevelBold = Mincho(8.25, true);
// Used by the elevator addition layout and, through the copy, by the elevator multiplication
// layout.
const platform::Font kLevelRegular = Mincho(8.25, false);
// Taken from the platform's default rather than fixed here, so the level options of Form6, Form7
// and Form10 follow whatever DefaultFont gives.
const platform::Font kLevelDefault = platform::DefaultFont();

// Caption colours of the level groups. The darker blue has the same value as the option group's
// caption colour in the drill window, so the two captions match where both groups are shown.
const QColor kLevelBlue(0, 0, 255);
const QColor kLevelDarkBlue(0, 0, 192);

}  // namespace

// The fraction subtraction layout is copied from this one, so every place and text here except the
// identity and the grade button's behaviour serves both windows. The right-hand column stacks the
// option group (y 2760 to 4215), the level group (4560 to 5895) and the clock frame (6240 to
// 6975); moving one means checking its neighbours.
const FrameLayout& FractionAdditionFrame() {
  // Designated initializers must follow the order in which the members are declared, so a new
  // field goes in at its declared place. This score text is the only one here with a prefix, two
  // blanks ahead of the number.
  static const FrameLayout layout = {
      .identity = {.name = "Form2",
                   .caption = "Korvi  5年生の たし算（分数）",
                   .clientWidth = 9345,
                   .clientHeight = 8250},
      .buttons = {.points = 9,
                  .width = 855,
                  .start = {8040, 120},
                  .grade = {6120, 2400},
                  .close = {8040, 1440},
                  .print = {8040, 2040},
                  .closeCaption = "おわり"},
      .levelGroup =
          LevelGroupLayout{
              .at = {7440, 4560}, .captionColour = kLevelBlue, .optionFont = kLevelBold},
      .optionGroup = OptionGroupLayout{.options = {{"Option1", "仮分数", {120, 360, 975, 285}},
                                                   {"Option2", "帯分数", {120, 840, 975, 315}}},
                                       .at = {7440, 2760, 1215, 1455},
                                       .optionFont = Mincho(8.25),
                                       .visible = true},
      .clock = {.size = ClockSize::Small,
                .caption = {7560, 6360},
                .seconds = {7440, 6600},
                .secondsPoints = 9.75,
                .frame = Twips{7320, 6240, 1335, 735}},
      .score = {.name = "Label17",
                .look = ScoreLook::PinkGothic,
                .at = {6120, 3000, 1215, 375},
                .centred = false,
                .prefix = "  ",
                .suffix = "  てん ",
                .fullMarks = 100},
      .behaviour = {.openingText = nullptr,
                    .startEmptiesScore = true,
                    .gradingHidesGradeButton = false,
                    .gradeButtonReturn = GradeButtonReturn::Never},
      .picture = {.name = "Image2(1)", .at = {6120, 1080}},
      .header = StandardHeader("Label7(2)", "Label7(1)", "Label8(9)", "Line1(12)", "Line1(13)")};
  // The static lives until the program ends, which is what lets DrillWindow hold a reference
  // instead of a copy.
  return layout;
}

// The subtraction sheet stands in the addition sheet's frame; only its identity differs, and its
// grading hides the grade button until the end of the next start.
const FrameLayout& FractionSubtractionFrame() {
  // The lambda lets the copy be changed while it is built and still leaves a const object; it runs
  // once, on the first call.
  static const FrameLayout layout = [] {
    FrameLayout s = FractionAdditionFrame();
    // The values are name, caption, client width and client height. The window is 9345 - 9180 =
    // 165 twips narrower than the addition sheet, and its rightmost button still fits: 8040 + 855
    // = 8895.
    s.identity = {"Form3", "Korvi  5年生の  分数のひき算", 9180, 8145};
    // This and the next line belong together. With the button hidden by grading and the return
    // left at Never, it would stay hidden until the window was built again.
    s.behaviour.gradingHidesGradeButton = true;
    // AfterStart shows the button only once StartBody has drawn the new sheet and the clock is
    // running.
    s.behaviour.gradeButtonReturn = GradeButtonReturn::AfterStart;
    return s;
  }();
  return layout;
}

// There is no option group, so OptionGroup() is nullptr and SelectedOption returns 0. The four
// buttons stand 480 apart and are 375 high, which leaves 105 between them. The clock caption and
// the seconds share the line y 1800: the caption starts at 5640 and is given a width of 525, so it
// ends at 6165, short of the seconds at 6360.
const FrameLayout& VerticalMultiplicationFrame() {
  // The highest score stands twice, as the number in the suffix and as fullMarks; the two are
  // separate literals and must be changed together.
  static const FrameLayout layout = {
      .identity = {.name = "Form4",
                   .caption = "Korvi  5年生の かけ算（小数）",
                   .clientWidth = 9300,
                   .clientHeight = 7635},
      .buttons = {.points = 9,
                  .width = 855,
                  .start = {8040, 360},
                  .grade = {8040, 840},
                  .close = {8040, 1320},
                  .print = {8040, 1800},
                  .closeCaption = "おわり"},
      .levelGroup =
          LevelGroupLayout{
              .at = {7680, 3000}, .captionColour = platform::kBlack, .optionFont = kLevelBold},
      .optionGroup = std::nullopt,
      .clock = {.size = ClockSize::Small,
                .caption = {5640, 1800},
                .seconds = {6360, 1800},
                .secondsPoints = 12,
                .frame = Twips{5520, 1680, 1575, 495}},
      .score = {.name = "Label17",
                .look = ScoreLook::PinkGothic,
                .at = {5520, 1200, 1455, 375},
                .centred = true,
                .prefix = "",
                .suffix = " /90てん ",
                .fullMarks = 90},
      .behaviour = {.openingText = nullptr,
                    .startEmptiesScore = true,
                    .gradingHidesGradeButton = false,
                    .gradeButtonReturn = GradeButtonReturn::Never},
      .picture = {.name = "Image2(1)", .at = {4080, 1200}},
      .header = StandardHeader("Label7(2)", "Label7(1)", "Label8", "Line1(2)", "Line1(3)")};
  return layout;
}

// The header is written out here because its places and names differ from the standard one. The
// numbers in the box names do not follow the order of the list: Text11(6) is the month, Text11(4)
// the day and Text11(5) the name. Code that asks for a box by index goes by the place in the list,
// so the entries must not be sorted by name.
const FrameLayout& LongDivisionFrame() {
  // The month box alone is in Gothic and 360 high; the captions are narrower than elsewhere.
  static const SheetHeaderLayout header = {
      {{"Text11(6)", {840, 600, 495, 360}, Gothic(9.75), true},
       {"Text11(4)", {2160, 600, 495, 375}, kHeaderFont, true},
       {"Text11(5)", {4800, 600, 2055, 375}, kHeaderFont, false}},
      {{"Label7(2)", {1320, 600, 495, 255}, "月"},
       {"Label7(0)", {2760, 600, 255, 255}, "日"},
       {"Label7(3)", {4080, 600, 615, 255}, "名前"}},
      {{"Line1(1)", 480, 120, 7320}, {"Line1(2)", 1080, 120, 7320}}};
  // Built after header, which it reads; function statics are initialized in the order they are
  // reached. In the right-hand column the level group ends at 2520 + 1335 = 3855, the clock frame
  // runs from 3960 to 4575 and the print button follows at 4920.
  static const FrameLayout layout = {.identity = {.name = "Form5",
                                                  .caption = "Korvi  5年生  小数の わり算",
                                                  .clientWidth = 9195,
                                                  .clientHeight = 8100},
                                     .buttons = {.points = 9,
                                                 .width = 855,
                                                 .start = {7560, 480},
                                                 .grade = {7560, 960},
                                                 .close = {7560, 1440},
                                                 .print = {7560, 4920},
                                                 .closeCaption = "おわり"},
                                     .levelGroup = LevelGroupLayout{.at = {7560, 2520},
                                                                    .captionColour = kLevelBlue,
                                                                    .optionFont = kLevelBold},
                                     .optionGroup = std::nullopt,
                                     .clock = {.size = ClockSize::Small,
                                               .caption = {7800, 3960},
                                               .seconds = {7800, 4200},
                                               .secondsPoints = 9.75,
                                               .frame = Twips{7680, 3960, 975, 615}},
                                     .score = {.name = "Label17",
                                               .look = ScoreLook::PinkGothic,
                                               .at = {6120, 1200, 1095, 375},
                                               .centred = false,
                                               .prefix = "",
                                               .suffix = "てん／100てん",
                                               .fullMarks = 100},
                                     .behaviour = {.openingText = nullptr,
                                                   .startEmptiesScore = true,
                                                   .gradingHidesGradeButton = false,
                                                   .gradeButtonReturn = GradeButtonReturn::Never},
                                     .picture = {.name = "Image2", .at = {4680, 960}},
                                     .header = header};
  return layout;
}

// SelectedOption returns the position in the options list, so 0 means かけ算 and 1 means わり算;
// swapping the entries would swap what a drill reads. The option group ends at 3000 + 1455 = 4455,
// before the level group at 4680, which ends at 6015, before the print button at 6240.
const FrameLayout& HorizontalMultiplyDivideFrame() {
  // The bottom row at y 7320 holds the grade button, the score and the clock frame from left to
  // right. The button ends at 3480 + 855 = 4335, the score starts at 4440 and ends at 5535, and
  // the clock frame starts at 6600.
  static const FrameLayout layout = {
      .identity = {.name = "Form6",
                   .caption = "Korvi  5年生の かけ算、わり算 (小数）",
                   .clientWidth = 9525,
                   .clientHeight = 8430},
      .buttons = {.points = 9,
                  .width = 855,
                  .start = {7680, 720},
                  .grade = {3480, 7320},
                  .close = {7680, 1680},
                  .print = {7680, 6240},
                  .closeCaption = "やめる"},
      .levelGroup =
          LevelGroupLayout{
              .at = {7680, 4680}, .captionColour = kLevelDarkBlue, .optionFont = kLevelDefault},
      .optionGroup = OptionGroupLayout{.options = {{"Option1", "かけ算", {120, 360, 975, 285}},
                                                   {"Option2", "わり算", {120, 840, 975, 285}}},
                                       .at = {7680, 3000, 1215, 1455},
                                       .optionFont = Mincho(9),
                                       .visible = true},
      .clock = {.size = ClockSize::Large,
                .caption = {6720, 7440},
                .seconds = {7800, 7440},
                .secondsPoints = 14.25,
                .frame = Twips{6600, 7320, 2175, 735}},
      .score = {.name = "Label9",
                .look = ScoreLook::LilacBordered,
                .at = {4440, 7320, 1095, 495},
                .centred = false,
                .prefix = "",
                .suffix = "  てん ",
                .fullMarks = 100},
      .behaviour = {.openingText = kOpeningChooseMultiplyDivide,
                    .startEmptiesScore = true,
                    .gradingHidesGradeButton = false,
                    .gradeButtonReturn = GradeButtonReturn::Never},
      .picture = {.name = "Image2", .at = {5160, 1200}},
      .header = StandardHeader("Label7(0)", "Label7(1)", "Label8", "Line1(1)", "Line1(0)")};
  return layout;
}

// Arranged like the Form6 layout, but with the bottom row at y 6960 instead of 7320. The score
// label is wider, 1455, and ends at 4440 + 1455 = 5895, still short of the clock frame at 6600.
const FrameLayout& OrderOfOperationsFrame() {
  // The large clock gets a caption 975 wide: from 6720 it ends at 7695, just before the seconds at
  // 7800.
  static const FrameLayout layout = {
      .identity = {.name = "Form7",
                   .caption = "Korvi  5年生の 計算の 順じょ （小数）",
                   .clientWidth = 9375,
                   .clientHeight = 8400},
      .buttons = {.points = 9,
                  .width = 855,
                  .start = {7680, 720},
                  .grade = {3480, 6960},
                  .close = {7680, 1680},
                  .print = {7680, 5880},
                  .closeCaption = "やめる"},
      .levelGroup =
          LevelGroupLayout{
              .at = {7680, 4320}, .captionColour = kLevelDarkBlue, .optionFont = kLevelDefault},
      .optionGroup = std::nullopt,
      .clock = {.size = ClockSize::Large,
                .caption = {6720, 7080},
                .seconds = {7800, 7080},
                .secondsPoints = 14.25,
                .frame = Twips{6600, 6960, 2175, 735}},
      .score = {.name = "Label9",
                .look = ScoreLook::LilacBordered,
                .at = {4440, 6960, 1455, 495},
                .centred = false,
                .prefix = "",
                .suffix = "  てん ",
                .fullMarks = 100},
      .behaviour = {.openingText = kOpeningChooseAddSubtract,
                    .startEmptiesScore = true,
                    .gradingHidesGradeButton = false,
                    .gradeButtonReturn = GradeButtonReturn::Never},
      .picture = {.name = "Image2", .at = {6240, 1080}},
      .header = StandardHeader("Label7(0)", "Label7(1)", "Label8", "Line1(1)", "Line1(0)")};
  return layout;
}

// Shifting the standard header left by 240 turns the box positions 840, 2280 and 5040 into 600,
// 2040 and 4800. The shift is written into each place, so a change to StandardHeader does not
// reach this window.
const FrameLayout& FractionToDecimalFrame() {
  // The whole header stands 240 further left, and its rules end at x 7080.
  static const SheetHeaderLayout header = {
      {{"Text11(0)", {600, 600, 495, 375}, kHeaderFont, true},
       {"Text11(1)", {2040, 600, 615, 375}, kHeaderFont, true},
       {"Text11(2)", {4800, 600, 2055, 375}, kHeaderFont, false}},
      {{"Label7(2)", {1200, 600, 615, 255}, "月"},
       {"Label7(3)", {2760, 600, 615, 255}, "日"},
       {"Label8(13)", {3840, 600, 855, 375}, "名前"}},
      {{"Line1(12)", 480, 120, 7080}, {"Line1(13)", 1080, 120, 7080}}};
  // The buttons are wider here, 975, with larger text. The level group's caption has no colour of
  // its own, and the clock has no frame, so ClockFrame() is nullptr. Grading hides the grade
  // button, and BeforeDrawing brings it back as the first step of the next start, ahead of
  // StartBody; the fraction subtraction window does this as the last step.
  static const FrameLayout layout = {
      .identity = {.name = "Form8",
                   .caption = "Korvi  5年生   分数から小数",
                   .clientWidth = 9360,
                   .clientHeight = 8460},
      .buttons = {.points = 9.75,
                  .width = 975,
                  .start = {7680, 240},
                  .grade = {7680, 720},
                  .close = {7680, 1200},
                  .print = {7680, 1680},
                  .closeCaption = "おわり"},
      .levelGroup =
          LevelGroupLayout{
              .at = {7560, 4320}, .captionColour = std::nullopt, .optionFont = kLevelBold},
      .optionGroup = std::nullopt,
      .clock = {.size = ClockSize::Small,
                .caption = {7320, 3120},
                .seconds = {7320, 3360},
                .secondsPoints = 12,
                .frame = std::nullopt},
      .score = {.name = "Label17",
                .look = ScoreLook::PinkGothic,
                .at = {7320, 2520, 1215, 495},
                .centred = false,
                .prefix = "",
                .suffix = "てん／100てん",
                .fullMarks = 100},
      .behaviour = {.openingText = nullptr,
                    .startEmptiesScore = true,
                    .gradingHidesGradeButton = true,
                    .gradeButtonReturn = GradeButtonReturn::BeforeDrawing},
      .picture = {.name = "Image2(1)", .at = {6240, 1200}},
      .header = header};
  return layout;
}

// Also the base of the elevator multiplication layout. The header has a single rule at y 600, so
// the sheet's own controls begin higher than under the standard header, as the buttons from 720
// down show. The option group ends at 2160 + 1095 = 3255, well above the level group at 4320.
const FrameLayout& ElevatorAddSubtractFrame() {
  // With startEmptiesScore false, a start sets Score to 0 but leaves the last score text on show
  // until the next grading replaces it.
  static const FrameLayout layout = {
      .identity = {.name = "Form9",
                   .caption = "Korvi  エレベーターたし算、ひき算",
                   .clientWidth = 9030,
                   .clientHeight = 8070},
      .buttons = {.points = 9,
                  .width = 855,
                  .start = {7200, 720},
                  .grade = {7200, 1200},
                  .close = {7200, 1680},
                  .print = {7200, 5760},
                  .closeCaption = "おわり"},
      .levelGroup =
          LevelGroupLayout{
              .at = {6840, 4320}, .captionColour = platform::kBlack, .optionFont = kLevelRegular},
      .optionGroup = OptionGroupLayout{.options = {{"Option1", "たし算", {120, 240, 975, 285}},
                                                   {"Option2", "ひき算", {120, 600, 975, 315}}},
                                       .at = {6840, 2160, 1215, 1095},
                                       .optionFont = Mincho(9),
                                       .visible = true},
      .clock = {.size = ClockSize::Small,
                .caption = {5640, 1320},
                .seconds = {6360, 1320},
                .secondsPoints = 12,
                .frame = Twips{5520, 1200, 1575, 495}},
      .score = {.name = "Label17",
                .look = ScoreLook::PinkGothic,
                .at = {5520, 720, 1095, 375},
                .centred = true,
                .prefix = "",
                .suffix = "  てん ",
                .fullMarks = 100},
      .behaviour = {.openingText = nullptr,
                    .startEmptiesScore = false,
                    .gradingHidesGradeButton = false,
                    .gradeButtonReturn = GradeButtonReturn::Never},
      .picture = {.name = "Image2", .at = {4080, 720}},
      .header = ElevatorHeader()};
  return layout;
}

// Four options give SelectedOption a range of 0 to 3, in the order add, subtract, multiply,
// divide. The group is taller to hold them: the last option ends at 1560 + 255 = 1815, inside
// 2055, and the group itself ends at 2160 + 2055 = 4215, just 105 above the level group.
const FrameLayout& HundredSquareFrame() {
  // The bottom row has the places of the Form7 layout, with a narrower score label.
  static const FrameLayout layout = {
      .identity = {.name = "Form10",
                   .caption = "Korvi  5年生の  百ますゲーム",
                   .clientWidth = 9390,
                   .clientHeight = 8445},
      .buttons = {.points = 9,
                  .width = 855,
                  .start = {7680, 720},
                  .grade = {3480, 6960},
                  .close = {7680, 1680},
                  .print = {7680, 5880},
                  .closeCaption = "やめる"},
      .levelGroup =
          LevelGroupLayout{
              .at = {7680, 4320}, .captionColour = kLevelDarkBlue, .optionFont = kLevelDefault},
      .optionGroup = OptionGroupLayout{.options = {{"Option1", "たし算", {120, 240, 975, 285}},
                                                   {"Option2", "ひき算", {120, 600, 975, 315}},
                                                   {"Option3", "かけ算", {120, 1080, 975, 255}},
                                                   {"Option4", "わり算", {120, 1560, 975, 255}}},
                                       .at = {7680, 2160, 1215, 2055},
                                       .optionFont = Mincho(9),
                                       .visible = true},
      .clock = {.size = ClockSize::Large,
                .caption = {6720, 7080},
                .seconds = {7800, 7080},
                .secondsPoints = 14.25,
                .frame = Twips{6600, 6960, 2175, 735}},
      .score = {.name = "Label9",
                .look = ScoreLook::LilacBordered,
                .at = {4440, 6960, 1095, 495},
                .centred = false,
                .prefix = "",
                .suffix = "  てん ",
                .fullMarks = 100},
      .behaviour = {.openingText = kOpeningChooseAddSubtract,
                    .startEmptiesScore = true,
                    .gradingHidesGradeButton = false,
                    .gradeButtonReturn = GradeButtonReturn::Never},
      .picture = {.name = "Image2", .at = {5880, 5640}},
      .header = StandardHeader("Label7(0)", "Label7(1)", "Label8", "Line1(1)", "Line1(0)")};
  return layout;
}

// With both groups absent, SelectedLevel returns 1 and SelectedOption returns 0 for this window,
// and LevelOption and GroupOption give nullptr for any index.
const FrameLayout& WordProblemBoardFrame() {
  // The grade button, clock and print button stand where Form7 and Form10 have them; the start
  // button is 120 lower, at y 840.
  static const FrameLayout layout = {
      .identity = {.name = "Form11",
                   .caption = "Korvi  5年生 の 百ます 応用問題",
                   .clientWidth = 9075,
                   .clientHeight = 8325},
      .buttons = {.points = 9,
                  .width = 855,
                  .start = {7680, 840},
                  .grade = {3480, 6960},
                  .close = {7680, 1680},
                  .print = {7680, 5880},
                  .closeCaption = "やめる"},
      .levelGroup = std::nullopt,
      .optionGroup = std::nullopt,
      .clock = {.size = ClockSize::Large,
                .caption = {6720, 7080},
                .seconds = {7800, 7080},
                .secondsPoints = 14.25,
                .frame = Twips{6600, 6960, 2175, 735}},
      .score = {.name = "Label9",
                .look = ScoreLook::LilacBordered,
                .at = {4440, 6960, 1215, 495},
                .centred = false,
                .prefix = "",
                .suffix = "  てん ",
                .fullMarks = 100},
      .behaviour = {.openingText = kOpeningPressStart,
                    .startEmptiesScore = true,
                    .gradingHidesGradeButton = false,
                    .gradeButtonReturn = GradeButtonReturn::Never},
      .picture = {.name = "Image2", .at = {5880, 5400}},
      .header = StandardHeader("Label7(0)", "Label7(1)", "Label8", "Line1(1)", "Line1(0)")};
  return layout;
}

// The multiplication elevator stands in the addition elevator's frame; only its identity and
// its option group (present, but invisible and never read) differ.
const FrameLayout& ElevatorMultiplyDivideFrame() {
  static const FrameLayout layout = [] {
    // A full copy, so the changes below leave the addition elevator's layout as it was. What is
    // not replaced is inherited, including the score text that stays through a start.
    FrameLayout s = ElevatorAddSubtractFrame();
    s.identity = {"Form12", "Korvi   エレベーターかけ算、わり算", 9120, 7860};
    // Reaching through the optional requires that the copied layout has an option group; if that
    // one were dropped, this would be undefined behaviour. Only the list is replaced, so the
    // group's place, size and font stay.
    s.optionGroup->options = {{"Option1", "かけ算", {120, 240, 975, 285}},
                              {"Option2", "わり算", {120, 600, 975, 315}}};
    // BuildFrame still makes the group and checks its first option before hiding it, so the
    // accessors return real controls here rather than nullptr.
    s.optionGroup->visible = false;
    return s;
  }();
  return layout;
}

}  // namespace drills
