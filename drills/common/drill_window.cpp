/*
 * Builds the frame that drill sheets share from a FrameLayout and runs its handlers. Build makes
 * the frame's controls first and then has the drill add its own through BuildSheet; the buttons
 * and the one-second timer are wired to the handlers here. A start passes control to StartBody and
 * restarts the clock, ticks count ElapsedSeconds, and a grading stops the clock and turns
 * GradeBody's result into Score and the score label. The handlers and accessors share frame_,
 * whose pointers are valid only between Build and Unloaded, so the handlers that touch it return
 * early when the window is not open.
 */
#include "drills/common/drill_window.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "drills/common/numbers.h"
#include "platform/random.h"
#include "resources/pictures.h"

namespace drills {
namespace {

using platform::Look;
using platform::Mincho;
using platform::Twips;

const QColor kWindowFace(192, 255, 255);
const QColor kButtonFace(192, 192, 255);
const QColor kGroupFace(192, 192, 255);
const QColor kClockPink(255, 128, 128);
const QColor kScorePink(255, 128, 128);
const QColor kScoreLilac(255, 192, 255);
const QColor kOptionCaptionBlue(0, 0, 192);

// Sizes the layout does not supply: for the buttons, the level group and the picture, only the
// left and top (and the buttons' common width) are read from it.
constexpr int kButtonHeight = 375;
constexpr int kLevelGroupWidth = 1215;
constexpr int kLevelGroupHeight = 1335;
constexpr int kPictureSize = 1200;

// The level options, relative to their group.
struct LevelOptionPlace {
  const char* name;
  const char* caption;
  Twips at;
};
// The order matters: entry i fills levelOptions[i], which SelectedLevel reports as level i + 1.
constexpr LevelOptionPlace kLevelOptions[3] = {
    {"Option5", "ﾚﾍﾞﾙ１", {120, 240, 975, 285}},
    {"Option6", "ﾚﾍﾞﾙ２", {120, 600, 975, 285}},
    {"Option7", "ﾚﾍﾞﾙ３", {120, 960, 975, 255}},
};

QString Utf8(const char* text) { return QString::fromUtf8(text); }

// The captions of the level and option groups.
const platform::Font kGroupFont = Mincho(8.25, false);

}  // namespace

// The layout is kept by reference, not copied, so it must outlive this object.
DrillWindow::DrillWindow(const FrameLayout& layout, std::function<void()> showMenu)
    : layout_(layout), showMenu_(std::move(showMenu)) {
  resources::RegisterPictures();  // the bear, before the first window shows it
}

DrillWindow::~DrillWindow() {
  // The drill's own part of this object is gone already: take the controls down here, without
  // running any handler, so that nothing reaches into the sheet.
  if (frame_.clock) frame_.clock->stop();
  // ForgetSheet cannot be called from here: the derived override no longer exists and the base
  // declares it pure virtual. Deleting the widget takes its Qt children with it, the timer
  // included, and deleting null does nothing.
  delete Widget();
}

// --- building ---

platform::WindowWidget* DrillWindow::Build() {
  auto* window = new platform::WindowWidget(
      Utf8(layout_.identity.name), Utf8(layout_.identity.caption), layout_.identity.clientWidth,
      layout_.identity.clientHeight, kWindowFace);
  BuildFrame(window);
  BuildSheet(window);
  // Box 2 is the pupil's name, the first stop in the tab order, so typing can begin there.
  if (frame_.headerBoxes[2]) frame_.headerBoxes[2]->setFocus();
  return window;
}

void DrillWindow::BuildFrame(platform::WindowWidget* window) {
  // Controls are made in their tab order: the header's name, day and month boxes, the print
  // button, the level group, the option group, then the grade, close and start buttons.

  // Sheet header: captions on white, boxes, red rules beneath everything.
  const Look headerCaption{
      .font = Mincho(9.75), .face = platform::kWhite, .align = Qt::AlignHCenter};
  for (const HeaderCaption& c : layout_.header.captions) {
    platform::AddLabel(window, Utf8(c.name), c.at, Utf8(c.caption), headerCaption);
  }
  // Runs from the last box to the first because creation order sets the tab order: name (2), day
  // (1), month (0). Each box still lands in the slot of its own index, and captions[i] must
  // describe boxes[i], since the accessible name is taken from it.
  for (int i = static_cast<int>(layout_.header.boxes.size()) - 1; i >= 0; --i) {
    const HeaderTextBox& b = layout_.header.boxes[static_cast<std::size_t>(i)];
    const Look box{.font = b.font,
                   .face = platform::kWhite,
                   .align = b.centred ? Qt::AlignHCenter : Qt::AlignLeft};
    frame_.headerBoxes[static_cast<std::size_t>(i)] =
        platform::AddTextBox(window, Utf8(b.name), b.at, box);
    // Each box is named by its caption: the month, the day, the pupil's name.
    frame_.headerBoxes[static_cast<std::size_t>(i)]->setAccessibleName(
        Utf8(layout_.header.captions[static_cast<std::size_t>(i)].caption));
  }
  for (const HeaderLine& l : layout_.header.lines) {
    platform::AddLine(window, Utf8(l.name), l.x1, l.y, l.x2, l.y, platform::kRed);
  }

  const Look buttonLook{.font = Mincho(layout_.buttons.points), .face = kButtonFace};
  auto button = [&](const char* name, At at, const QString& caption) {
    return platform::AddButton(window, Utf8(name),
                               {at.left, at.top, layout_.buttons.width, kButtonHeight}, caption,
                               buttonLook);
  };

  // いんさつ has no handler: a click on it does nothing.
  frame_.printButton = button("Command5", layout_.buttons.print, QStringLiteral("いんさつ"));

  // Level group.
  if (const auto& level = layout_.levelGroup) {
    const Look groupLook{.font = kGroupFont, .face = kGroupFace, .text = level->captionColour};
    const Look optionLook{
        .font = level->optionFont, .face = platform::kWhite, .text = platform::kSystemText};
    frame_.levelGroup =
        platform::AddFrame(window, QStringLiteral("Frame2"),
                           {level->at.left, level->at.top, kLevelGroupWidth, kLevelGroupHeight},
                           QStringLiteral("レベル"), groupLook);
    for (std::size_t i = 0; i < frame_.levelOptions.size(); ++i) {
      frame_.levelOptions[i] =
          platform::AddOption(frame_.levelGroup, Utf8(kLevelOptions[i].name), kLevelOptions[i].at,
                              Utf8(kLevelOptions[i].caption), optionLook);
    }
    // One level is checked from the outset, so a start without any choice by the pupil draws level
    // 1.
    frame_.levelOptions[0]->setChecked(true);
  }

  // Option group.
  if (const auto& group = layout_.optionGroup) {
    const Look groupLook{.font = kGroupFont, .face = kGroupFace, .text = kOptionCaptionBlue};
    const Look optionLook{
        .font = group->optionFont, .face = platform::kWhite, .text = platform::kSystemText};
    frame_.optionGroup = platform::AddFrame(window, QStringLiteral("Frame1"), group->at,
                                            QStringLiteral("えらんでね"), groupLook);
    for (const OptionPlace& o : group->options) {
      frame_.groupOptions.push_back(
          platform::AddOption(frame_.optionGroup, Utf8(o.name), o.at, Utf8(o.caption), optionLook));
    }
    // A layout that has an option group must list at least one option, because front() on an empty
    // vector is undefined.
    frame_.groupOptions.front()->setChecked(true);
    // A hidden group keeps its checked option, so SelectedOption still reads 0 from it.
    frame_.optionGroup->setVisible(group->visible);
  }

  frame_.gradeButton = button("Command3", layout_.buttons.grade, QStringLiteral("さいてん"));
  frame_.closeButton =
      button("Command2", layout_.buttons.close, Utf8(layout_.buttons.closeCaption));
  frame_.startButton = button("Command1", layout_.buttons.start, QStringLiteral("スタート"));
  // The window is the context object of these connections, so they end when it is deleted and no
  // click can reach a handler through a dead window.
  QObject::connect(frame_.startButton, &QPushButton::clicked, window, [this] { StartDrill(); });
  QObject::connect(frame_.gradeButton, &QPushButton::clicked, window, [this] { GradeDrill(); });
  QObject::connect(frame_.closeButton, &QPushButton::clicked, window, [this] { QuitDrill(); });

  // Clock block.
  const ClockLayout& clock = layout_.clock;
  const bool small = clock.size == ClockSize::Small;
  // "タイム": small and pink, sized to its text, or large and white.
  const Look clockCaption = small ? Look{.font = Mincho(9.75), .face = kClockPink, .autoSize = true}
                                  : Look{.font = Mincho(14.25), .face = platform::kWhite};
  const Look seconds{.font = Mincho(clock.secondsPoints),
                     .face = platform::kWhite,
                     .border = true,
                     .autoSize = true};
  frame_.clockCaptionLabel = platform::AddLabel(
      window, QStringLiteral("Label5"),
      {clock.caption.left, clock.caption.top, small ? 525 : 975, small ? 195 : 375},
      QStringLiteral("タイム"), clockCaption);
  frame_.secondsLabel =
      platform::AddLabel(window, QStringLiteral("Label4"),
                         {clock.seconds.left, clock.seconds.top, 255, 255}, QString(), seconds);
  if (clock.frame) {
    frame_.clockFrame =
        platform::AddShape(window, QStringLiteral("Shape1"), *clock.frame,
                           platform::Decoration::Kind::RoundedRectangle, platform::kRed);
  }

  // The lilac bordered score label of the larger windows, or the pink one.
  const ScoreLayout& score = layout_.score;
  const Look scoreLook = score.look == ScoreLook::LilacBordered
                             ? Look{.font = Mincho(12), .face = kScoreLilac, .border = true}
                             : Look{.font = platform::Gothic(9.75),
                                    .face = kScorePink,
                                    .align = score.centred ? Qt::AlignHCenter : Qt::AlignLeft};
  frame_.scoreLabel = platform::AddLabel(window, Utf8(score.name), score.at, QString(), scoreLook);

  const PictureLayout& bear = layout_.picture;
  frame_.bearPicture = platform::AddPicture(window, Utf8(bear.name),
                                            {bear.at.left, bear.at.top, kPictureSize, kPictureSize},
                                            QStringLiteral(":/pictures/bear.svg"));

  // The clock is enabled at design; LoadDrill stops it.
  frame_.clock = new QTimer(window);
  frame_.clock->setObjectName(QStringLiteral("Timer1"));
  // In milliseconds. TickClock reads this interval back to work out how many seconds a tick adds.
  frame_.clock->setInterval(1000);
  QObject::connect(frame_.clock, &QTimer::timeout, window, [this] { TickClock(); });
  frame_.clock->start();
}

void DrillWindow::Loaded() { LoadDrill(); }

void DrillWindow::Unloaded() {
  // The clock must be stopped before frame_ is reset, which drops the only pointer kept to it. The
  // reset also empties groupOptions, so the accessors return nullptr and the selection readers
  // fall back to their defaults.
  if (frame_.clock) frame_.clock->stop();
  ForgetSheet();
  frame_ = {};
}

// --- the handlers ---

void DrillWindow::LoadDrill() {
  if (!IsOpen()) return;
  frame_.clock->stop();
  // Without an opening text, or without an instruction label, the sheet stays as BuildSheet left
  // it.
  if (const char* opening = layout_.behaviour.openingText) {
    if (platform::Label* instruction = InstructionLabel()) instruction->SetCaption(Utf8(opening));
  }
  // Done on opening and not in StartDrill, so the frame does not reseed between one start and the
  // next.
  platform::ReseedRandomFromClock();
}

void DrillWindow::StartDrill() {
  if (!IsOpen()) return;
  const FrameBehaviour& behaviour = layout_.behaviour;
  // The grade button returns either before StartBody runs or once the clock is going, as the
  // layout says; this undoes the hiding that GradeDrill may have done.
  if (behaviour.gradeButtonReturn == GradeButtonReturn::BeforeDrawing) {
    frame_.gradeButton->setVisible(true);
  }
  Score = 0;
  // Where the layout leaves this off, the previous score stays on screen although Score is already
  // 0.
  if (behaviour.startEmptiesScore) frame_.scoreLabel->SetCaption(QString());
  StartBody();
  // The label is blank, not "0", until the first tick.
  frame_.secondsLabel->SetCaption(QString());
  ElapsedSeconds = 0;
  // Starting a timer that is already running restarts it, so a second press of the start button
  // also gets a full first second.
  frame_.clock->start();
  if (behaviour.gradeButtonReturn == GradeButtonReturn::AfterStart) {
    frame_.gradeButton->setVisible(true);
  }
}

void DrillWindow::TickClock() {
  if (!IsOpen()) return;
  // The interval must fit in 16 bits. With 1000 set, TickSeconds becomes 1000 / 1000.0 = 1.
  TickInterval = static_cast<std::int16_t>(frame_.clock->interval());
  TickSeconds = static_cast<std::int16_t>(RoundHalfEven(TickInterval / 1000.0));
  // The count stops at the largest 16-bit value (about nine hours) instead of wrapping round.
  const int sum = ElapsedSeconds + TickSeconds;
  // The sum is formed as an int, so 32767 + 1 gives 32768 without overflow and is clamped back to
  // 32767 before the narrowing cast.
  ElapsedSeconds =
      static_cast<std::int16_t>(std::clamp(sum, int{std::numeric_limits<std::int16_t>::min()},
                                           int{std::numeric_limits<std::int16_t>::max()}));
  frame_.secondsLabel->SetCaption(QString::fromStdString(NumberText(ElapsedSeconds)));
}

void DrillWindow::GradeDrill() {
  if (!IsOpen()) return;
  // Stopped before the answers are read, so the seconds shown stay at the moment of grading.
  frame_.clock->stop();
  // Assigned, not added: grading the same sheet again replaces the score. It must be set before
  // ScoreText, which reads it.
  Score = GradeBody();
  frame_.scoreLabel->SetCaption(ScoreText());
  if (layout_.behaviour.gradingHidesGradeButton) frame_.gradeButton->setVisible(false);
}

void DrillWindow::QuitDrill() {
  // The menu is shown before this window closes, so the program is not left without a window; by
  // default Qt quits when the last one closes. Nothing here uses frame_ after Close.
  if (showMenu_) showMenu_();
  Close();
}

QString DrillWindow::ScoreText() const {
  return Utf8(layout_.score.prefix) + QString::fromStdString(NumberText(Score)) +
         Utf8(layout_.score.suffix);
}

// --- reading the groups ---

int DrillWindow::SelectedLevel() const {
  // The array has three slots even without a level group, hence the null test. If the third option
  // is checked, i is 2 and the result is 3.
  for (std::size_t i = 0; i < frame_.levelOptions.size(); ++i) {
    if (frame_.levelOptions[i] && frame_.levelOptions[i]->isChecked()) {
      return static_cast<int>(i) + 1;
    }
  }
  return 1;
}

int DrillWindow::SelectedOption() const {
  // No null test is needed: this vector holds only options that were made, and is empty without a
  // group or while the window is closed.
  for (std::size_t i = 0; i < frame_.groupOptions.size(); ++i) {
    if (frame_.groupOptions[i]->isChecked()) return static_cast<int>(i);
  }
  return 0;
}

platform::OptionButton* DrillWindow::LevelOption(int i) const {
  // The range is tested while i is still signed; -1 cast to size_t would become a huge index.
  if (i < 0 || i >= static_cast<int>(frame_.levelOptions.size())) return nullptr;
  return frame_.levelOptions[static_cast<std::size_t>(i)];
}

platform::OptionButton* DrillWindow::GroupOption(int i) const {
  // The upper limit varies with the layout's number of options; with no group it is 0 and every
  // index gives nullptr.
  if (i < 0 || i >= static_cast<int>(frame_.groupOptions.size())) return nullptr;
  return frame_.groupOptions[static_cast<std::size_t>(i)];
}

QLineEdit* DrillWindow::HeaderBox(int i) const {
  if (i < 0 || i >= static_cast<int>(frame_.headerBoxes.size())) return nullptr;
  return frame_.headerBoxes[static_cast<std::size_t>(i)];
}

}  // namespace drills
