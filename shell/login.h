#pragma once
// The login dialog: a user name (never read) and the password, checked against the teacher's
// setting. An accepted password opens the main menu and hides the dialog for the rest of the run.

#include <QLineEdit>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QSize>
#include <array>
#include <functional>

#include "platform/controls.h"
#include "platform/window.h"

namespace shell {

// The top-left corner of a window whose whole size, title bar and border included, is outer, so
// that it stands at the centre of area; an odd pixel left over goes to the right and bottom.
QPoint CentredWindowCorner(const QRect& area, const QSize& outer);

class LoginDialog final : public platform::WindowObject {
 public:
  // showMenu shows the main menu non-modally (creating it when it is closed).
  explicit LoginDialog(std::function<void()> showMenu);

  // True after an accepted password, false after Cancel.
  bool LoginSucceeded = false;

  // --- handlers ---
  void ConfirmLogin();
  void CancelLogin();

  // --- controls, nullptr while the window is closed ---
  platform::Label* CaptionLabel(int index) const {
    return captionLabels_[static_cast<size_t>(index)];
  }
  QLineEdit* UserNameBox() const { return userNameBox_; }
  QLineEdit* PasswordBox() const { return passwordBox_; }
  QPushButton* OkButton() const { return okButton_; }
  QPushButton* CancelButton() const { return cancelButton_; }

  static const QString& RefusalText();
  static const QString& Caption();

 protected:
  platform::FormWidget* Build() override;
  void Unloaded() override;

 private:
  std::function<void()> showMenu_;
  std::array<platform::Label*, 2> captionLabels_{};
  QLineEdit* userNameBox_ = nullptr;
  QLineEdit* passwordBox_ = nullptr;
  QPushButton* okButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
};

}  // namespace shell
