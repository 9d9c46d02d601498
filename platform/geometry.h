#pragma once
// Twips geometry: every position in the program is in twips (1/1440 inch); this is the one
// place that turns them into Qt's logical pixels (15 twips a pixel at 96 dpi).

#include <QRect>

namespace platform {

// A rectangle in twips: left, top, width, height.
struct Twips {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// Logical pixels for a length in twips, at the screen's logical DPI.
int TwipsToPixels(int twips);
// The reverse, for tests that check where a control stands.
int PixelsToTwips(int pixels);
QRect ToPixels(const Twips& t);

}  // namespace platform
