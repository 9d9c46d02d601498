#pragma once
// A drill window under test, driven as a pupil drives it: open it, choose the level and the
// option, start, type into boxes, grade; controls are found by their designed names.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTest>
#include <QWidget>
#include <memory>
#include <ostream>

#include "drills/common/drill_window.h"
#include "platform/controls.h"
#include "tests/support/scripted_draws.h"

// Failure messages show texts as text.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace test_support {

// Clicks a button as the pupil does; a hidden button cannot be clicked.
inline void Click(QWidget* button) {
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->isVisible()) << button->objectName().toStdString();
  QTest::mouseClick(button, Qt::LeftButton);
}

// Drill is the window class; it is made with a menu callback that counts its calls. The window
// opens in SetUp and the generator's script is checked to be used up in TearDown.
template <typename Drill>
class DrillFixture : public ScriptedTest {
 protected:
  void SetUp() override {
    ScriptedTest::SetUp();
    drill_ = std::make_unique<Drill>([this] { ++menuShown_; });
    drill_->Show();
  }
  void TearDown() override {
    drill_.reset();
    ScriptedTest::TearDown();
  }

  Drill& drill() { return *drill_; }

  // A control of the open window by its designed name ("Text1(3)" is Control("Text1", 3)).
  QWidget* Control(const QString& name) {
    platform::WindowWidget* window = drill_->Widget();
    QWidget* w = window ? window->template findChild<QWidget*>(name) : nullptr;
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
  }
  QWidget* Control(const char* name, int index = -1) {
    return Control(index < 0 ? QString::fromUtf8(name) : platform::ArrayName(name, index));
  }

  QString Text(const char* name, int index = -1) { return platform::BoxText(Control(name, index)); }
  // Types into a box as a pupil's text (the box's whole text is replaced).
  void Type(const char* name, int index, const QString& text) {
    platform::SetBoxText(Control(name, index), text);
  }
  void Type(QWidget* box, const QString& text) { platform::SetBoxText(box, text); }

  // Level 1 to 3, by a click on its option.
  void ChooseLevel(int level) { Click(drill_->LevelOption(level - 1)); }
  // Option i of the option group (0 is the first), by a click on it.
  void ChooseOption(int i) { Click(drill_->GroupOption(i)); }

  void Start() { Click(drill_->StartButton()); }
  void Grade() { Click(drill_->GradeButton()); }
  // Closes the window with its close box and opens it again.
  void Reopen() {
    drill_->Close();
    drill_->Show();
  }

  QString ScoreText() { return platform::BoxText(drill_->ScoreLabel()); }
  int MenuShown() const { return menuShown_; }

 private:
  std::unique_ptr<Drill> drill_;
  int menuShown_ = 0;
};

}  // namespace test_support
