#pragma once
// The program's one style: Fusion, so that every control draws alike on every platform, with
// what the windows are designed to show and Fusion does not give:
// - every push button paints its palette's button colour flat over its whole face, inside a thin
//   border, its caption in the button's own font; pressed, the face darkens, the border sinks
//   and the caption moves down and right by a pixel;
// - a group's frame is an etched line round the group's face, its caption standing on the
//   frame's top line;
// - a password box shows "*" for every character;
// - dialog buttons carry no icons;
// - the application keeps the standard light palette, whatever the desktop's theme: the designed
//   colours assume the standard light system colours, and a dark theme's white text would stand
//   white on the windows' light faces.

#include <QProxyStyle>

namespace platform {

class ProgramStyle final : public QProxyStyle {
  Q_OBJECT
 public:
  ProgramStyle();

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget = nullptr) const override;
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget = nullptr) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;
  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
  int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                const QWidget* widget = nullptr,
                QStyleHintReturn* returnData = nullptr) const override;
  using QProxyStyle::polish;
  void polish(QApplication* application) override;
};

// Makes ProgramStyle the application's style, and with it the standard light palette; call it
// before or after the QApplication is made, and before any window is built.
void InstallProgramStyle();

}  // namespace platform
