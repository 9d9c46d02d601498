// The picture show on the main menu: which clicks start it, where the pictures go, the dots and
// the credit line on the sky, a second show, and the pupil's input while it runs, by mouse, keys
// or the accessibility interface.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <functional>

#include "shell/show_screen.h"
#include "tests/shell/shell_fixture.h"

namespace {

using platform::PlaceOf;
using platform::Twips;
using shell::ShowPlan;
using shell_test::Settle;

// Full speed, telling the test how far the show has come.
class WatchingPacer final : public shell::ShowPacer {
 public:
  void Begin() override { ++shows; }
  void Reach(double plannedSeconds) override {
    if (onReach) onReach(plannedSeconds);
  }
  int shows = 0;
  std::function<void(double)> onReach;
};

// When the dots are all drawn, before the wipe.
constexpr double kDotsDrawn = ShowPlan::kFlight + ShowPlan::kCarsIn + ShowPlan::kAtTheSign +
                              ShowPlan::kCarsOut + ShowPlan::kDots;

// A place in the drawing scale, in whole twips.
int AcrossTwips(int units) { return static_cast<int>(std::lround(units * 0.93)); }
int DownTwips(int units) { return static_cast<int>(std::lround(units * 0.9054545)); }

// The pure palette colours of the dots but white, which the sky's clouds have too (a few of
// them are in the descriptions' texts as well).
const QColor kDotColours[] = {{0, 0, 255}, {0, 255, 0},   {0, 255, 255},
                              {255, 0, 0}, {255, 0, 255}, {255, 255, 0}};

int CountColour(const QImage& image, const QColor& colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour;
  }
  return n;
}

// Pixels much darker than any part of the sky in a rectangle of the image.
int CountDark(const QImage& image, const QRect& area) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      n += c.red() + c.green() + c.blue() < 300;
    }
  }
  return n;
}

class ShowTest : public shell_test::ProgramTest {
 protected:
  void SetUp() override {
    program.ShowMenu();
    ASSERT_TRUE(menu().IsVisible());
    menu().SetShowPacer(&pacer);
  }
  shell::MainMenu& menu() { return program.Menu(); }
  QWidget* Control(const char* name) {
    return menu().Widget()->findChild<QWidget*>(QString::fromUtf8(name));
  }
  // A click at a place of the window, delivered to whatever control stands there.
  void ClickWindowAt(QPoint at) {
    QWindow* window = menu().Widget()->windowHandle();
    ASSERT_NE(window, nullptr);
    QTest::mouseClick(window, Qt::LeftButton, {}, at);
  }
  // Right of the welcome text, above the clouds: sky that no control covers.
  static QPoint OpenSky() { return {450, 15}; }
  QImage Grab() { return menu().Widget()->grab().toImage(); }
  // The top part of the credit line's first letters, where no label reaches.
  QRect CreditArea() {
    const QRect line = platform::ToPixels(Twips{AcrossTwips(1500), DownTwips(6500), 900, 0});
    return {line.left(), line.top() + 1, line.width(), 6};
  }
  void ExpectPicture(int n, int leftUnits, int topUnits) {
    const Twips at = PlaceOf(menu().MenuPicture(n));
    EXPECT_NEAR(at.left, AcrossTwips(leftUnits), 8) << "Image" << n;
    EXPECT_NEAR(at.top, DownTwips(topUnits), 8) << "Image" << n;
  }

  WatchingPacer pacer;
};

TEST_F(ShowTest, ClickOnOpenSkyPlaysTheShowToItsEnd) {
  bool checkedSign = false;
  pacer.onReach = [&](double t) {
    // Throughout step 4 the sign stands at 7099, the cars' front just short of it.
    if (t > ShowPlan::kFlight + ShowPlan::kCarsIn &&
        t <= ShowPlan::kFlight + ShowPlan::kCarsIn + ShowPlan::kAtTheSign) {
      ExpectPicture(5, 7099, 5000);
      ExpectPicture(4, 6700, 5000);
      checkedSign = true;
    }
  };
  ClickWindowAt(OpenSky());
  EXPECT_EQ(pacer.shows, 1);
  EXPECT_TRUE(checkedSign);
  EXPECT_FALSE(menu().ShowRunning());
  ExpectPicture(2, 9000, 10000);
  ExpectPicture(3, 3000, -1000);
  ExpectPicture(4, -1300, 5000);
  ExpectPicture(5, 9000, 5000);
}

TEST_F(ShowTest, DotsAppearOverTheSkyAndGiveWayToTheCreditLine) {
  const QImage before = Grab();
  ASSERT_EQ(CountDark(before, CreditArea()), 0);

  QImage drawn;
  pacer.onReach = [&](double t) {
    if (drawn.isNull() && t >= kDotsDrawn - 1e-9) drawn = Grab();
  };
  ClickWindowAt(OpenSky());
  ASSERT_FALSE(drawn.isNull());
  for (const QColor& c : kDotColours) {
    EXPECT_GT(CountColour(drawn, c), CountColour(before, c) + 100)
        << "dots of " << c.name().toStdString() << " show";
  }
  EXPECT_EQ(CountDark(drawn, CreditArea()), 0);

  // Wiped, and the credit line written; both stay so across repaints and printing.
  const QImage after = Grab();
  for (const QColor& c : kDotColours) {
    EXPECT_EQ(CountColour(after, c), CountColour(before, c)) << c.name().toStdString();
  }
  EXPECT_GT(CountDark(after, CreditArea()), 10);
  menu().Widget()->resize(menu().Widget()->size() + QSize(40, 40));
  menu().Widget()->repaint();
  Settle();
  EXPECT_GT(CountDark(Grab(), CreditArea()), 10);
  shell_test::ScriptedPrinter printer;
  QTest::mouseClick(menu().PrintButton(), Qt::LeftButton);
  ASSERT_EQ(printer.jobs.size(), 1u);
  EXPECT_GT(CountDark(printer.jobs[0], CreditArea()), 10);
}

TEST_F(ShowTest, SecondClickPlaysTheSameShowFromTheSameStart) {
  ClickWindowAt(OpenSky());
  ASSERT_EQ(pacer.shows, 1);
  bool checkedStart = false;
  QImage drawn;
  pacer.onReach = [&](double t) {
    if (!checkedStart) {
      // After the first step of the flight: the aeroplane at its start, the shuttle at its
      // start less one climb.
      ExpectPicture(2, 0, 1000);
      ExpectPicture(3, 3000, 8000);
      checkedStart = true;
    }
    if (drawn.isNull() && t >= kDotsDrawn - 1e-9) drawn = Grab();
  };
  ClickWindowAt(OpenSky());
  EXPECT_EQ(pacer.shows, 2);
  EXPECT_TRUE(checkedStart);
  ASSERT_FALSE(drawn.isNull());
  EXPECT_EQ(CountDark(drawn, CreditArea()), 0) << "the first clearing wipes the earlier credit";
  EXPECT_GT(CountDark(Grab(), CreditArea()), 10);
  ExpectPicture(2, 9000, 10000);
  ExpectPicture(4, -1300, 5000);
}

TEST_F(ShowTest, OnlyOpenSkyStartsTheShow) {
  shell_test::ScriptedPrinter printer;
  const auto centre = [this](const char* name) { return Control(name)->geometry().center(); };
  const auto insideBottomRight = [this](const char* name) {
    return Control(name)->geometry().bottomRight() - QPoint(2, 2);
  };
  struct Case {
    const char* what;
    QPoint at;
  };
  const Case covered[] = {
      {"the welcome text's box, past its words", insideBottomRight("Label1")},
      {"a title's box", insideBottomRight("Label2(4)")},
      {"a description's box", insideBottomRight("Label4(3)")},
      {"the print button", centre("Command2")},
      {"the window's strip below the sky", {400, menu().MenuPicture(1)->geometry().bottom() + 5}},
  };
  for (const Case& c : covered) {
    ClickWindowAt(c.at);
    EXPECT_EQ(pacer.shows, 0) << c.what;
  }
  EXPECT_EQ(printer.jobs.size(), 1u) << "the click reached the button";

  // After a show the sign stands at the right edge, partly inside the window.
  ClickWindowAt(OpenSky());
  ASSERT_EQ(pacer.shows, 1);
  const QRect sign = menu().MenuPicture(5)->geometry().intersected(menu().Widget()->rect());
  ASSERT_FALSE(sign.isEmpty());
  ClickWindowAt(sign.center());
  EXPECT_EQ(pacer.shows, 1) << "a click on a small picture";
  ClickWindowAt({30, 300});
  EXPECT_EQ(pacer.shows, 2) << "open sky left of the rows";
}

// A paced show whose frames are real (painting, timers, the pupil's input) on a clock of the
// test's own that is always on time, so that it takes no time at all.
class OnTimeScreen final : public shell::ShowTime {
 public:
  double Now() override { return now; }
  void ShowFrame() override {
    screen.ShowFrame();
    ++frames;
  }
  void WaitUntil(double seconds) override {
    ShowFrame();
    now = std::max(now, seconds);
  }
  shell::ScreenShowTime screen;
  double now = 0;
  int frames = 0;
};

class PacedPacer final : public shell::ShowPacer {
 public:
  explicit PacedPacer(shell::ShowTime& time) : paced(time) {}
  void Begin() override {
    ++shows;
    paced.Begin();
  }
  void Reach(double t) override { paced.Reach(t); }
  shell::PacedByTime paced;
  int shows = 0;
};

void PostClick(QWidget* w, QPoint at) {
  const QPointF local(at), global(w->mapToGlobal(at));
  QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonPress, local, global,
                                                 Qt::LeftButton, Qt::LeftButton, {}));
  QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonRelease, local, global,
                                                 Qt::LeftButton, Qt::NoButton, {}));
}

// Counts paint events of the show's drawing surface while the dots are drawn, when nothing
// moves: what the pupil sees of the dots as they come.
class PaintCounter final : public QObject {
 public:
  explicit PaintCounter(const OnTimeScreen& time) : time_(time) {}
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    const double dotsFrom = kDotsDrawn - ShowPlan::kDots;
    if (event->type() == QEvent::Paint && time_.now > dotsFrom && time_.now <= kDotsDrawn) {
      ++paints;
    }
    return false;
  }

 private:
  const OnTimeScreen& time_;
};

TEST_F(ShowTest, FramesPaintAndClocksCountWhileInputIsDropped) {
  OnTimeScreen time;
  PacedPacer paced(time);
  menu().SetShowPacer(&paced);
  PaintCounter counter(time);
  menu().DrawingSurface()->installEventFilter(&counter);

  program.OpenDrill(drills::DrillKind::FractionAddition);
  drills::DrillWindow& drill = program.Drill(drills::DrillKind::FractionAddition);
  ASSERT_TRUE(drill.IsVisible());
  drill.StartDrill();
  drill.Clock()->setInterval(0);  // due at every frame
  QSignalSpy ticks(drill.Clock(), &QTimer::timeout);
  QSignalSpy grades(drill.GradeButton(), &QPushButton::clicked);
  QSignalSpy prints(menu().PrintButton(), &QPushButton::clicked);
  QLineEdit* box = drill.Widget()->findChild<QLineEdit*>();
  ASSERT_NE(box, nullptr);

  // Input that arrives while the show runs: handled at the show's first frame.
  PostClick(drill.GradeButton(), drill.GradeButton()->rect().center());
  PostClick(menu().PrintButton(), menu().PrintButton()->rect().center());
  PostClick(menu().MenuPicture(1), OpenSky());
  QCoreApplication::postEvent(box, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, {}, "a"));
  ClickWindowAt(OpenSky());

  EXPECT_GT(time.frames, 100);
  EXPECT_GT(counter.paints, 30) << "the pupil sees the dots come";
  EXPECT_GT(ticks.count(), 0) << "drill clocks keep counting";
  Settle();
  EXPECT_EQ(grades.count(), 0) << "dropped, not handled later";
  EXPECT_EQ(prints.count(), 0);
  EXPECT_TRUE(box->text().isEmpty());
  EXPECT_TRUE(drill.ClockRunning());
  EXPECT_EQ(paced.shows, 1) << "a click on the sky meanwhile plays no second show";

  // Then the program answers as before.
  drill.Clock()->setInterval(1000);
  ClickWindowAt(menu().MenuButton(3)->geometry().center());
  EXPECT_TRUE(program.Drill(drills::DrillKind::LongDivision).IsVisible());
  QTest::keyClicks(box, "ab");
  EXPECT_EQ(box->text(), QStringLiteral("ab"));
}

TEST_F(ShowTest, ReopenedMenuShowsItsDesignState) {
  ClickWindowAt(OpenSky());
  ASSERT_FALSE(menu().DrawingSurface()->IsBlank());
  menu().Widget()->close();
  Settle();
  program.ShowMenu();
  ASSERT_TRUE(menu().IsVisible());
  EXPECT_TRUE(menu().DrawingSurface()->IsBlank());
  EXPECT_EQ(CountDark(Grab(), CreditArea()), 0);
  const Twips design[] = {{-465, 905}, {2790, 7244}, {-558, 3360}, {8640, 3480}};
  for (int n = 2; n <= 5; ++n) {
    EXPECT_NEAR(PlaceOf(menu().MenuPicture(n)).left, design[n - 2].left, 8) << n;
    EXPECT_NEAR(PlaceOf(menu().MenuPicture(n)).top, design[n - 2].top, 8) << n;
  }
}

// What a screen reader or a switch device does to a control: it calls the control's accessible
// interface, which acts on the control directly, with no event on the way.
QAccessibleInterface* Accessible(QWidget* control) {
  return QAccessible::queryAccessibleInterface(control);
}
void AccessiblePress(QWidget* control) {
  Accessible(control)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}
void AccessibleToggle(QWidget* control) {
  Accessible(control)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
}
// Sets a box's whole text, then types one more character at its start.
void AccessibleEdit(QWidget* box, const QString& text) {
  QAccessibleInterface* iface = Accessible(box);
  iface->setText(QAccessible::Value, text);
  iface->editableTextInterface()->insertText(0, QStringLiteral("9"));
}

// The menu and an open elevator drill, which has every kind of control: buttons, option
// buttons, one-line and multi-line boxes.
class ShowAndDrillTest : public ShowTest {
 protected:
  void SetUp() override {
    ShowTest::SetUp();
    program.OpenDrill(drills::DrillKind::ElevatorAddSubtract);
    ASSERT_TRUE(drill().IsVisible());
    option = drill().LevelOption(1)->isChecked() ? drill().LevelOption(2) : drill().LevelOption(1);
    oneLine = drill().Widget()->findChild<QLineEdit*>();
    multiLine = drill().Widget()->findChild<platform::MultiLineBox*>();
    ASSERT_NE(oneLine, nullptr);
    ASSERT_NE(multiLine, nullptr);
    ASSERT_FALSE(option->isChecked());
  }
  drills::DrillWindow& drill() { return program.Drill(drills::DrillKind::ElevatorAddSubtract); }

  platform::OptionButton* option = nullptr;
  QLineEdit* oneLine = nullptr;
  platform::MultiLineBox* multiLine = nullptr;
};

TEST_F(ShowAndDrillTest, AccessibilityPressesAndEditsDuringTheShowAreRefused) {
  shell_test::ScriptedPrinter printer;
  oneLine->setText(QStringLiteral("1"));
  multiLine->SetText(QStringLiteral("2"));
  struct Press {
    const char* what;
    QAbstractButton* button;
  };
  const Press presses[] = {
      {"a drill's スタート", menu().MenuButton(0)},
      {"ガイド", menu().MenuButton(shell::MainMenu::kGuideButton)},
      {"やめる", menu().QuitButton()},
      {"印刷", menu().PrintButton()},
      {"the drill's おわり", drill().CloseButton()},
      {"the drill's start button", drill().StartButton()},
      {"an option", option},
  };
  bool pressed = false;
  pacer.onReach = [&](double) {
    if (pressed) return;
    pressed = true;
    ASSERT_TRUE(menu().ShowRunning());
    for (const Press& p : presses) {
      QSignalSpy downs(p.button, &QAbstractButton::pressed);
      AccessiblePress(p.button);
      EXPECT_FALSE(p.button->isDown()) << p.what;
      EXPECT_EQ(downs.count(), 0) << p.what << " is not even pressed down";
    }
    AccessibleToggle(option);
    AccessibleEdit(oneLine, QStringLiteral("34"));
    AccessibleEdit(multiLine, QStringLiteral("56"));
  };
  ClickWindowAt(OpenSky());
  ASSERT_TRUE(pressed);
  Settle();

  EXPECT_FALSE(option->isChecked());
  EXPECT_EQ(oneLine->text(), QStringLiteral("1"));
  EXPECT_EQ(multiLine->Text(), QStringLiteral("2"));
  EXPECT_FALSE(program.Drill(drills::DrillKind::FractionAddition).IsOpen());
  EXPECT_FALSE(program.Guide().IsOpen());
  EXPECT_EQ(quits, 0);
  EXPECT_TRUE(printer.jobs.empty());
  EXPECT_TRUE(drill().IsVisible()) << "おわり left the drill open";
  EXPECT_FALSE(drill().ClockRunning());
}

TEST_F(ShowAndDrillTest, AfterTheShowAccessibilityActsAsBefore) {
  ClickWindowAt(OpenSky());
  ASSERT_EQ(pacer.shows, 1);

  AccessibleToggle(option);
  EXPECT_TRUE(option->isChecked());
  AccessibleEdit(oneLine, QStringLiteral("34"));
  EXPECT_EQ(oneLine->text(), QStringLiteral("934"));
  AccessibleEdit(multiLine, QStringLiteral("56"));
  EXPECT_EQ(multiLine->Text(), QStringLiteral("956"));
  // A press completes a moment later, as a click by the access key does.
  AccessiblePress(menu().MenuButton(0));
  EXPECT_TRUE(QTest::qWaitFor(
      [this] { return program.Drill(drills::DrillKind::FractionAddition).IsVisible(); }, 5000));
  AccessiblePress(drill().CloseButton());
  EXPECT_TRUE(QTest::qWaitFor([this] { return !drill().IsOpen(); }, 5000));
  AccessiblePress(menu().QuitButton());
  EXPECT_TRUE(QTest::qWaitFor([this] { return quits == 1; }, 5000));
}

}  // namespace
