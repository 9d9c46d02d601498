/*
 * Keeps the show's drawing in an image and copies it to the widget on repaint, and gives the pacer
 * its clock and frames. Drawing calls change the image and then go through Touch, which schedules
 * at most one pending update; the paint happens when ScreenShowTime runs the event loop.
 */
#include "shell/show_screen.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <chrono>
#include <cmath>

namespace shell {

// --- ShowSurface ---

ShowSurface::ShowSurface(QWidget* parent, const QRect& geometry) : QWidget(parent) {
  setObjectName(QStringLiteral("ShowSurface"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(geometry);
  // The image holds device pixels: a 400 by 300 surface at ratio 1.5 gets 600 by 450.
  const qreal ratio = devicePixelRatioF();
  image_ = QImage(geometry.size() * ratio, QImage::Format_ARGB32_Premultiplied);
  image_.setDevicePixelRatio(ratio);
  image_.fill(Qt::transparent);
}

void ShowSurface::Touch() {
  blank_ = false;
  // One repaint of the whole surface per frame, however many dots the frame adds.
  if (!updatePending_) {
    updatePending_ = true;
    update();
  }
}

void ShowSurface::Clear() {
  if (blank_) return;
  image_.fill(Qt::transparent);
  setAccessibleName(QString());
  // Touch marks the surface as drawn on, so blank_ is set after it.
  Touch();
  blank_ = true;
}

void ShowSurface::DrawDot(QPoint at, QColor colour) {
  const qreal ratio = image_.devicePixelRatio();
  // At ratio 1.5, a dot at (3, 2) fills device pixels 4 to 5 across and 3 to 4 down.
  const int side = std::max(1, static_cast<int>(std::ceil(ratio)));
  const int x0 = static_cast<int>(std::floor(at.x() * ratio));
  const int y0 = static_cast<int>(std::floor(at.y() * ratio));
  for (int y = y0; y < y0 + side; ++y) {
    for (int x = x0; x < x0 + side; ++x) {
      if (image_.valid(x, y)) image_.setPixelColor(x, y, colour);
    }
  }
  Touch();
}

void ShowSurface::WriteText(QPoint topLeft, const QString& text, const QFont& font, QColor colour) {
  QPainter painter(&image_);
  painter.setFont(font);
  painter.setPen(colour);
  painter.drawText(QRect(topLeft, QSize(width(), height())),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
  painter.end();
  // The written line is no control, but a screen reader can still read it here.
  setAccessibleName(text);
  Touch();
}

void ShowSurface::paintEvent(QPaintEvent* event) {
  // Reset even when blank, or later drawing would not schedule a repaint.
  updatePending_ = false;
  if (blank_) return;
  QPainter painter(this);
  painter.drawImage(event->rect(), image_,
                    QRectF(QPointF(event->rect().topLeft()) * image_.devicePixelRatio(),
                           QSizeF(event->rect().size()) * image_.devicePixelRatio()));
}

// --- ScreenShowTime ---

ScreenShowTime::ScreenShowTime() { clock_.start(); }

double ScreenShowTime::Now() { return static_cast<double>(clock_.nsecsElapsed()) / 1e9; }

void ScreenShowTime::ShowFrame() { QCoreApplication::processEvents(); }

void ScreenShowTime::WaitUntil(double seconds) {
  ShowFrame();
  // Measured after the frame, which may have used up the wait. Rounding up avoids waking early:
  // 4.2 ms left becomes a 5 ms timer.
  const double left = seconds - Now();
  if (left <= 0) return;
  QEventLoop loop;
  QTimer::singleShot(std::chrono::milliseconds(static_cast<long>(std::ceil(left * 1000))),
                     Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace shell
