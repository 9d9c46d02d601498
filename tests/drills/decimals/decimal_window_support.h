#pragma once
// Helpers of the decimal drills' window tests: how a control looks, read from the control and
// from its painted pixels.

#include <gtest/gtest.h>

#include <QColor>
#include <QFont>
#include <QFontInfo>
#include <QFrame>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>
#include <QWidget>

#include "platform/controls.h"
#include "platform/look.h"

namespace decimal_window_test {

// The colour a control paints most of its pixels in: its face.
inline QColor PaintedFace(QWidget* control) {
  const QImage image = control->grab().toImage();
  QHash<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
  QRgb most = 0;
  int mostCount = -1;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    if (it.value() > mostCount) {
      most = it.key();
      mostCount = it.value();
    }
  }
  return QColor::fromRgb(most);
}

// Whether any pixel of the control is painted in exactly this colour (a red text, say).
inline bool Paints(QWidget* control, const QColor& colour) {
  const QImage image = control->grab().toImage();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == colour) return true;
  return false;
}

inline Qt::Alignment Horizontal(QWidget* control) {
  Qt::Alignment align;
  if (auto* label = qobject_cast<QLabel*>(control)) align = label->alignment();
  if (auto* line = qobject_cast<QLineEdit*>(control)) align = line->alignment();
  if (auto* multi = qobject_cast<QPlainTextEdit*>(control))
    align = multi->document()->defaultTextOption().alignment();
  return align & Qt::AlignHorizontal_Mask;
}

inline bool Bordered(QWidget* control) {
  if (auto* line = qobject_cast<QLineEdit*>(control)) return line->hasFrame();
  if (auto* frame = qobject_cast<QFrame*>(control)) return frame->frameShape() != QFrame::NoFrame;
  return false;
}

// A control as it shows: face and size of its bold font, alignment, border, painted face colour
// and text colour.
struct Appearance {
  platform::Typeface typeface;
  double points;
  Qt::Alignment align;
  bool border;
  QColor face;
  QColor text;
};

inline void ExpectAppearance(QWidget* control, const Appearance& expected) {
  ASSERT_NE(control, nullptr);
  const std::string name = control->objectName().toStdString();
  EXPECT_EQ(QFontInfo(control->font()).family(), platform::FamilyName(expected.typeface)) << name;
  EXPECT_DOUBLE_EQ(control->font().pointSizeF(), expected.points) << name;
  EXPECT_TRUE(control->font().bold()) << name;
  EXPECT_EQ(Horizontal(control), expected.align) << name;
  EXPECT_EQ(Bordered(control), expected.border) << name;
  EXPECT_EQ(PaintedFace(control), expected.face) << name;
  EXPECT_EQ(platform::TextColour(control), expected.text) << name;
}

}  // namespace decimal_window_test
