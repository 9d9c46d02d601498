#pragma once
// Colours and fonts as the windows are designed: the colours they share, the sixteen-colour
// palette, and the two Japanese proportional faces.

#include <QColor>
#include <QFont>
#include <QString>

namespace platform {

// Colours the windows name again and again.
inline const QColor kRed = QColor(255, 0, 0);
inline const QColor kWhite = QColor(255, 255, 255);
inline const QColor kBlack = QColor(0, 0, 0);
// Every correct value a grading writes is in this red.
inline const QColor kCorrectionColour = kRed;
// The system's window background and window text colours.
inline const QColor kSystemWindow = QColor(255, 255, 255);
inline const QColor kSystemText = QColor(0, 0, 0);

// Colour number n (0 to 15) of the sixteen-colour palette.
QColor PaletteColour(int n);

// The two Japanese proportional faces the windows are designed in, named by role; MakeFont maps
// them onto the installed IPA faces, which are metric-compatible with the designed ones.
enum class Typeface { Gothic, Mincho };

// The installed family a typeface is drawn in.
QString FamilyName(Typeface typeface);

struct Font {
  Typeface typeface = Typeface::Gothic;
  double points = 9.0;
  bool bold = false;
};

inline Font Mincho(double points, bool bold = true) { return {Typeface::Mincho, points, bold}; }
inline Font Gothic(double points, bool bold = true) { return {Typeface::Gothic, points, bold}; }
// A window's own default font, which every control without a font of its own uses.
inline Font DefaultFont() { return {Typeface::Gothic, 9.0, false}; }

QFont MakeFont(const Font& font);

// Qt's Fusion style can keep the images it draws controls with in Qt's pixmap cache, under
// names made from each widget's palette. Every opening of a window makes new palettes, and the
// cache of Qt 6.4 keeps the name of every image it drops for the whole run (clearing it does not
// forget them either), so each window opened would leave names behind for good; drawn with
// Fusion's own buttons and group frames, the program grew by about 1 MiB per hundred openings of
// the eleven drill windows. The controls are therefore drawn without that cache. Call once the
// application exists.
void TurnOffStyleImageCache();

}  // namespace platform
