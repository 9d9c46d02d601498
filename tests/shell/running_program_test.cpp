// The program in the application's own event loop: it ends, through the application's real
// quit, as soon as no window of it is visible; a drill's clock counts by its own timer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "platform/window.h"
#include "tests/shell/shell_fixture.h"

namespace {

// Counts the application's quit requests.
class QuitCounter final : public QObject {
 public:
  int requests = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == qApp && event->type() == QEvent::Quit) ++requests;
    return false;
  }
};

// A program of its own whose windows end the application when none of them is visible.
class RunningProgram {
 public:
  RunningProgram() : program_([] { QCoreApplication::quit(); }) {
    platform::QuitWhenNoWindowIsVisible();
    qApp->installEventFilter(&quits_);
  }
  ~RunningProgram() { qApp->removeEventFilter(&quits_); }

  shell::Program& program() { return program_; }

  // Runs the application's event loop and, in it, the steps one after another, each when the
  // events of the one before have been handled. Returns whether the application quit by itself
  // after the last step and not before it; a guard ends a loop that would not.
  bool QuitsAfterTheLastStep(const std::vector<std::function<void()>>& steps) {
    bool early = false;
    std::function<void(size_t)> run = [&](size_t i) {
      if (quits_.requests > 0) early = true;
      steps[i]();
      if (i + 1 < steps.size()) QTimer::singleShot(0, qApp, [&run, i] { run(i + 1); });
    };
    QTimer::singleShot(0, qApp, [&run] { run(0); });
    bool guarded = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&guarded] {
      guarded = true;
      QCoreApplication::exit(1);
    });
    guard.start(30000);
    const int code = QCoreApplication::exec();
    EXPECT_FALSE(early) << "the program ended before its last window went";
    EXPECT_FALSE(guarded) << "the program did not end";
    return code == 0 && !early && !guarded && quits_.requests > 0;
  }

  // The pupil's ways from window to window.
  void ClickTheSplashFrame() {
    QTest::mouseClick(program_.Splash().FramedArea(), Qt::LeftButton, {},
                      QPoint(platform::TwipsToPixels(3000), platform::TwipsToPixels(3400)));
  }
  void LogIn() { QTest::mouseClick(program_.Login().OkButton(), Qt::LeftButton); }
  void OpenTheFirstDrill() {
    QTest::mouseClick(program_.Menu().Widget()->findChild<QWidget*>(QStringLiteral("Command1(0)")),
                      Qt::LeftButton);
  }

 private:
  shell_test::TemporarySettings settings_;
  QuitCounter quits_;
  shell::Program program_;
};

using Steps = std::function<std::vector<std::function<void()>>(RunningProgram&)>;

TEST(RunningProgramTest, EndsWhenItsLastVisibleWindowGoes) {
  struct Case {
    const char* name;
    Steps steps;
  };
  const Case cases[] = {
      {"a key on the splash",
       [](RunningProgram& r) -> std::vector<std::function<void()>> {
         return {[&] { r.program().Start(); },
                 [&] { QTest::keyClick(r.program().Splash().Widget(), Qt::Key_Escape); }};
       }},
      {"the login's close box",
       [](RunningProgram& r) -> std::vector<std::function<void()>> {
         return {[&] { r.program().Start(); }, [&] { r.ClickTheSplashFrame(); },
                 [&] { r.program().Login().Widget()->close(); }};
       }},
      {"the login's cancel",
       [](RunningProgram& r) -> std::vector<std::function<void()>> {
         return {[&] { r.program().Login().Show(); },
                 [&] { QTest::mouseClick(r.program().Login().CancelButton(), Qt::LeftButton); }};
       }},
      {"the menu's close box, the login hidden",
       [](RunningProgram& r) -> std::vector<std::function<void()>> {
         return {[&] { r.program().Login().Show(); }, [&] { r.LogIn(); },
                 [&] { r.program().Menu().Widget()->close(); }};
       }},
      {"the last drill's close box",
       [](RunningProgram& r) -> std::vector<std::function<void()>> {
         return {[&] { r.program().Login().Show(); }, [&] { r.LogIn(); },
                 [&] { r.OpenTheFirstDrill(); }, [&] { r.program().Menu().Widget()->close(); },
                 [&] { r.program().Drill(drills::DrillKind::FractionAddition).Widget()->close(); }};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunningProgram running;
    EXPECT_TRUE(running.QuitsAfterTheLastStep(c.steps(running)));
  }
}

TEST(RunningProgramTest, TheClockCountsByItsOwnTimer) {
  shell_test::TemporarySettings settings;
  shell::Program program([] {});
  program.OpenDrill(drills::DrillKind::FractionAddition);
  drills::DrillWindow& drill = program.Drill(drills::DrillKind::FractionAddition);
  QTest::mouseClick(drill.StartButton(), Qt::LeftButton);
  ASSERT_TRUE(drill.ClockRunning());
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return drill.SecondsLabel()->text() == QStringLiteral("1"); }, 20000));
  EXPECT_GE(drill.ElapsedSeconds, 1);
}

}  // namespace
