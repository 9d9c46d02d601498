#include "platform/style.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <algorithm>

namespace platform {
namespace {

// A pressed button's face: a shade darker than its own colour.
QColor PressedFace(const QColor& face) { return face.darker(125); }

// A push button's face and border: flat in the button colour, a one-pixel border in the
// palette's shadow colour (two pixels round the default button); pressed, a darker face and a
// dark line inside the border's top and left edges, so that the face looks pushed in. Fusion's
// own focus frame belongs to the bevel it replaces, so the focus is drawn here too.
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
  // The keyboard's focus, once the keyboard has moved it: a dotted line inside the face.
  if ((button.state & QStyle::State_HasFocus) &&
      (button.state & QStyle::State_KeyboardFocusChange)) {
    painter->setPen(QPen(button.palette.color(QPalette::ButtonText), 1, Qt::DotLine));
    painter->drawRect(button.rect.adjusted(3, 3, -4, -4));
  }
  painter->restore();
}

// The left edge of a group's caption, which stands on the frame's top line.
constexpr int kGroupCaptionIndent = 6;

// A group's frame: an etched line, dark with a light line inside it, round the group's own
// face; the top line runs through the middle of the caption and breaks for it.
void PaintGroupFrame(const QStyleOptionGroupBox& box, QRect frame, QRect caption,
                     QPainter* painter) {
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, false);
  if (!caption.isEmpty()) painter->setClipRegion(QRegion(box.rect) - caption.adjusted(-2, 0, 2, 0));
  painter->setBrush(Qt::NoBrush);
  painter->setPen(box.palette.color(QPalette::Dark));
  painter->drawRect(frame.adjusted(0, 0, -2, -2));
  painter->setPen(box.palette.color(QPalette::Light));
  painter->drawRect(frame.adjusted(1, 1, -1, -1));
  painter->restore();
}

// The given palette with every colour of every group set, so that no colour of a desktop's
// theme shows through it.
QPalette EveryColourSet(const QPalette& standard) {
  QPalette palette;
  for (int group = 0; group < QPalette::NColorGroups; ++group) {
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
      const auto g = static_cast<QPalette::ColorGroup>(group);
      const auto r = static_cast<QPalette::ColorRole>(role);
      palette.setBrush(g, r, standard.brush(g, r));
    }
  }
  return palette;
}

}  // namespace

ProgramStyle::ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const {
  const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
  if (control == CC_GroupBox && box && !(box->subControls & SC_GroupBoxCheckBox)) {
    const QRect caption =
        box->text.isEmpty() ? QRect() : subControlRect(control, box, SC_GroupBoxLabel, widget);
    if (box->subControls & SC_GroupBoxFrame) {
      PaintGroupFrame(*box, subControlRect(control, box, SC_GroupBoxFrame, widget), caption,
                      painter);
    }
    if ((box->subControls & SC_GroupBoxLabel) && !caption.isEmpty()) {
      drawItemText(painter, caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                   box->palette, box->state & State_Enabled, box->text, QPalette::WindowText);
    }
    return;
  }
  QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QRect ProgramStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                   SubControl part, const QWidget* widget) const {
  const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
  if (control == CC_GroupBox && box && !(box->subControls & SC_GroupBoxCheckBox)) {
    const QRect r = box->rect;
    const int captionHeight = box->text.isEmpty() ? 0 : box->fontMetrics.height();
    switch (part) {
      case SC_GroupBoxLabel:
        return QRect(r.left() + kGroupCaptionIndent, r.top(),
                     box->fontMetrics.horizontalAdvance(box->text) + 1, captionHeight);
      case SC_GroupBoxFrame:
        return r.adjusted(0, captionHeight / 2, 0, 0);
      case SC_GroupBoxContents:
        return r.adjusted(2, std::max(captionHeight, 2), -2, -2);
      default:
        break;
    }
  }
  return QProxyStyle::subControlRect(control, option, part, widget);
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

void ProgramStyle::polish(QApplication* application) {
  QProxyStyle::polish(application);
  QApplication::setPalette(EveryColourSet(standardPalette()));
}

void InstallProgramStyle() { QApplication::setStyle(new ProgramStyle); }

}  // namespace platform
