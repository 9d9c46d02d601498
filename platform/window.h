#pragma once
// Windows: a window object lives for the whole run and owns its fields; its controls live in a
// top-level widget that is built in its design state at every opening and destroyed at closing.

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

#include "platform/geometry.h"

namespace platform {

// The top-level widget of a window: caption, background colour and client size in twips.
class WindowWidget : public QWidget {
  Q_OBJECT
 public:
  WindowWidget(const QString& name, const QString& caption, int clientWidthTwips,
               int clientHeightTwips, QColor background, Qt::WindowFlags flags = Qt::Window);
  // Places the window at the centre of the primary screen.
  void CentreOnScreen();

 signals:
  // The window is closing (close box, or Close() of its window object).
  void closing();

 protected:
  void closeEvent(QCloseEvent* event) override;
};

// A window object: opened by Show(), which builds the controls in their design state and runs
// the load handler, or, when the window is open already, only brings it to the front.
class WindowObject {
 public:
  WindowObject() = default;
  virtual ~WindowObject();
  WindowObject(const WindowObject&) = delete;
  WindowObject& operator=(const WindowObject&) = delete;

  void Show();
  // Closes the window as its close box does: controls destroyed, fields kept.
  void Close();
  // Hides the window; it stays loaded.
  void Hide();
  // Destroys the controls at once without running any handler (the program's end).
  void Discard();
  bool IsOpen() const { return widget_ != nullptr; }
  bool IsVisible() const { return widget_ && widget_->isVisible(); }
  WindowWidget* Widget() const { return widget_; }

 protected:
  // Builds the top-level widget with every control in its design state.
  virtual WindowWidget* Build() = 0;
  // The load handler, run after Build() and before the window is first shown.
  virtual void Loaded() {}
  // The controls are about to go: forget every pointer into them.
  virtual void Unloaded() {}

 private:
  void Forget();
  QPointer<WindowWidget> widget_;
};

// Ends the application as soon as none of its top-level windows is visible any more. Calling it
// again changes nothing.
void QuitWhenNoWindowIsVisible();

}  // namespace platform
