#pragma once
// The picture show on screen: the surface its dots and credit line are drawn on, and the real
// clock and frames that pace it. The pupil's input meanwhile is held by platform::InputHold.

#include <QColor>
#include <QElapsedTimer>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>

#include "shell/picture_show.h"

namespace shell {

// A transparent layer over the menu's sky that keeps what the show draws on it, across
// repaints, until it is cleared. It takes no clicks: they reach the sky beneath.
class ShowSurface final : public QWidget {
  Q_OBJECT
 public:
  explicit ShowSurface(QWidget* parent, const QRect& geometry);
  void Clear();
  // A dot of one pixel at a place in the surface's own pixels.
  void DrawDot(QPoint at, QColor colour);
  // A line of text with its top-left at a place in the surface's own pixels.
  void WriteText(QPoint topLeft, const QString& text, const QFont& font, QColor colour);
  // Whether nothing is drawn on it.
  bool IsBlank() const { return blank_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Touch();
  QImage image_;
  bool blank_ = true;
  bool updatePending_ = false;
};

// The real clock; a frame paints what has changed and handles what is due, such as the drill
// windows' clocks, while the hold drops the pupil's input.
class ScreenShowTime final : public ShowTime {
 public:
  ScreenShowTime();
  double Now() override;
  void ShowFrame() override;
  void WaitUntil(double seconds) override;

 private:
  QElapsedTimer clock_;
};

}  // namespace shell
