/*
 * Turns the design's colour numbers and font descriptions into Qt colours and fonts, and can
 * switch off Qt's shared pixmap cache.
 */
#include "platform/look.h"

#include <QPixmapCache>
#include <array>

namespace platform {

QColor PaletteColour(int n) {
  static const std::array<QColor, 16> colours = {
      QColor(0, 0, 0),       QColor(0, 0, 128),   QColor(0, 128, 0),   QColor(0, 128, 128),
      QColor(128, 0, 0),     QColor(128, 0, 128), QColor(128, 128, 0), QColor(192, 192, 192),
      QColor(128, 128, 128), QColor(0, 0, 255),   QColor(0, 255, 0),   QColor(0, 255, 255),
      QColor(255, 0, 0),     QColor(255, 0, 255), QColor(255, 255, 0), QColor(255, 255, 255)};
  // The mask keeps the index within the table for any number: 16 wraps to entry 0, and -1 gives
  // entry 15.
  return colours[static_cast<std::size_t>(n & 15)];
}

QString FamilyName(Typeface typeface) {
  return typeface == Typeface::Mincho ? QStringLiteral("IPAPMincho") : QStringLiteral("IPAPGothic");
}

QFont MakeFont(const Font& font) {
  QFont made(FamilyName(font.typeface));
  // The floating-point setter keeps fractional sizes such as 10.5 points.
  made.setPointSizeF(font.points);
  made.setBold(font.bold);
  made.setStyleStrategy(QFont::PreferAntialias);
  return made;
}

// With no room at all, the cache takes nothing in and so keeps no names.
void TurnOffStyleImageCache() { QPixmapCache::setCacheLimit(0); }

}  // namespace platform
