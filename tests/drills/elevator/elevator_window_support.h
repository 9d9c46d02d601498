#pragma once
// What the elevator windows' tests share: the look of a control, typing as a pupil.

#include <gtest/gtest.h>

#include <QFontInfo>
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

// Types a text into a box key by key, as a pupil does (ASCII digits, point and sign).
inline void TypeKeys(QWidget* box, const char* text) {
  ASSERT_NE(box, nullptr);
  QTest::keyClicks(box, QString::fromLatin1(text));
}

}  // namespace elevator_test
