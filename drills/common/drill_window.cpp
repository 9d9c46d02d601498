#include "drills/common/drill_window.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "drills/common/numbers.h"
#include "platform/random.h"

// The bear is a picture of a static library's resource: register it before the first window
// shows it (registering twice is harmless).
static void RegisterFramePictures() {
  static const bool registered = [] {
    Q_INIT_RESOURCE(resources);
    return true;
  }();
  (void)registered;
}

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
constexpr LevelOptionPlace kLevelOptions[3] = {
    {"Option5", "ﾚﾍﾞﾙ１", {120, 240, 975, 285}},
    {"Option6", "ﾚﾍﾞﾙ２", {120, 600, 975, 285}},
    {"Option7", "ﾚﾍﾞﾙ３", {120, 960, 975, 255}},
};

QString Utf8(const char* text) { return QString::fromUtf8(text); }

// --- the looks of the frame's controls ---

Look HeaderCaptionLook() {
  Look look;
  look.font = Mincho(9.75);
  look.face = platform::kWhite;
  look.align = Qt::AlignHCenter;
  return look;
}

Look HeaderBoxLook(const HeaderBoxSpec& box) {
  Look look;
  look.font = box.font;
  look.face = platform::kWhite;
  look.align = box.centred ? Qt::AlignHCenter : Qt::AlignLeft;
  return look;
}

Look ButtonLook(double points) {
  Look look;
  look.font = Mincho(points);
  look.face = kButtonFace;
  return look;
}

Look GroupLook(std::optional<QColor> captionColour) {
  Look look;
  look.font = Mincho(8.25, false);
  look.face = kGroupFace;
  look.text = captionColour;
  return look;
}

Look OptionLook(platform::FontSpec font) {
  Look look;
  look.font = font;
  look.face = platform::kWhite;
  look.text = platform::kSystemText;
  return look;
}

// "タイム": small and pink, sized to its text, or large and white.
Look ClockCaptionLook(ClockSize size) {
  Look look;
  if (size == ClockSize::Small) {
    look.font = Mincho(9.75);
    look.face = kClockPink;
    look.autoSize = true;
  } else {
    look.font = Mincho(14.25);
    look.face = platform::kWhite;
  }
  return look;
}

Look SecondsLook(double points) {
  Look look;
  look.font = Mincho(points);
  look.face = platform::kWhite;
  look.border = true;
  look.autoSize = true;
  return look;
}

// Label9 is the lilac bordered score label of the larger windows, Label17 the pink one.
Look ScoreLook(const FrameSpec& spec) {
  Look look;
  if (QByteArray(spec.scoreLabelName) == "Label9") {
    look.font = Mincho(12);
    look.face = kScoreLilac;
    look.border = true;
  } else {
    look.font = platform::Gothic(9.75);
    look.face = kScorePink;
    look.align = spec.scoreCentred ? Qt::AlignHCenter : Qt::AlignLeft;
  }
  return look;
}

}  // namespace

DrillWindow::DrillWindow(const FrameSpec& spec, std::function<void()> showMenu)
    : spec_(spec), showMenu_(std::move(showMenu)) {
  RegisterFramePictures();
}

DrillWindow::~DrillWindow() {
  // The drill's own part of this object is gone already: take the controls down here, without
  // running any handler, so that nothing reaches into the sheet.
  if (timer1_) timer1_->stop();
  delete Widget();
}

// --- building ---

platform::FormWidget* DrillWindow::Build() {
  auto* window = new platform::FormWidget(Utf8(spec_.name), Utf8(spec_.caption), spec_.clientWidth,
                                          spec_.clientHeight, kWindowFace);
  BuildFrame(window);
  BuildSheet(window);
  if (headerBoxes_[2]) headerBoxes_[2]->setFocus();
  return window;
}

void DrillWindow::BuildFrame(platform::FormWidget* window) {
  // Controls are made in their tab order: the header's name, day and month boxes, the print
  // button, the level group, the option group, then the grade, close and start buttons.

  // Sheet header: captions on white, boxes, red rules beneath everything.
  for (const HeaderCaptionSpec& c : spec_.header.captions) {
    platform::AddLabel(window, Utf8(c.name), c.at, Utf8(c.caption), HeaderCaptionLook());
  }
  for (int i = static_cast<int>(spec_.header.boxes.size()) - 1; i >= 0; --i) {
    const HeaderBoxSpec& b = spec_.header.boxes[static_cast<std::size_t>(i)];
    headerBoxes_[static_cast<std::size_t>(i)] =
        platform::AddTextBox(window, Utf8(b.name), b.at, HeaderBoxLook(b));
  }
  for (const HeaderLineSpec& l : spec_.header.lines) {
    platform::AddLine(window, Utf8(l.name), l.x1, l.y, l.x2, l.y, platform::kRed);
  }

  const Look buttonLook = ButtonLook(spec_.buttonPoints);
  auto button = [&](const char* name, At at, const QString& caption) {
    return platform::AddButton(window, Utf8(name),
                               {at.left, at.top, spec_.buttonWidth, kButtonHeight}, caption,
                               buttonLook);
  };

  // いんさつ has no handler: a click on it does nothing.
  command5_ = button("Command5", spec_.print, QStringLiteral("いんさつ"));

  // Level group.
  if (spec_.hasLevelGroup) {
    frame2_ = platform::AddFrame(
        window, QStringLiteral("Frame2"),
        {spec_.levelGroup.left, spec_.levelGroup.top, kLevelGroupWidth, kLevelGroupHeight},
        QStringLiteral("レベル"), GroupLook(spec_.levelCaptionColour));
    for (std::size_t i = 0; i < levelOptions_.size(); ++i) {
      levelOptions_[i] =
          platform::AddOption(frame2_, Utf8(kLevelOptions[i].name), kLevelOptions[i].at,
                              Utf8(kLevelOptions[i].caption), OptionLook(spec_.levelOptionFont));
    }
    levelOptions_[0]->setChecked(true);
  }

  // Option group.
  if (!spec_.options.empty()) {
    frame1_ = platform::AddFrame(window, QStringLiteral("Frame1"), spec_.optionGroup,
                                 QStringLiteral("えらんでね"), GroupLook(kOptionCaptionBlue));
    for (const OptionSpec& o : spec_.options) {
      frameOptions_.push_back(platform::AddOption(frame1_, Utf8(o.name), o.at, Utf8(o.caption),
                                                  OptionLook(spec_.optionFont)));
    }
    frameOptions_.front()->setChecked(true);
    frame1_->setVisible(spec_.optionGroupVisible);
  }

  command3_ = button("Command3", spec_.grade, QStringLiteral("さいてん"));
  command2_ = button("Command2", spec_.close, Utf8(spec_.closeCaption));
  command1_ = button("Command1", spec_.start, QStringLiteral("スタート"));
  QObject::connect(command1_, &QPushButton::clicked, window, [this] { StartDrill(); });
  QObject::connect(command3_, &QPushButton::clicked, window, [this] { GradeDrill(); });
  QObject::connect(command2_, &QPushButton::clicked, window, [this] { QuitDrill(); });

  // Clock block.
  const bool small = spec_.clock == ClockSize::Small;
  label5_ = platform::AddLabel(
      window, QStringLiteral("Label5"),
      {spec_.clockCaption.left, spec_.clockCaption.top, small ? 525 : 975, small ? 195 : 375},
      QStringLiteral("タイム"), ClockCaptionLook(spec_.clock));
  label4_ = platform::AddLabel(window, QStringLiteral("Label4"),
                               {spec_.seconds.left, spec_.seconds.top, 255, 255}, QString(),
                               SecondsLook(spec_.secondsPoints));
  if (spec_.clockFrame) {
    shape1_ = platform::AddShape(window, QStringLiteral("Shape1"), *spec_.clockFrame,
                                 platform::Decoration::Kind::RoundedRectangle, platform::kRed);
  }

  scoreLabel_ = platform::AddLabel(window, Utf8(spec_.scoreLabelName), spec_.scoreLabel, QString(),
                                   ScoreLook(spec_));

  image2_ =
      platform::AddPicture(window, Utf8(spec_.pictureName),
                           {spec_.picture.left, spec_.picture.top, kPictureSize, kPictureSize},
                           QStringLiteral(":/pictures/bear.svg"));

  // The clock is enabled at design; LoadDrill stops it.
  timer1_ = new QTimer(window);
  timer1_->setObjectName(QStringLiteral("Timer1"));
  timer1_->setInterval(1000);
  QObject::connect(timer1_, &QTimer::timeout, window, [this] { TickClock(); });
  timer1_->start();
}

void DrillWindow::Loaded() { LoadDrill(); }

void DrillWindow::Unloaded() {
  if (timer1_) timer1_->stop();
  ForgetSheet();
  command1_ = command2_ = command3_ = command5_ = nullptr;
  timer1_ = nullptr;
  label4_ = label5_ = scoreLabel_ = nullptr;
  frame1_ = frame2_ = nullptr;
  shape1_ = nullptr;
  image2_ = nullptr;
  levelOptions_ = {};
  frameOptions_.clear();
  headerBoxes_ = {};
}

// --- the handlers ---

void DrillWindow::LoadDrill() {
  if (!IsOpen()) return;
  timer1_->stop();
  if (spec_.openingText) {
    if (platform::Label* label3 = InstructionLabel()) label3->SetCaption(Utf8(spec_.openingText));
  }
  platform::ReseedRandomFromClock();
}

void DrillWindow::StartDrill() {
  if (!IsOpen()) return;
  if (spec_.gradeButtonReturn == GradeButtonReturn::BeforeDrawing) command3_->setVisible(true);
  Score = 0;
  if (spec_.startEmptiesScore) scoreLabel_->SetCaption(QString());
  StartBody();
  label4_->SetCaption(QString());
  ElapsedSeconds = 0;
  timer1_->start();
  if (spec_.gradeButtonReturn == GradeButtonReturn::AfterStart) command3_->setVisible(true);
}

void DrillWindow::TickClock() {
  if (!IsOpen()) return;
  TickInterval = static_cast<std::int16_t>(timer1_->interval());
  TickSeconds = static_cast<std::int16_t>(RoundHalfEven(TickInterval / 1000.0));
  // The count stops at the largest 16-bit value (about nine hours) instead of wrapping round.
  const int sum = ElapsedSeconds + TickSeconds;
  ElapsedSeconds =
      static_cast<std::int16_t>(std::clamp(sum, int{std::numeric_limits<std::int16_t>::min()},
                                           int{std::numeric_limits<std::int16_t>::max()}));
  label4_->SetCaption(QString::fromStdString(NumberText(ElapsedSeconds)));
}

void DrillWindow::GradeDrill() {
  if (!IsOpen()) return;
  timer1_->stop();
  Score = 0;
  GradeBody();
  scoreLabel_->SetCaption(ScoreText());
  if (spec_.gradingHidesGradeButton) command3_->setVisible(false);
}

void DrillWindow::QuitDrill() {
  if (showMenu_) showMenu_();
  Close();
}

QString DrillWindow::ScoreText() const {
  return Utf8(spec_.scorePrefix) + QString::fromStdString(NumberText(Score)) +
         Utf8(spec_.scoreSuffix);
}

// --- reading the groups ---

int DrillWindow::SelectedLevel() const {
  for (std::size_t i = 0; i < levelOptions_.size(); ++i) {
    if (levelOptions_[i] && levelOptions_[i]->isChecked()) return static_cast<int>(i) + 1;
  }
  return 1;
}

int DrillWindow::SelectedOption() const {
  for (std::size_t i = 0; i < frameOptions_.size(); ++i) {
    if (frameOptions_[i]->isChecked()) return static_cast<int>(i);
  }
  return 0;
}

platform::OptionButton* DrillWindow::LevelOption(int i) const {
  if (i < 0 || i >= static_cast<int>(levelOptions_.size())) return nullptr;
  return levelOptions_[static_cast<std::size_t>(i)];
}

platform::OptionButton* DrillWindow::FrameOption(int i) const {
  if (i < 0 || i >= static_cast<int>(frameOptions_.size())) return nullptr;
  return frameOptions_[static_cast<std::size_t>(i)];
}

QLineEdit* DrillWindow::HeaderBox(int i) const {
  if (i < 0 || i >= static_cast<int>(headerBoxes_.size())) return nullptr;
  return headerBoxes_[static_cast<std::size_t>(i)];
}

}  // namespace drills
