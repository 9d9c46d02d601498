#pragma once
// Helpers of the fraction drill tests: scripted draws, controls by name, typing and clicking.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTest>
#include <QWidget>
#include <ostream>
#include <vector>

#include "drills/common/drill_window.h"
#include "platform/controls.h"
#include "platform/random.h"

// Failure messages show texts as text.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace fraction_test {

// The generator value that makes DrawWhole(n, k) give v.
inline float Draw(int v, int n, int k) { return static_cast<float>((v - k + 0.5) / n); }

// A control of an open window, by its designer name ("Text1(3)" for Control("Text1", 3)).
inline QWidget* Control(drills::DrillWindow& window, const QString& name) {
  QWidget* w = window.Widget() ? window.Widget()->findChild<QWidget*>(name) : nullptr;
  EXPECT_NE(w, nullptr) << name.toStdString();
  return w;
}
inline QWidget* Control(drills::DrillWindow& window, const char* name, int index) {
  return Control(window, platform::ArrayName(name, index));
}

// A control of the sheet and the twips rectangle where it must stand.
struct PlaceCase {
  const char* name;
  int index;
  platform::Twips at;
};

template <std::size_t N>
void ExpectPlaces(drills::DrillWindow& window, const PlaceCase (&cases)[N]) {
  for (const PlaceCase& c : cases) {
    const platform::Twips at = platform::PlaceOf(Control(window, c.name, c.index));
    EXPECT_EQ(at.left, c.at.left) << c.name << c.index;
    EXPECT_EQ(at.top, c.at.top) << c.name << c.index;
    EXPECT_EQ(at.width, c.at.width) << c.name << c.index;
    EXPECT_EQ(at.height, c.at.height) << c.name << c.index;
  }
}

inline QString Text(drills::DrillWindow& window, const char* name, int index) {
  return platform::BoxText(Control(window, name, index));
}

inline void Type(drills::DrillWindow& window, const char* name, int index, const QString& text) {
  platform::SetBoxText(Control(window, name, index), text);
}

// Clicks a button as the pupil does; a hidden button cannot be clicked.
inline void Click(QWidget* button) {
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->isVisible()) << button->objectName().toStdString();
  QTest::mouseClick(button, Qt::LeftButton);
}

// Selects an option button by clicking it.
inline void Choose(drills::DrillWindow& window, const char* option) {
  Click(Control(window, QString::fromUtf8(option)));
}

// The score label's text after grading.
inline QString ScoreText(drills::DrillWindow& window) {
  return platform::BoxText(window.ScoreLabel());
}

// Every test starts from an empty script and leaves none behind.
class ScriptedTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::ClearRandomScript(); }
  void TearDown() override {
    EXPECT_EQ(platform::ScriptedRandomLeft(), 0u) << "a sheet drew fewer values than scripted";
    platform::ClearRandomScript();
  }
};

}  // namespace fraction_test
