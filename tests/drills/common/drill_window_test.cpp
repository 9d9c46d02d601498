// The drill window frame: identity, looks and places of the frame's controls in all eleven
// windows, and the five handlers (opening, start, clock, grading, closing).
#include "drills/common/drill_window.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "drills/common/frame_table.h"
#include "drills/drill_list.h"
#include "platform/controls.h"
#include "platform/geometry.h"
#include "platform/random.h"
#include "tests/support/code_points.h"
#include "tests/support/drill_names.h"
#include "tests/support/places.h"

namespace drills {
namespace {

using platform::Twips;

// A drill with no sheet of its own, to watch the frame's steps: it counts the calls of its
// bodies, records what the frame had done when its start body ran, and scores what it is told.
class FrameOnlyDrill final : public DrillWindow {
 public:
  // Passes both arguments straight to DrillWindow. FrameTest gives a callback that counts the
  // menu's openings; tests that don't care about the menu pass an empty one.
  FrameOnlyDrill(const FrameLayout& layout, std::function<void()> showMenu)
      : DrillWindow(layout, std::move(showMenu)) {}

  // The two counters run for the life of the object and are not set back by a start, a close or a
  // reopening. A test can therefore tell that a handler stopped before reaching its body by the
  // count staying the same.
  int starts = 0;
  int gradings = 0;
  // What GradeBody hands back at each grading. Set it before GradeDrill; until then a grading
  // yields 0 points.
  std::int16_t pointsPerGrading = 0;
  // At the moment the start body ran:
  bool gradeButtonHiddenAtDrawing = false;
  QString scoreTextAtDrawing;
  // Starts at -1, a value no test sets as a score, so that a 0 read later proves that StartBody
  // ran and found Score already cleared.
  std::int16_t scoreAtDrawing = -1;
  bool clockRunningAtDrawing = false;

  using DrillWindow::SelectedLevel;
  using DrillWindow::SelectedOption;

 protected:
  // Builds an instruction label just for layouts that have an opening text. Its "design text"
  // stands in none of the expected texts, so a test that finds the opening text there knows that
  // the frame replaced it. Without an opening text there is no Label3, and InstructionLabel
  // returns null.
  void BuildSheet(platform::WindowWidget* window) override {
    if (Layout().behaviour.openingText) {
      instruction_ = platform::AddLabel(window, QStringLiteral("Label3"), {240, 1200, 3600, 720},
                                        QStringLiteral("design text"));
    }
  }
  // Clears the pointer and deletes nothing. From then on InstructionLabel returns null until
  // BuildSheet makes a new label.
  void ForgetSheet() override { instruction_ = nullptr; }
  // Takes a snapshot in place of drawing. The order of the frame's steps can be seen only from in
  // here: once StartDrill has returned, a grade button shown before the drawing and one shown
  // after it look the same.
  void StartBody() override {
    ++starts;
    // isHidden tells whether the button itself was hidden, while isVisible would also be false if
    // a parent were not on screen.
    gradeButtonHiddenAtDrawing = GradeButton()->isHidden();
    scoreTextAtDrawing = ScoreLabel()->text();
    scoreAtDrawing = Score;
    clockRunningAtDrawing = ClockRunning();
  }
  // Returns the same points each time, so a second grading that gives a different Score would show
  // that the frame adds gradings up.
  std::int16_t GradeBody() override {
    ++gradings;
    return pointsPerGrading;
  }
  platform::Label* InstructionLabel() const override { return instruction_; }

 private:
  platform::Label* instruction_ = nullptr;
};

// Looks through the whole tree below the window, so controls inside a group box are found too.
// Returns null when no child has both the name and the type T. The window must be open, since
// Widget() is dereferenced.
template <typename T = QWidget>
T* Find(const DrillWindow& drill, const char* name) {
  return drill.Widget()->findChild<T*>(QString::fromUtf8(name));
}

// --- the frame's handlers, in every window ---

// Every drill's window stands on the frame data that the list of the drills gives it, so that
// the frame's tests below, run on that data, hold for the drill's own window.
TEST(DrillList, EachWindowStandsOnItsFrameData) {
  for (const DrillEntry& entry : Drills()) {
    SCOPED_TRACE(entry.name);
    const std::unique_ptr<DrillWindow> drill = entry.make([] {});
    // Compares addresses, not contents: the window has to hold the very object that the list
    // names, so an equal copy would fail. The window is made but not shown, as the layout is known
    // from construction.
    EXPECT_EQ(&drill->Layout(), &entry.frame());
  }
}

// Opens a fresh FrameOnlyDrill on the layout of one list entry before each test. Most expectations
// hold for all entries; where windows differ, the tests choose by kind() or by whether the window
// has the group in question.
class FrameTest : public ::testing::TestWithParam<DrillEntry> {
 protected:
  void SetUp() override {
    drill_ = std::make_unique<FrameOnlyDrill>(layout(), [this] { ++menuShown_; });
    drill_->Show();
    // A fatal failure in SetUp keeps the test body from running, so the bodies may use the
    // window's controls without checking first that it opened.
    ASSERT_TRUE(drill_->IsOpen());
  }
  // Destroys the drill while the fixture is still whole, because the drill's menu callback holds a
  // pointer to the fixture.
  void TearDown() override { drill_.reset(); }

  const FrameLayout& layout() const { return GetParam().frame(); }
  DrillKind kind() const { return GetParam().kind; }
  // Usable only while the window is open: SecondsLabel() is null after closing, as the close
  // button's test checks.
  QString Seconds() const { return drill_->SecondsLabel()->text(); }
  QString ScoreText() const { return drill_->ScoreLabel()->text(); }
  // Calls the clock's handler directly, so that n seconds pass at once and the count doesn't
  // depend on real time.
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) drill_->TickClock();
  }

  std::unique_ptr<FrameOnlyDrill> drill_;
  int menuShown_ = 0;
};

TEST_P(FrameTest, OpensInDesignStateWithTheClockStopped) {
  auto* window = drill_->Widget();
  EXPECT_EQ(window->objectName().toStdString(), layout().identity.name);
  EXPECT_EQ(window->windowTitle().toStdString(), layout().identity.caption);
  // The layout gives the client area in twips and the widget measures in pixels, so the expected
  // size goes through the same conversion as the rest of the geometry.
  EXPECT_EQ(window->size(), QSize(platform::TwipsToPixels(layout().identity.clientWidth),
                                  platform::TwipsToPixels(layout().identity.clientHeight)));
  EXPECT_EQ(window->palette().color(QPalette::Window), QColor(192, 255, 255));

  QTimer* timer = drill_->Clock();
  ASSERT_NE(timer, nullptr);
  // As a child of the window the timer is deleted along with it, so no tick can come from a timer
  // that outlives its window.
  EXPECT_EQ(timer->parent(), window);
  EXPECT_EQ(timer->objectName(), "Timer1");
  EXPECT_EQ(timer->interval(), 1000);
  EXPECT_FALSE(drill_->ClockRunning());
  EXPECT_EQ(Seconds(), "");
  EXPECT_EQ(ScoreText(), "");
  EXPECT_EQ(drill_->ElapsedSeconds, 0);
  EXPECT_FALSE(drill_->GradeButton()->isHidden());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(drill_->HeaderBox(i)->text(), "");
  // focusWidget remembers the child that setFocus was last called on, so this holds even if the
  // test's window is not the active one.
  EXPECT_EQ(window->focusWidget(), drill_->HeaderBox(2));  // the name box
  EXPECT_EQ(drill_->starts, 0);
}

// Walks the focus chain, which is a ring, once round from the name box and notes the wanted
// controls in the order met. Controls that are not in the list, such as those of a sheet, may
// stand between them without failing the test.
TEST_P(FrameTest, TabOrderRunsFromTheNameBoxToTheStartButton) {
  std::vector<QString> wanted = {"Text11(2)", "Text11(1)", "Text11(0)", "Command5", "Option5",
                                 "Option1",   "Command3",  "Command2",  "Command1"};
  // This window numbers its header boxes differently: name, day and month are 5, 4 and 6 in place
  // of 2, 1 and 0. Only the first three entries change, so the option names that may be erased
  // below are still there to be found.
  if (kind() == DrillKind::LongDivision) {
    wanted[0] = "Text11(5)", wanted[1] = "Text11(4)", wanted[2] = "Text11(6)";
  }
  std::vector<QString> seen;
  QWidget* w = drill_->HeaderBox(2);
  do {
    // Takes a name only if it is wanted and not yet noted, so a second control with the same name
    // doesn't enter the list twice.
    if (std::find(wanted.begin(), wanted.end(), w->objectName()) != wanted.end() &&
        std::find(seen.begin(), seen.end(), w->objectName()) == seen.end()) {
      seen.push_back(w->objectName());
    }
    w = w->nextInFocusChain();
  } while (w != drill_->HeaderBox(2));
  // A window without the group has no such option button, so its name leaves the expected order.
  // For a window with neither group, seven of the nine names remain.
  if (!drill_->LevelGroup()) wanted.erase(std::find(wanted.begin(), wanted.end(), "Option5"));
  if (!drill_->OptionGroup()) wanted.erase(std::find(wanted.begin(), wanted.end(), "Option1"));
  EXPECT_EQ(seen, wanted);
}

TEST_P(FrameTest, EachTickAddsOneSecondFromTheLastStart) {
  drill_->StartDrill();
  EXPECT_TRUE(drill_->ClockRunning());
  // A start leaves the text empty and not "0"; the first number to appear is the "1" of the first
  // tick.
  EXPECT_EQ(Seconds(), "");
  Ticks(5);
  EXPECT_EQ(Seconds(), "5");
  EXPECT_EQ(drill_->ElapsedSeconds, 5);
  EXPECT_EQ(drill_->TickInterval, 1000);
  EXPECT_EQ(drill_->TickSeconds, 1);

  // A second start while the clock runs empties the seconds, counts from 0 and draws anew.
  drill_->StartDrill();
  EXPECT_EQ(drill_->starts, 2);
  EXPECT_TRUE(drill_->ClockRunning());
  EXPECT_EQ(Seconds(), "");
  // The 5 seconds from before are gone, so the next tick gives 1 and not 6.
  EXPECT_EQ(drill_->ElapsedSeconds, 0);
  Ticks(1);
  EXPECT_EQ(Seconds(), "1");
}

TEST_P(FrameTest, GradingStopsTheClockAndKeepsTheLastCount) {
  drill_->StartDrill();
  Ticks(7);
  drill_->pointsPerGrading = 40;
  drill_->GradeDrill();
  EXPECT_FALSE(drill_->ClockRunning());
  EXPECT_EQ(Seconds(), "7");
  EXPECT_EQ(drill_->Score, 40);

  // Grading again starts from 0 points and leaves the seconds as they are.
  drill_->GradeDrill();
  // Points added to those of the first grading would give 80 here.
  EXPECT_EQ(drill_->Score, 40);
  EXPECT_EQ(drill_->gradings, 2);
  EXPECT_EQ(Seconds(), "7");
  EXPECT_FALSE(drill_->ClockRunning());
}

// Grades once so that there is a score text to lose, then starts again. The text is compared at
// two moments, inside the start body and after StartDrill has returned, so that a text emptied too
// late or written back afterwards is noticed.
TEST_P(FrameTest, StartEmptiesTheScoreExceptInTheElevatorDrills) {
  drill_->pointsPerGrading = 60;
  drill_->StartDrill();
  drill_->GradeDrill();
  const QString graded = ScoreText();
  // Were the graded text empty, keeping it and emptying it would look the same, and the checks
  // below would prove nothing.
  ASSERT_FALSE(graded.isEmpty());

  drill_->StartDrill();
  // The first grading left Score at 60, so the 0 seen by the second start body can't be a
  // leftover.
  EXPECT_EQ(drill_->scoreAtDrawing, 0);  // Score is 0 before anything is drawn
  // The two windows are named here and not read from the layout, so that the flag in the frame
  // data is itself checked against a written expectation.
  const bool keeps =
      kind() == DrillKind::ElevatorAddSubtract || kind() == DrillKind::ElevatorMultiplyDivide;
  EXPECT_EQ(layout().behaviour.startEmptiesScore, !keeps);
  EXPECT_EQ(drill_->scoreTextAtDrawing, keeps ? graded : QString());
  EXPECT_EQ(ScoreText(), keeps ? graded : QString());
}

TEST_P(FrameTest, GradeButtonHidesAfterGradingOnlyInFractionSubtractionAndFractionToDecimal) {
  // Chosen by kind and not taken from the frame data, so a wrong setting there fails the test.
  const bool hides =
      kind() == DrillKind::FractionSubtraction || kind() == DrillKind::FractionToDecimal;
  drill_->StartDrill();
  drill_->GradeDrill();
  EXPECT_EQ(drill_->GradeButton()->isVisible(), !hides);

  // The second start is the one that matters: it finds the button as the grading left it, and the
  // snapshot taken in StartBody then belongs to this start.
  drill_->StartDrill();
  EXPECT_TRUE(drill_->GradeButton()->isVisible());
  // FractionToDecimalDrill shows it before drawing, FractionSubtractionDrill only after the clock
  // is running.
  if (kind() == DrillKind::FractionToDecimal) {
    EXPECT_FALSE(drill_->gradeButtonHiddenAtDrawing);
  }
  if (kind() == DrillKind::FractionSubtraction) {
    EXPECT_TRUE(drill_->gradeButtonHiddenAtDrawing);
  }
}

TEST_P(FrameTest, PrintButtonDoesNothing) {
  drill_->StartDrill();
  Ticks(3);
  QPushButton* print = drill_->PrintButton();
  EXPECT_EQ(print->text(), "いんさつ");
  // A click aimed at a hidden button would change nothing in any case, so the test stops here if
  // the button isn't on screen.
  ASSERT_TRUE(print->isVisible());
  QTest::mouseClick(print, Qt::LeftButton);
  EXPECT_TRUE(drill_->IsOpen());
  EXPECT_TRUE(drill_->ClockRunning());
  // Three ticks were made beforehand so that the print button has something to disturb: a restart
  // would empty the text, and a grading would stop the clock.
  EXPECT_EQ(Seconds(), "3");
  EXPECT_EQ(drill_->starts, 1);
  EXPECT_EQ(drill_->gradings, 0);
  EXPECT_EQ(menuShown_, 0);
}

// Clicks the real buttons, while most of the other tests call StartDrill and GradeDrill directly.
// This is what ties the buttons to those handlers.
TEST_P(FrameTest, ButtonsRunTheirHandlers) {
  ASSERT_TRUE(drill_->StartButton()->isVisible());
  QTest::mouseClick(drill_->StartButton(), Qt::LeftButton);
  EXPECT_EQ(drill_->starts, 1);
  EXPECT_TRUE(drill_->ClockRunning());
  QTest::mouseClick(drill_->GradeButton(), Qt::LeftButton);
  EXPECT_EQ(drill_->gradings, 1);
  EXPECT_FALSE(drill_->ClockRunning());
}

TEST_P(FrameTest, CloseButtonShowsTheMenuAndClosesKeepingTheFields) {
  drill_->pointsPerGrading = 80;
  drill_->StartDrill();
  Ticks(4);
  drill_->GradeDrill();
  EXPECT_EQ(drill_->CloseButton()->text().toStdString(), layout().buttons.closeCaption);
  ASSERT_TRUE(drill_->CloseButton()->isVisible());
  QTest::mouseClick(drill_->CloseButton(), Qt::LeftButton);
  EXPECT_EQ(menuShown_, 1);
  EXPECT_FALSE(drill_->IsOpen());
  // The control accessors return null once the window is closed, so code that may run after
  // closing has to check them or IsOpen() first.
  EXPECT_EQ(drill_->SecondsLabel(), nullptr);
  EXPECT_EQ(drill_->Clock(), nullptr);
  // The numbers live in the drill object and not in its controls, so they outlast the window: 80
  // points and 4 seconds are still there.
  EXPECT_EQ(drill_->Score, 80);
  EXPECT_EQ(drill_->ElapsedSeconds, 4);

  // Handlers reaching a closed window change nothing.
  drill_->TickClock();
  drill_->StartDrill();
  drill_->GradeDrill();
  // A tick that got through would make this 5, and a start would make it 0. In the same way a
  // start that got through would raise the count of starts to 2.
  EXPECT_EQ(drill_->ElapsedSeconds, 4);
  EXPECT_EQ(drill_->Score, 80);
  EXPECT_EQ(drill_->starts, 1);
}

TEST_P(FrameTest, CloseBoxClosesWithoutTheMenu) {
  drill_->StartDrill();
  // Closes the widget itself, past the button's handler. Showing the menu belongs to the button,
  // so the count must stay 0.
  drill_->Widget()->close();
  EXPECT_FALSE(drill_->IsOpen());
  EXPECT_EQ(menuShown_, 0);
}

// Changes everything a user can change, then closes and opens again. What lives in controls
// (choices, typed name, texts) must return to its first state, and what lives in the drill's
// fields must stay.
TEST_P(FrameTest, ReopeningShowsTheDesignStateAndKeepsTheFields) {
  if (drill_->LevelGroup()) drill_->LevelOption(2)->setChecked(true);
  if (drill_->OptionGroup()) drill_->GroupOption(1)->setChecked(true);
  drill_->HeaderBox(2)->setText(QStringLiteral("たろう"));
  drill_->pointsPerGrading = 20;
  drill_->StartDrill();
  Ticks(2);
  drill_->GradeDrill();
  // Levels count from 1 and options from 0: the button at index 2 is level 3, while the one at
  // index 1 is option 1. A window without the group reports the first choice, 1 or 0.
  EXPECT_EQ(drill_->SelectedLevel(), drill_->LevelGroup() ? 3 : 1);
  EXPECT_EQ(drill_->SelectedOption(), drill_->OptionGroup() ? 1 : 0);

  drill_->Close();
  drill_->Show();
  ASSERT_TRUE(drill_->IsOpen());
  EXPECT_EQ(drill_->SelectedLevel(), 1);
  EXPECT_EQ(drill_->SelectedOption(), 0);
  if (drill_->LevelGroup()) {
    EXPECT_TRUE(drill_->LevelOption(0)->isChecked());
    EXPECT_FALSE(drill_->LevelOption(2)->isChecked());
  }
  if (drill_->OptionGroup()) {
    EXPECT_TRUE(drill_->GroupOption(0)->isChecked());
    EXPECT_FALSE(drill_->GroupOption(1)->isChecked());
  }
  EXPECT_EQ(drill_->HeaderBox(2)->text(), "");
  EXPECT_EQ(Seconds(), "");
  EXPECT_EQ(ScoreText(), "");
  EXPECT_FALSE(drill_->ClockRunning());
  // The labels are empty although the fields still hold 20 points and 2 seconds: opening doesn't
  // write the old values back into the new window.
  EXPECT_EQ(drill_->Score, 20);
  EXPECT_EQ(drill_->ElapsedSeconds, 2);
  EXPECT_EQ(drill_->TickInterval, 1000);
}

TEST_P(FrameTest, SecondsStopAtTheLargest16BitValue) {
  drill_->StartDrill();
  // Set directly to stand one tick below the limit of a signed 16-bit number. One tick reaches
  // 32767, and three more must leave it there, where a plain addition stored in 16 bits would wrap
  // round to -32768.
  drill_->ElapsedSeconds = 32766;
  Ticks(1);
  EXPECT_EQ(drill_->ElapsedSeconds, 32767);
  EXPECT_EQ(Seconds(), "32767");
  Ticks(3);
  EXPECT_EQ(drill_->ElapsedSeconds, 32767);
  EXPECT_EQ(Seconds(), "32767");
}

// Label3 comes from FrameOnlyDrill's BuildSheet, which makes it just when the layout has an
// opening text. The two cases are therefore no label at all, or a label whose design text the
// opening has replaced.
TEST_P(FrameTest, OpeningTextReplacesTheInstructionDesignText) {
  const QLabel* instruction = Find<QLabel>(*drill_, "Label3");
  if (!layout().behaviour.openingText) {
    EXPECT_EQ(instruction, nullptr);
    return;
  }
  ASSERT_NE(instruction, nullptr);
  EXPECT_EQ(instruction->text().toStdString(), layout().behaviour.openingText);
}

TEST_P(FrameTest, OpeningReseedsTheGeneratorButKeepsAScript) {
  // SetUp has already opened the window, so it must be closed before Show can run the opening
  // again with the script in place.
  drill_->Close();
  platform::ScriptRandom({0.25f, 0.5f});
  drill_->Show();
  // Both numbers are still waiting, so the opening neither used one nor threw the script away. The
  // next number drawn is then 0.25, the first of the script.
  EXPECT_EQ(platform::ScriptedRandomLeft(), 2u);
  EXPECT_EQ(platform::NextRandom(), 0.25f);
  // The script is shared by the whole program, and 0.5 is still left in it. Without this the next
  // test to draw a number would get it.
  platform::ClearRandomScript();
}

// Runs each FrameTest once for each entry of Drills(), so a drill added to that list is covered
// here without a change.
INSTANTIATE_TEST_SUITE_P(AllDrillWindows, FrameTest, ::testing::ValuesIn(Drills()),
                         test_support::DrillName);

// --- score texts ---

struct ScoreCase {
  // A function and not a reference, so the layout is fetched when the case is used.
  const FrameLayout& (*layout)();
  std::int16_t score;
  const char* text;
};

// Checks the whole text with its blanks, made of prefix, number and suffix. For 100 points in
// FractionAdditionFrame that is two blanks, "100", and "  てん ". Numbers are not padded: 6 gives "6
// /90てん ".
TEST(ScoreText, IsWrittenAsEachWindowWritesIt) {
  const ScoreCase cases[] = {
      {FractionAdditionFrame, 100, "  100  てん "},
      {FractionAdditionFrame, 0, "  0  てん "},
      {FractionSubtractionFrame, 85, "  85  てん "},
      {VerticalMultiplicationFrame, 90, "90 /90てん "},
      {VerticalMultiplicationFrame, 6, "6 /90てん "},
      {LongDivisionFrame, 75, "75てん／100てん"},
      {HorizontalMultiplyDivideFrame, 5, "5  てん "},
      {OrderOfOperationsFrame, 100, "100  てん "},
      {FractionToDecimalFrame, 0, "0てん／100てん"},
      {ElevatorAddSubtractFrame, 84, "84  てん "},
      {HundredSquareFrame, 99, "99  てん "},
      {WordProblemBoardFrame, 1, "1  てん "},
      {ElevatorMultiplyDivideFrame, 70, "70  てん "},
  };
  for (const ScoreCase& c : cases) {
    SCOPED_TRACE(std::string(c.layout().identity.name) + " " + c.text);
    FrameOnlyDrill drill(c.layout(), [] {});
    drill.Show();
    drill.pointsPerGrading = c.score;
    // Graded without a start before it: an open window is enough for GradeDrill to write the
    // score.
    drill.GradeDrill();
    EXPECT_EQ(drill.ScoreLabel()->text().toStdString(), c.text);
  }
}

TEST(ScoreText, BlanksAndSlashAreExact) {
  using test_support::CodePoints;
  // "  てん ": two ASCII blanks, てん, one ASCII blank; the slash of ／100 is full-width.
  EXPECT_EQ(CodePoints(QString::fromUtf8(ElevatorAddSubtractFrame().score.suffix)),
            "U+0020 U+0020 U+3066 U+3093 U+0020");
  EXPECT_EQ(CodePoints(QString::fromUtf8(FractionAdditionFrame().score.prefix)), "U+0020 U+0020");
  EXPECT_EQ(CodePoints(QString::fromUtf8(LongDivisionFrame().score.suffix)),
            "U+3066 U+3093 U+FF0F U+0031 U+0030 U+0030 U+3066 U+3093");
  // The slash here is the ASCII one, unlike the full-width slash in LongDivisionFrame's suffix.
  EXPECT_EQ(CodePoints(QString::fromUtf8(VerticalMultiplicationFrame().score.suffix)),
            "U+0020 U+002F U+0039 U+0030 U+3066 U+3093 U+0020");
}

// --- opening texts ---

TEST(OpeningText, CodePointsAreExact) {
  using test_support::CodePoints;
  // Built from its code point because an ideographic blank is hard to tell from ordinary blanks in
  // the source.
  const QString ideographic(QChar(0x3000));
  const QString tail = QString::fromUtf8("レベル") + ideographic +
                       QString::fromUtf8("を えらんで") + ideographic +
                       QString::fromUtf8("   つぎに かいし をおしてね");
  // The run of 18 blanks is given as a number, since it can't be counted by eye. Both sides are
  // turned into code points so that a failure shows which character differs, even where the two
  // texts look alike.
  EXPECT_EQ(CodePoints(QString::fromUtf8(kOpeningChooseMultiplyDivide)),
            CodePoints(QString::fromUtf8("はじめに かけ算か、わり算、か えらんでください。") +
                       QString(18, QChar(' ')) + tail));
  EXPECT_EQ(CodePoints(QString::fromUtf8(kOpeningChooseAddSubtract)),
            CodePoints(QString::fromUtf8("はじめに たしざんか、ひきざん、か えらんでください。") +
                       QString(18, QChar(' ')) + tail));
  // The closing exclamation mark is the full-width one and is given by its code point, as it is
  // easily taken for the ASCII mark.
  EXPECT_EQ(CodePoints(QString::fromUtf8(kOpeningPressStart)),
            CodePoints(QString::fromUtf8(" スタート をおしてね ") + QChar(0xFF01)));
}

TEST(OpeningText, WindowsShowTheirText) {
  struct Case {
    DrillKind kind;
    const char* text;
  };
  const Case cases[] = {
      {DrillKind::HorizontalMultiplyDivide, kOpeningChooseMultiplyDivide},
      {DrillKind::OrderOfOperations, kOpeningChooseAddSubtract},
      {DrillKind::HundredSquare, kOpeningChooseAddSubtract},
      {DrillKind::WordProblemBoard, kOpeningPressStart},
  };
  for (const Case& c : cases) {
    // Makes the drill's own window and not a FrameOnlyDrill, so this also proves that the real
    // sheet has a Label3 and that the opening fills it.
    std::unique_ptr<DrillWindow> drill = EntryOf(c.kind).make([] {});
    SCOPED_TRACE(drill->Layout().identity.name);
    drill->Show();
    const QLabel* instruction = Find<QLabel>(*drill, "Label3");
    ASSERT_NE(instruction, nullptr);
    EXPECT_EQ(instruction->text().toStdString(), c.text);
  }
}

// --- places and looks, in the real windows ---

struct Pt {
  // A place without a size, for controls whose size is either given once in the test or not
  // checked.
  int left, top;
};

// One line a window, as the frame's places are designed (twips).
struct FramePlaces {
  DrillKind drill;
  const char* name;  // the window's designed name
  Pt start, grade, close, print;
  // Empty where the window has no such group or frame. The test then expects the control to be
  // missing, so an empty value is a check and not a gap.
  std::optional<Pt> levelGroup;
  // Carries its own size because that differs between windows, with heights of 1095, 1455 and
  // 2055, while the level group measures 1215 by 1335 wherever there is one.
  std::optional<Twips> optionGroup;
  Pt clockCaption, seconds;
  std::optional<Twips> clockFrame;
  const char* scoreName;
  Twips score;
  const char* pictureName;
  Pt picture;
};

// Written out by hand and independent of the frame data, so that a slip in that data can't confirm
// itself. The rows are found by kind, and FramePlacesTest fails for a listed drill that has none,
// so a new drill needs a row here.
const std::vector<FramePlaces>& Places() {
  static const std::vector<FramePlaces> places = {
      {DrillKind::FractionAddition,
       "Form2",
       {8040, 120},
       {6120, 2400},
       {8040, 1440},
       {8040, 2040},
       Pt{7440, 4560},
       Twips{7440, 2760, 1215, 1455},
       {7560, 6360},
       {7440, 6600},
       Twips{7320, 6240, 1335, 735},
       "Label17",
       {6120, 3000, 1215, 375},
       "Image2(1)",
       {6120, 1080}},
      {DrillKind::FractionSubtraction,
       "Form3",
       {8040, 120},
       {6120, 2400},
       {8040, 1440},
       {8040, 2040},
       Pt{7440, 4560},
       Twips{7440, 2760, 1215, 1455},
       {7560, 6360},
       {7440, 6600},
       Twips{7320, 6240, 1335, 735},
       "Label17",
       {6120, 3000, 1215, 375},
       "Image2(1)",
       {6120, 1080}},
      {DrillKind::VerticalMultiplication,
       "Form4",
       {8040, 360},
       {8040, 840},
       {8040, 1320},
       {8040, 1800},
       Pt{7680, 3000},
       std::nullopt,
       {5640, 1800},
       {6360, 1800},
       Twips{5520, 1680, 1575, 495},
       "Label17",
       {5520, 1200, 1455, 375},
       "Image2(1)",
       {4080, 1200}},
      {DrillKind::LongDivision,
       "Form5",
       {7560, 480},
       {7560, 960},
       {7560, 1440},
       {7560, 4920},
       Pt{7560, 2520},
       std::nullopt,
       {7800, 3960},
       {7800, 4200},
       Twips{7680, 3960, 975, 615},
       "Label17",
       {6120, 1200, 1095, 375},
       "Image2",
       {4680, 960}},
      {DrillKind::HorizontalMultiplyDivide,
       "Form6",
       {7680, 720},
       {3480, 7320},
       {7680, 1680},
       {7680, 6240},
       Pt{7680, 4680},
       Twips{7680, 3000, 1215, 1455},
       {6720, 7440},
       {7800, 7440},
       Twips{6600, 7320, 2175, 735},
       "Label9",
       {4440, 7320, 1095, 495},
       "Image2",
       {5160, 1200}},
      {DrillKind::OrderOfOperations,
       "Form7",
       {7680, 720},
       {3480, 6960},
       {7680, 1680},
       {7680, 5880},
       Pt{7680, 4320},
       std::nullopt,
       {6720, 7080},
       {7800, 7080},
       Twips{6600, 6960, 2175, 735},
       "Label9",
       {4440, 6960, 1455, 495},
       "Image2",
       {6240, 1080}},
      {DrillKind::FractionToDecimal,
       "Form8",
       {7680, 240},
       {7680, 720},
       {7680, 1200},
       {7680, 1680},
       Pt{7560, 4320},
       std::nullopt,
       {7320, 3120},
       {7320, 3360},
       std::nullopt,
       "Label17",
       {7320, 2520, 1215, 495},
       "Image2(1)",
       {6240, 1200}},
      {DrillKind::ElevatorAddSubtract,
       "Form9",
       {7200, 720},
       {7200, 1200},
       {7200, 1680},
       {7200, 5760},
       Pt{6840, 4320},
       Twips{6840, 2160, 1215, 1095},
       {5640, 1320},
       {6360, 1320},
       Twips{5520, 1200, 1575, 495},
       "Label17",
       {5520, 720, 1095, 375},
       "Image2",
       {4080, 720}},
      {DrillKind::HundredSquare,
       "Form10",
       {7680, 720},
       {3480, 6960},
       {7680, 1680},
       {7680, 5880},
       Pt{7680, 4320},
       Twips{7680, 2160, 1215, 2055},
       {6720, 7080},
       {7800, 7080},
       Twips{6600, 6960, 2175, 735},
       "Label9",
       {4440, 6960, 1095, 495},
       "Image2",
       {5880, 5640}},
      {DrillKind::WordProblemBoard,
       "Form11",
       {7680, 840},
       {3480, 6960},
       {7680, 1680},
       {7680, 5880},
       std::nullopt,
       std::nullopt,
       {6720, 7080},
       {7800, 7080},
       Twips{6600, 6960, 2175, 735},
       "Label9",
       {4440, 6960, 1215, 495},
       "Image2",
       {5880, 5400}},
      {DrillKind::ElevatorMultiplyDivide,
       "Form12",
       {7200, 720},
       {7200, 1200},
       {7200, 1680},
       {7200, 5760},
       Pt{6840, 4320},
       Twips{6840, 2160, 1215, 1095},
       {5640, 1320},
       {6360, 1320},
       Twips{5520, 1200, 1575, 495},
       "Label17",
       {5520, 720, 1095, 375},
       "Image2",
       {4080, 720}},
  };
  return places;
}

// The control stands at its twips place (the one place check of tests/support); a size of 0, a
// control that sizes itself to its caption, is not checked.
void ExpectAt(const DrillWindow& drill, const char* name, Twips at) {
  const QWidget* control = Find(drill, name);
  // Both sizes must be given for the full check. A 0 in either one leaves just the position,
  // compared within the tolerance.
  if (at.width > 0 && at.height > 0) {
    test_support::ExpectPlace(control, at, QString::fromUtf8(name));
    return;
  }
  // Leaves this function and not the calling test, which goes on to its next control.
  ASSERT_NE(control, nullptr) << name;
  const Twips is = platform::PlaceOf(control);
  EXPECT_NEAR(is.left, at.left, test_support::kPlaceTolerance) << name << " left";
  EXPECT_NEAR(is.top, at.top, test_support::kPlaceTolerance) << name << " top";
}

class FramePlacesTest : public ::testing::TestWithParam<DrillEntry> {};

// Checks the real windows, with the controls looked up by their designed names.
TEST_P(FramePlacesTest, FrameControlsStandAtTheirPlaces) {
  const DrillKind kind = GetParam().kind;
  const auto places = std::find_if(Places().begin(), Places().end(),
                                   [kind](const FramePlaces& p) { return p.drill == kind; });
  // Must come before the iterator is dereferenced; a fatal failure ends the test here.
  ASSERT_NE(places, Places().end()) << "no places for this drill";
  const FramePlaces& p = *places;
  std::unique_ptr<DrillWindow> drill = GetParam().make([] {});
  drill->Show();
  ASSERT_EQ(drill->Widget()->objectName().toStdString(), p.name);
  // The four buttons of a window share one size, and it is the width alone that is larger in
  // FractionToDecimal.
  const int buttonWidth = kind == DrillKind::FractionToDecimal ? 975 : 855;
  ExpectAt(*drill, "Command1", {p.start.left, p.start.top, buttonWidth, 375});
  ExpectAt(*drill, "Command3", {p.grade.left, p.grade.top, buttonWidth, 375});
  ExpectAt(*drill, "Command2", {p.close.left, p.close.top, buttonWidth, 375});
  ExpectAt(*drill, "Command5", {p.print.left, p.print.top, buttonWidth, 375});
  if (p.levelGroup) {
    ExpectAt(*drill, "Frame2", {p.levelGroup->left, p.levelGroup->top, 1215, 1335});
    // Places inside a group are relative to the group, so these numbers are the same in each
    // window wherever Frame2 stands.
    ExpectAt(*drill, "Option5", {120, 240, 975, 285});
    ExpectAt(*drill, "Option7", {120, 960, 975, 255});
  } else {
    EXPECT_EQ(drill->LevelGroup(), nullptr);
    EXPECT_EQ(Find(*drill, "Option5"), nullptr);
  }
  if (p.optionGroup) {
    ExpectAt(*drill, "Frame1", *p.optionGroup);
    // ElevatorMultiplyDivide has the option group at its place but keeps it hidden. It must exist
    // all the same, so its place is checked like the others.
    EXPECT_EQ(drill->OptionGroup()->isVisible(), kind != DrillKind::ElevatorMultiplyDivide);
  } else {
    EXPECT_EQ(drill->OptionGroup(), nullptr);
  }
  // The clock's caption and seconds size themselves to their text, so the zeros ask for a check of
  // the position alone.
  ExpectAt(*drill, "Label5", {p.clockCaption.left, p.clockCaption.top, 0, 0});
  ExpectAt(*drill, "Label4", {p.seconds.left, p.seconds.top, 0, 0});
  if (p.clockFrame) {
    ExpectAt(*drill, "Shape1", *p.clockFrame);
  } else {
    EXPECT_EQ(Find(*drill, "Shape1"), nullptr);
  }
  ExpectAt(*drill, p.scoreName, p.score);
  // The name differs between windows, Label17 or Label9, so this makes sure that the control found
  // by name is also the one that ScoreLabel() hands out.
  EXPECT_EQ(drill->ScoreLabel()->objectName().toStdString(), p.scoreName);
  ExpectAt(*drill, p.pictureName, {p.picture.left, p.picture.top, 1200, 1200});
}

INSTANTIATE_TEST_SUITE_P(AllDrillWindows, FramePlacesTest, ::testing::ValuesIn(Drills()),
                         test_support::DrillName);

// The one control of that name in the window: a sheet control of the same name would hide it.
template <typename T>
T* OnlyOne(const DrillWindow& drill, const char* name) {
  const QList<T*> found = drill.Widget()->findChildren<T*>(QString::fromUtf8(name));
  // A wrong count is reported without stopping, and the first match is still returned so that the
  // caller's checks can go on. Null means that there was none.
  EXPECT_EQ(found.size(), 1) << name;
  return found.isEmpty() ? nullptr : found.front();
}

// The designed places of a sample of the sheet headers, written out: the month box, the name
// caption, the name box and the rules.
struct HeaderPlaces {
  DrillKind drill;
  const char* month;
  Twips monthAt;
  const char* nameCaption;
  Twips nameCaptionAt;
  const char* nameBox;
  Twips nameBoxAt;
  std::vector<std::pair<const char*, int>> lines;  // name, y
  // The right end shared by all the rules of a row, in twips; they all begin at 120.
  int linesEnd;
};

// Covers six of the windows. For the others the header is compared with their layout alone, and a
// missing row is not a failure.
const std::vector<HeaderPlaces>& DesignedHeaders() {
  static const std::vector<HeaderPlaces> headers = {
      {DrillKind::FractionAddition,
       "Text11(0)",
       {840, 600, 495, 375},
       "Label8(9)",
       {4080, 600, 855, 375},
       "Text11(2)",
       {5040, 600, 2055, 375},
       {{"Line1(12)", 480}, {"Line1(13)", 1080}},
       7320},
      {DrillKind::VerticalMultiplication,
       "Text11(0)",
       {840, 600, 495, 375},
       "Label8",
       {4080, 600, 855, 375},
       "Text11(2)",
       {5040, 600, 2055, 375},
       {{"Line1(2)", 480}, {"Line1(3)", 1080}},
       7320},
      {DrillKind::LongDivision,
       "Text11(6)",
       {840, 600, 495, 360},
       "Label7(3)",
       {4080, 600, 615, 255},
       "Text11(5)",
       {4800, 600, 2055, 375},
       {{"Line1(1)", 480}, {"Line1(2)", 1080}},
       7320},
      {DrillKind::OrderOfOperations,
       "Text11(0)",
       {840, 600, 495, 375},
       "Label8",
       {4080, 600, 855, 375},
       "Text11(2)",
       {5040, 600, 2055, 375},
       {{"Line1(1)", 480}, {"Line1(0)", 1080}},
       7320},
      {DrillKind::FractionToDecimal,
       "Text11(0)",
       {600, 600, 495, 375},
       "Label8(13)",
       {3840, 600, 855, 375},
       "Text11(2)",
       {4800, 600, 2055, 375},
       {{"Line1(12)", 480}, {"Line1(13)", 1080}},
       7080},
      {DrillKind::ElevatorMultiplyDivide,
       "Text11(0)",
       {3360, 120, 495, 375},
       "Label8",
       {5400, 120, 735, 375},
       "Text11(2)",
       {6120, 120, 1695, 375},
       {{"Line1(2)", 600}},
       7320},
  };
  return headers;
}

// The header stands at the places written out above, whatever the frame data says.
void ExpectDesignedHeader(const DrillWindow& drill, const HeaderPlaces& c) {
  ExpectAt(drill, c.month, c.monthAt);
  ExpectAt(drill, c.nameCaption, c.nameCaptionAt);
  ExpectAt(drill, c.nameBox, c.nameBoxAt);
  EXPECT_EQ(Find<QLabel>(drill, c.nameCaption)->text(), "名前");
  // The alignment also holds a vertical part, so the mask leaves just the horizontal one to
  // compare.
  EXPECT_EQ(Find<QLineEdit>(drill, c.month)->alignment() & Qt::AlignHorizontal_Mask,
            Qt::AlignHCenter);
  EXPECT_EQ(Find<QLineEdit>(drill, c.nameBox)->alignment() & Qt::AlignHorizontal_Mask,
            Qt::AlignLeft);
  for (const auto& [name, y] : c.lines) {
    SCOPED_TRACE(name);
    const auto* line = Find<platform::Decoration>(drill, name);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->Colour(), QColor(255, 0, 0));
    // The line's widget spares 2 pixels on every side of the line.
    const QRect g = line->geometry();
    // Adding the 2 spare pixels gives back the line itself. A rule at 480 twips thus needs a
    // widget whose top is 2 pixels above that place, give or take the one pixel allowed for
    // rounding.
    EXPECT_NEAR(g.top() + 2, platform::TwipsToPixels(y), 1);
    EXPECT_NEAR(g.left() + 2, platform::TwipsToPixels(120), 1);
    EXPECT_NEAR(g.right() - 2, platform::TwipsToPixels(c.linesEnd), 1);
  }
}

// Each real window draws its frame's header: the month, day and name boxes, their captions and
// the red rules, at the places, in the faces and with the texts of its layout; where the places
// are written out above, at those too.
TEST(SheetHeader, StandsWhereEachWindowHasIt) {
  for (const DrillEntry& entry : Drills()) {
    std::unique_ptr<DrillWindow> drill = entry.make([] {});
    drill->Show();
    SCOPED_TRACE(entry.name);
    const SheetHeaderLayout& header = drill->Layout().header;

    const auto designed =
        std::find_if(DesignedHeaders().begin(), DesignedHeaders().end(),
                     [&entry](const HeaderPlaces& c) { return c.drill == entry.kind; });
    // The written places come first and are checked apart from the layout. The checks after them
    // compare window and layout, which alone would not notice a layout that is wrong.
    if (designed != DesignedHeaders().end()) ExpectDesignedHeader(*drill, *designed);

    // Month and day centre their text, the name aligns left.
    ASSERT_EQ(header.boxes.size(), 3u);
    // The order in the layout is fixed: 0 is the month, 1 the day and 2 the name. HeaderBox() uses
    // the same indices.
    EXPECT_TRUE(header.boxes[0].centred);
    EXPECT_TRUE(header.boxes[1].centred);
    EXPECT_FALSE(header.boxes[2].centred);
    for (std::size_t i = 0; i < header.boxes.size(); ++i) {
      const HeaderTextBox& b = header.boxes[i];
      SCOPED_TRACE(b.name);
      const auto* box = OnlyOne<QLineEdit>(*drill, b.name);
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box, drill->HeaderBox(static_cast<int>(i)));
      ExpectAt(*drill, b.name, b.at);
      EXPECT_EQ(box->alignment() & Qt::AlignHorizontal_Mask,
                b.centred ? Qt::AlignHCenter : Qt::AlignLeft);
      // QFontInfo gives the family really in use and not just the one asked for, so a font missing
      // on the machine fails here instead of being replaced unnoticed.
      EXPECT_EQ(QFontInfo(box->font()).family(), platform::FamilyName(b.font.typeface));
      EXPECT_DOUBLE_EQ(box->font().pointSizeF(), b.font.points);
      EXPECT_EQ(box->font().bold(), b.font.bold);
    }

    const std::vector<std::string> captions = {"月", "日", "名前"};
    ASSERT_EQ(header.captions.size(), captions.size());
    for (std::size_t i = 0; i < captions.size(); ++i) {
      const HeaderCaption& c = header.captions[i];
      SCOPED_TRACE(c.name);
      // The layout's text and the label's text are both compared with the written caption, which
      // shows whether the data or the drawing is at fault.
      EXPECT_EQ(c.caption, captions[i]);
      const auto* label = OnlyOne<QLabel>(*drill, c.name);
      ASSERT_NE(label, nullptr);
      ExpectAt(*drill, c.name, c.at);
      EXPECT_EQ(label->text().toStdString(), captions[i]);
      EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }

    // Without this an empty list would pass, as the loop would have nothing to check.
    ASSERT_FALSE(header.lines.empty());
    for (const HeaderLine& l : header.lines) {
      SCOPED_TRACE(l.name);
      const auto* line = OnlyOne<platform::Decoration>(*drill, l.name);
      ASSERT_NE(line, nullptr);
      EXPECT_EQ(line->Colour(), QColor(255, 0, 0));
      // Every rule starts at the sheet's left margin; the line's widget spares 2 pixels on every
      // side of the line.
      EXPECT_EQ(l.x1, 120);
      const QRect g = line->geometry();
      EXPECT_NEAR(g.top() + 2, platform::TwipsToPixels(l.y), 1);
      EXPECT_NEAR(g.left() + 2, platform::TwipsToPixels(l.x1), 1);
      EXPECT_NEAR(g.right() - 2, platform::TwipsToPixels(l.x2), 1);
    }
  }
}

// --- looks ---

TEST(FrameLooks, ButtonsGroupsClockAndScoreLabel) {
  // Builds a bare frame on each layout, since these looks belong to the frame and not to a drill's
  // sheet.
  for (const DrillEntry& entry : Drills()) {
    const FrameLayout* layout = &entry.frame();
    SCOPED_TRACE(layout->identity.name);
    FrameOnlyDrill drill(*layout, [] {});
    drill.Show();
    using K = DrillKind;
    // Tells whether the current window is one of the kinds given. The looks are grouped by kind
    // here so that they don't simply repeat the layout.
    const auto among = [&entry](std::initializer_list<DrillKind> kinds) {
      return std::find(kinds.begin(), kinds.end(), entry.kind) != kinds.end();
    };
    const bool fractionsOrDivision =
        among({K::FractionAddition, K::FractionSubtraction, K::LongDivision});

    for (QPushButton* button :
         {drill.StartButton(), drill.CloseButton(), drill.GradeButton(), drill.PrintButton()}) {
      EXPECT_EQ(platform::FaceColour(button), QColor(192, 192, 255));
      EXPECT_EQ(QFontInfo(button->font()).family(), "IPAPMincho");
      EXPECT_TRUE(button->font().bold());
      EXPECT_DOUBLE_EQ(button->font().pointSizeF(),
                       entry.kind == K::FractionToDecimal ? 9.75 : 9.0);
    }
    EXPECT_EQ(drill.StartButton()->text(), "スタート");
    EXPECT_EQ(drill.GradeButton()->text(), "さいてん");

    // Windows without the group skip these checks; that it is missing where it should be is the
    // matter of FramePlacesTest.
    if (QGroupBox* levels = drill.LevelGroup()) {
      EXPECT_EQ(levels->title(), "レベル");
      EXPECT_EQ(platform::FaceColour(levels), QColor(192, 192, 255));
      EXPECT_EQ(drill.LevelOption(0)->text(), "ﾚﾍﾞﾙ１");
      EXPECT_EQ(drill.LevelOption(2)->text(), "ﾚﾍﾞﾙ３");
      EXPECT_EQ(platform::FaceColour(drill.LevelOption(1)), QColor(255, 255, 255));
      // The caption's colour is checked for this group and the next one; the remaining windows
      // have no expectation for it here.
      if (fractionsOrDivision) {
        EXPECT_EQ(platform::TextColour(levels), QColor(0, 0, 255));
      }
      if (among({K::HorizontalMultiplyDivide, K::OrderOfOperations, K::HundredSquare})) {
        EXPECT_EQ(platform::TextColour(levels), QColor(0, 0, 192));
      }
      if (among({K::ElevatorAddSubtract, K::ElevatorMultiplyDivide})) {
        EXPECT_FALSE(drill.LevelOption(0)->font().bold());
      }
      if (among({K::VerticalMultiplication, K::FractionToDecimal})) {
        EXPECT_TRUE(drill.LevelOption(0)->font().bold());
      }
    }
    if (QGroupBox* options = drill.OptionGroup()) {
      EXPECT_EQ(options->title(), "えらんでね");
      EXPECT_EQ(platform::TextColour(options), QColor(0, 0, 192));
      EXPECT_EQ(drill.GroupOption(0)->text().toStdString(),
                layout->optionGroup->options.front().caption);
    }

    // These four windows share the wide clock frame, the white clock caption, the larger seconds
    // and the lilac score label.
    const bool large = among(
        {K::HorizontalMultiplyDivide, K::OrderOfOperations, K::HundredSquare, K::WordProblemBoard});
    EXPECT_EQ(drill.ClockCaptionLabel()->text(), "タイム");
    EXPECT_EQ(platform::FaceColour(drill.ClockCaptionLabel()),
              large ? QColor(255, 255, 255) : QColor(255, 128, 128));
    // Three sizes: 14.25 in the large group, 9.75 in the fraction addition, fraction subtraction
    // and long division windows, and 12 in the rest, such as VerticalMultiplication.
    EXPECT_DOUBLE_EQ(drill.SecondsLabel()->font().pointSizeF(),
                     large ? 14.25 : (fractionsOrDivision ? 9.75 : 12));
    EXPECT_TRUE(drill.SecondsLabel()->AutoSize());
    EXPECT_EQ(drill.SecondsLabel()->frameShape(), QFrame::Box);

    const bool lilac = layout->score.look == ScoreLook::LilacBordered;
    // Ties the look named in the layout to the group written out above, so that the colour and
    // border checks below don't rest on the layout's word alone.
    EXPECT_EQ(lilac, large);
    EXPECT_EQ(platform::FaceColour(drill.ScoreLabel()),
              lilac ? QColor(255, 192, 255) : QColor(255, 128, 128));
    EXPECT_EQ(drill.ScoreLabel()->frameShape(), lilac ? QFrame::Box : QFrame::NoFrame);
    const bool centred =
        among({K::VerticalMultiplication, K::ElevatorAddSubtract, K::ElevatorMultiplyDivide});
    EXPECT_EQ(drill.ScoreLabel()->alignment() & Qt::AlignHorizontal_Mask,
              centred ? Qt::AlignHCenter : Qt::AlignLeft);
  }
}

}  // namespace
}  // namespace drills
