#pragma once
// The hold on the pupil's input while the program must not be interrupted (the main menu's
// picture show). While an InputHold lives, clicks, keys and close boxes of every window are
// dropped, and so is every press, toggle and edit that reaches a control through the
// accessibility interface (a screen reader, a switch device): those call the control directly,
// not through events, so an event filter alone never sees them.
//
// Qt's own accessibility for buttons and text boxes cannot be told to refuse anything, and it
// cannot be wrapped either (Qt keeps one interface per control and builds its own only for
// itself). So the program gives its buttons, option buttons and text boxes interfaces of its
// own: they tell a screen reader what Qt's tell and act as Qt's act, except while input is held.

#include <QObject>

namespace platform {

// Installs the program's accessibility for buttons, option buttons and text boxes. Call it
// before the first window opens (a control keeps the interface it was first asked for); calling
// it again changes nothing.
void InstallGuardedAccessibility();

// Whether an InputHold lives.
bool InputHeld();

// While it lives, the pupil's input to every window of the program is dropped, not kept for
// later: clicks, keys, close boxes and accessibility presses, toggles and edits. Timers and
// painting go on.
class InputHold final : public QObject {
 public:
  InputHold();
  ~InputHold() override;
  InputHold(const InputHold&) = delete;
  InputHold& operator=(const InputHold&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace platform
