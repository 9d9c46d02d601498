#pragma once
// The one place check of the window tests: a control stands at its designed twips rectangle.
// Twips are turned into whole pixels, so a place read back may differ from the designed one by
// up to half a pixel; that is the one tolerance every layout test uses.

#include <gtest/gtest.h>

#include <QString>
#include <QWidget>
#include <cstdlib>
#include <vector>

#include "platform/controls.h"
#include "platform/geometry.h"

namespace test_support {

// Half a pixel at 96 dpi (15 twips a pixel), rounded down.
inline constexpr int kPlaceTolerance = 7;

// A control by its designed name ("Text1(3)" is Place{"Text1", 3, ...}; index -1: no index).
struct Place {
  const char* name;
  int index;
  platform::Twips at;
};

inline QString DesignedName(const char* name, int index) {
  return index < 0 ? QString::fromUtf8(name) : platform::ArrayName(name, index);
}

// Checks that the control stands at `at`, within the tolerance, and says which control and
// which edge is off.
inline void ExpectPlace(const QWidget* control, const platform::Twips& at, const QString& name) {
  ASSERT_NE(control, nullptr) << name.toStdString();
  const platform::Twips is = platform::PlaceOf(control);
  EXPECT_LE(std::abs(is.left - at.left), kPlaceTolerance) << name.toStdString() << " left";
  EXPECT_LE(std::abs(is.top - at.top), kPlaceTolerance) << name.toStdString() << " top";
  EXPECT_LE(std::abs(is.width - at.width), kPlaceTolerance) << name.toStdString() << " width";
  EXPECT_LE(std::abs(is.height - at.height), kPlaceTolerance) << name.toStdString() << " height";
}

// Checks every control of a table, found by name under `window`.
inline void ExpectPlaces(const QWidget* window, const std::vector<Place>& places) {
  ASSERT_NE(window, nullptr);
  for (const Place& p : places) {
    const QString name = DesignedName(p.name, p.index);
    ExpectPlace(window->findChild<QWidget*>(name), p.at, name);
  }
}

}  // namespace test_support
