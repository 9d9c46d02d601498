#pragma once
// Colours and fonts as the windows are designed: RGB triples, the sixteen-colour palette,
// and the two Japanese proportional faces.

#include <QColor>
#include <QFont>
#include <QString>

namespace platform {

inline QColor Rgb(int r, int g, int b) { return QColor(r, g, b); }

// Colours the windows name again and again.
inline const QColor kRed = QColor(255, 0, 0);
inline const QColor kWhite = QColor(255, 255, 255);
inline const QColor kBlack = QColor(0, 0, 0);
// The system's window background and window text colours.
inline const QColor kSystemWindow = QColor(255, 255, 255);
inline const QColor kSystemText = QColor(0, 0, 0);

// Colour number n (0 to 15) of the sixteen-colour palette.
QColor PaletteColour(int n);

// The designed faces. The code names them as designed; the start-up maps them onto the IPA
// proportional faces, which are metric-compatible.
inline constexpr const char* kGothic = "ＭＳ Ｐゴシック";
inline constexpr const char* kMincho = "ＭＳ Ｐ明朝";

struct FontSpec {
  const char* face = kGothic;
  double points = 9.0;
  bool bold = false;
};

inline FontSpec Mincho(double points, bool bold = true) { return {kMincho, points, bold}; }
inline FontSpec Gothic(double points, bool bold = true) { return {kGothic, points, bold}; }
// A window's own default font, which every control without a font of its own uses.
inline FontSpec DefaultFont() { return {kGothic, 9.0, false}; }

QFont MakeFont(const FontSpec& spec);

// Maps the designed faces onto the installed ones; call before any widget is built.
void RegisterFontSubstitutions();

}  // namespace platform
