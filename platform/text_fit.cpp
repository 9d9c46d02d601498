#include "platform/text_fit.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QStyle>

namespace platform {
namespace {

// The flags the label draws its text with: its alignment, and word wrap where it wraps.
int DrawingFlags(const QLabel* label) {
  int flags = static_cast<int>(label->alignment());
  if (label->wordWrap()) flags |= Qt::TextWordWrap;
  return flags;
}

// The rectangle the text takes when laid out in `font` in `room`, as the label lays it out when
// it paints. It includes the glyphs that reach past their advance (a narrowed face's last
// digit), which the text's advance alone leaves out.
QRectF LaidOut(const QLabel* label, const QString& text, const QFont& font, const QRect& room,
               int flags) {
  return QFontMetricsF(font, label).boundingRect(QRectF(room), flags, text);
}

// Whether the text, drawn unclipped in the room as the label draws it, paints any pixel outside
// the room: within the label, or within the text's own layout where that reaches past the label.
// The image keeps the label's pixel grid, so that every glyph falls on the same pixels.
bool PaintsOutside(const QLabel* label, const QString& text, const QFont& font, const QRect& room,
                   int flags, const QRectF& laidOut) {
  const QRect area = label->rect().united(laidOut.toAlignedRect());
  const qreal ratio = label->devicePixelRatioF();
  QImage image((QSizeF(area.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.translate(-area.topLeft());
  painter.drawText(room, flags | Qt::TextDontClip, text);
  painter.end();
  const QRect inside =
      QRectF(QPointF(room.topLeft() - area.topLeft()) * ratio, QSizeF(room.size()) * ratio)
          .toAlignedRect();
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(line[x]) != 0 && !inside.contains(x, y)) return true;
    }
  }
  return false;
}

// The rectangle, in the label's own coordinates, that the label lays its text out and clips it
// in when drawn in `font`.
QRect CaptionRoom(const QLabel* label, const QString& text, const QFont& font) {
  // As QLabel lays a plain text out: its contents less its margin; a framed label without an
  // indent of its own keeps half an "x" of its font (less the margin) on each side its text is
  // aligned to, the top included.
  QRect room = label->contentsRect();
  const int margin = label->margin();
  room.adjust(margin, margin, -margin, -margin);
  int indent = label->indent();
  if (indent < 0 && label->frameWidth() > 0) {
    indent = QFontMetrics(font, label).horizontalAdvance(QLatin1Char('x')) / 2 - margin;
  }
  if (indent > 0) {
    const Qt::Alignment align = QStyle::visualAlignment(
        text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight, label->alignment());
    if (align & Qt::AlignLeft) room.setLeft(room.left() + indent);
    if (align & Qt::AlignRight) room.setRight(room.right() - indent);
    if (align & Qt::AlignTop) room.setTop(room.top() + indent);
    if (align & Qt::AlignBottom) room.setBottom(room.bottom() - indent);
  }
  return room;
}

// Whether `text`, drawn in `font`, shows whole in the label: laid out as the label lays it out
// (kOneLine: on one line, within the room by its advance too), every line within the room's
// height and nothing the label's clipping to the room would cut away painted.
bool CaptionFits(const QLabel* label, const QString& text, const QFont& font, CaptionShape shape) {
  // The label draws a text whose layout lies within the room as it is, and clips any other text
  // to the room. Every line must lie within the room's height; a line may reach past the room's
  // sides only where it paints nothing there (a glyph's empty side is cut away). A line is kept
  // within the room by its advance too, as far as the next character would start.
  const QRect room = CaptionRoom(label, text, font);
  if (shape == CaptionShape::kOneLine &&
      QFontMetrics(font, label).horizontalAdvance(text) > room.width()) {
    return false;
  }
  const int flags = DrawingFlags(label);
  const QRectF laidOut = LaidOut(label, text, font, room, flags);
  if (shape == CaptionShape::kOneLine && (flags & Qt::TextWordWrap) &&
      laidOut.height() > LaidOut(label, text, font, room, flags & ~Qt::TextWordWrap).height()) {
    return false;  // the label breaks it into lines
  }
  const QRectF bounds(room);
  if (laidOut.top() < bounds.top() || laidOut.bottom() > bounds.bottom()) return false;
  return (laidOut.left() >= bounds.left() && laidOut.right() <= bounds.right()) ||
         !PaintsOutside(label, text, font, room, flags, laidOut);
}

// The font `text` shows whole in: `designed` where it fits, else the first narrower or smaller
// one, as `shape` says, that fits.
QFont FittingFont(const QLabel* label, const QString& text, const Font& designed,
                  CaptionShape shape) {
  QFont font = MakeFont(designed);
  if (shape == CaptionShape::kOneLine) {
    // A line too long is narrowed first, to stay legible.
    constexpr int kNarrowest = 50;  // percent
    for (int stretch = 100; stretch > kNarrowest && !CaptionFits(label, text, font, shape);) {
      stretch -= 5;
      font.setStretch(stretch);
    }
  }
  constexpr double kStep = 0.25;
  for (double points = designed.points;
       points > kSmallestCaptionPoints && !CaptionFits(label, text, font, shape);) {
    points -= kStep;
    font.setPointSizeF(points);
  }
  return font;
}

}  // namespace

void SetWholeCaption(Label* label, const QString& text, const Font& designed, CaptionShape shape) {
  const QFont font = FittingFont(label, text, designed, shape);
  if (label->font() != font) label->setFont(font);
  label->SetCaption(text);
}

}  // namespace platform
