#include "platform/text_fit.h"

#include <QFontMetrics>
#include <QStyle>

namespace platform {
namespace {

// The flags a label draws its text with: its alignment, and word wrap where it wraps.
int DrawingFlags(const QLabel* label) {
  int flags = static_cast<int>(label->alignment());
  if (label->wordWrap()) flags |= Qt::TextWordWrap;
  return flags;
}

}  // namespace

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

bool CaptionFits(const QLabel* label, const QString& text, const QFont& font, CaptionShape shape) {
  const QRect room = CaptionRoom(label, text, font);
  const QFontMetrics metrics(font, label);
  if (shape == CaptionShape::kOneLine) {
    return metrics.horizontalAdvance(text) <= room.width() && metrics.height() <= room.height();
  }
  const QRect needed = metrics.boundingRect(room, DrawingFlags(label), text);
  return needed.width() <= room.width() && needed.height() <= room.height();
}

QFont FittingFont(const QLabel* label, const QString& text, const Font& designed,
                  CaptionShape shape) {
  QFont font = MakeFont(designed);
  if (shape == CaptionShape::kOneLine) {
    // Narrowing helps the width only; a line too long is narrowed first, to stay legible.
    auto wide = [&] {
      return QFontMetrics(font, label).horizontalAdvance(text) >
             CaptionRoom(label, text, font).width();
    };
    constexpr int kNarrowest = 50;  // percent
    for (int stretch = 100; stretch > kNarrowest && wide();) {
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

void SetWholeCaption(Label* label, const QString& text, const Font& designed, CaptionShape shape) {
  const QFont font = FittingFont(label, text, designed, shape);
  if (label->font() != font) label->setFont(font);
  label->SetCaption(text);
}

}  // namespace platform
