#include "platform/style.h"

#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOptionButton>

namespace platform {
namespace {

// A pressed button's face: a shade darker than its own colour.
QColor PressedFace(const QColor& face) { return face.darker(125); }

// A push button's face and border: flat in the button colour, a one-pixel border in the
// palette's shadow colour (two pixels round the default button); pressed, a darker face and a
// dark line inside the border's top and left edges, so that the face looks pushed in.
void PaintButtonFace(const QStyleOptionButton& button, QPainter* painter) {
  const bool pressed = button.state & (QStyle::State_Sunken | QStyle::State_On);
  const QColor face = button.palette.color(QPalette::Button);
  const QColor border = button.palette.color(QPalette::Shadow);
  QRect r = button.rect;
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, false);
  painter->fillRect(r, pressed ? PressedFace(face) : face);
  painter->setPen(border);
  painter->setBrush(Qt::NoBrush);
  painter->drawRect(r.adjusted(0, 0, -1, -1));
  if (button.features & QStyleOptionButton::DefaultButton) {
    r.adjust(1, 1, -1, -1);
    painter->drawRect(r.adjusted(0, 0, -1, -1));
  }
  if (pressed) {
    const QRect inner = r.adjusted(1, 1, -2, -2);
    painter->setPen(button.palette.color(QPalette::Dark));
    painter->drawLine(inner.topLeft(), inner.topRight());
    painter->drawLine(inner.topLeft(), inner.bottomLeft());
  }
  painter->restore();
}

// A group's frame: an etched line, dark with a light line inside it, over the group's own face.
void PaintGroupFrame(const QStyleOption& frame, QPainter* painter) {
  const QRect r = frame.rect;
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, false);
  painter->setBrush(Qt::NoBrush);
  painter->setPen(frame.palette.color(QPalette::Dark));
  painter->drawRect(r.adjusted(0, 0, -2, -2));
  painter->setPen(frame.palette.color(QPalette::Light));
  painter->drawRect(r.adjusted(1, 1, -1, -1));
  painter->restore();
}

}  // namespace

ProgramStyle::ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
  if (element == PE_FrameGroupBox && option) {
    PaintGroupFrame(*option, painter);
    return;
  }
  QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ProgramStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
  if (element == CE_PushButtonBevel) {
    if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
      PaintButtonFace(*button, painter);
      return;
    }
  }
  QProxyStyle::drawControl(element, option, painter, widget);
}

int ProgramStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                              const QWidget* widget) const {
  switch (metric) {
    case PM_ButtonShiftHorizontal:
    case PM_ButtonShiftVertical:
      return 1;
    default:
      return QProxyStyle::pixelMetric(metric, option, widget);
  }
}

int ProgramStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const {
  switch (hint) {
    case SH_LineEdit_PasswordCharacter:
      return '*';
    case SH_DialogButtonBox_ButtonsHaveIcons:
      return 0;
    default:
      return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
}

void InstallProgramStyle() { QApplication::setStyle(new ProgramStyle); }

}  // namespace platform
