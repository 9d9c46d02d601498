#pragma once
// What the elevator windows' tests share: the look of a control, typing as a pupil.

#include <gtest/gtest.h>

#include <QColor>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QWidget>

#include "platform/controls.h"
#include "platform/look.h"

namespace elevator_test {

// A control's face, size and weight as drawn, and its horizontal alignment.
struct Appearance {
  platform::Typeface typeface;
  double points;
  bool bold;
  Qt::Alignment align;
};

inline Qt::Alignment HorizontalAlignment(const QWidget* w) {
  if (const auto* label = qobject_cast<const QLabel*>(w)) {
    return label->alignment() & Qt::AlignHorizontal_Mask;
  }
  if (const auto* box = qobject_cast<const QPlainTextEdit*>(w)) {
    return box->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask;
  }
  return {};
}

inline void ExpectAppearance(const QWidget* w, const Appearance& a) {
  ASSERT_NE(w, nullptr);
  const std::string name = w->objectName().toStdString();
  EXPECT_EQ(QFontInfo(w->font()).family(), platform::FamilyName(a.typeface)) << name;
  EXPECT_DOUBLE_EQ(w->font().pointSizeF(), a.points) << name;
  EXPECT_EQ(w->font().bold(), a.bold) << name;
  EXPECT_EQ(HorizontalAlignment(w), a.align) << name;
}

// How many pixels thick a horizontal line of this colour is where it crosses the pixel column x
// near the row y (in the window's pixels): its pixels counted within four rows of y.
inline int LineThickness(const QImage& image, int x, int y, const QColor& colour) {
  int thickness = 0;
  for (int row = y - 4; row <= y + 4; ++row)
    if (image.pixelColor(x, row) == colour) ++thickness;
  return thickness;
}

// Types a text into a box key by key, as a pupil does (ASCII digits, point and sign).
inline void TypeKeys(QWidget* box, const char* text) {
  ASSERT_NE(box, nullptr);
  QTest::keyClicks(box, QString::fromLatin1(text));
}

}  // namespace elevator_test
