#include "platform/look.h"

#include <array>

namespace platform {

QColor PaletteColour(int n) {
  static const std::array<QColor, 16> colours = {
      QColor(0, 0, 0),       QColor(0, 0, 128),     QColor(0, 128, 0),   QColor(0, 128, 128),
      QColor(128, 0, 0),     QColor(128, 0, 128),   QColor(128, 128, 0), QColor(192, 192, 192),
      QColor(128, 128, 128), QColor(0, 0, 255),     QColor(0, 255, 0),   QColor(0, 255, 255),
      QColor(255, 0, 0),     QColor(255, 0, 255),   QColor(255, 255, 0), QColor(255, 255, 255)};
  return colours[static_cast<std::size_t>(n & 15)];
}

QFont MakeFont(const FontSpec& spec) {
  QFont font(QString::fromUtf8(spec.face));
  font.setPointSizeF(spec.points);
  font.setBold(spec.bold);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

void RegisterFontSubstitutions() {
  QFont::insertSubstitution(QString::fromUtf8(kGothic), QStringLiteral("IPAPGothic"));
  QFont::insertSubstitution(QString::fromUtf8(kMincho), QStringLiteral("IPAPMincho"));
}

}  // namespace platform
