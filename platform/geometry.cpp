#include "platform/geometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace platform {
namespace {

double LogicalDpi() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
  return dpi > 0 ? dpi : 96.0;
}

}  // namespace

int TwipsToPixels(int twips) {
  return static_cast<int>(std::lround(twips * LogicalDpi() / 1440.0));
}

int PixelsToTwips(int pixels) {
  return static_cast<int>(std::lround(pixels * 1440.0 / LogicalDpi()));
}

QRect ToPixels(const Twips& t) {
  const int left = TwipsToPixels(t.left);
  const int top = TwipsToPixels(t.top);
  // Right and bottom edges are converted as edges, so that neighbouring controls meet exactly.
  const int right = TwipsToPixels(t.left + t.width);
  const int bottom = TwipsToPixels(t.top + t.height);
  return QRect(left, top, right - left, bottom - top);
}

}  // namespace platform
