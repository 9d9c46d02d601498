/*
 * Builds a window's widget on Show() and takes it down on close or Discard(), while the window
 * object lives on. A close travels from closeEvent() through the closing signal to Forget(), which
 * runs Unloaded() before the widget goes. Separately, an application-wide event filter ends the
 * program once no top-level widget is visible.
 */
#include "platform/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>

namespace platform {

WindowWidget::WindowWidget(const QString& name, const QString& caption, int clientWidthTwips,
                           int clientHeightTwips, QColor background, Qt::WindowFlags flags)
    : QWidget(nullptr, flags) {
  setObjectName(name);
  setWindowTitle(caption);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, background);
  setPalette(pal);
  setAutoFillBackground(true);
  resize(TwipsToPixels(clientWidthTwips), TwipsToPixels(clientHeightTwips));
}

void WindowWidget::CentreOnScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  move(area.center() - QPoint(width() / 2, height() / 2));
}

void WindowWidget::closeEvent(QCloseEvent* event) {
  event->accept();
  emit closing();
}

// Unloaded() is not run here: in a base destructor a virtual call no longer reaches the derived
// class.
WindowObject::~WindowObject() {
  if (widget_) delete widget_.data();
}

void WindowObject::Show() {
  if (widget_) {
    widget_->show();
    widget_->raise();
    widget_->activateWindow();
    return;
  }
  WindowWidget* w = Build();
  widget_ = w;
  QObject::connect(w, &WindowWidget::closing, w, [this] { Forget(); });
  Loaded();
  // Loaded() may itself have closed or discarded the window, which leaves widget_ null.
  if (widget_) widget_->show();
}

void WindowObject::Close() {
  if (widget_) widget_->close();
}

void WindowObject::Hide() {
  if (widget_) widget_->hide();
}

void WindowObject::Discard() {
  if (!widget_) return;
  WindowWidget* w = widget_;
  widget_ = nullptr;
  Unloaded();
  w->hide();
  delete w;
}

void WindowObject::Forget() {
  if (!widget_) return;
  WindowWidget* w = widget_;
  // Cleared first, so a Close() or Discard() made from Unloaded() finds nothing left to do.
  widget_ = nullptr;
  Unloaded();
  w->hide();
  // This runs inside the widget's own closeEvent(), so the deletion has to wait for the event
  // loop.
  w->deleteLater();
}

namespace {

class VisibilityWatcher : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Hide || event->type() == QEvent::Close) {
      auto* w = qobject_cast<QWidget*>(watched);
      // The filter sees the event before the widget does, so the check is put off until the event
      // loop runs again.
      if (w && w->isWindow()) QTimer::singleShot(0, this, &VisibilityWatcher::Check);
    }
    return false;
  }

 private:
  void Check() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->isVisible()) return;
    }
    QCoreApplication::quit();
  }
};

}  // namespace

void QuitWhenNoWindowIsVisible() {
  QApplication::setQuitOnLastWindowClosed(false);
  static QPointer<VisibilityWatcher> watcher;
  if (watcher) return;
  watcher = new VisibilityWatcher(qApp);
  qApp->installEventFilter(watcher);
}

}  // namespace platform
