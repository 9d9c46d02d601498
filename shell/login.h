#pragma once
// The login dialog: a user name (never read) and the password, checked against the teacher's
// setting. An accepted password opens the main menu and hides the dialog for the rest of the run.

#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <functional>

#include "platform/controls.h"
#include "platform/window.h"

namespace shell {

class frmLogin final : public platform::WindowObject {
 public:
  // showMenu shows the main menu non-modally (creating it when it is closed).
  explicit frmLogin(std::function<void()> showMenu);

  // True after an accepted password, false after Cancel.
  bool LoginSucceeded = false;

  // --- handlers ---
  void ConfirmLogin();
  void CancelLogin();

  // --- controls, nullptr while the window is closed ---
  platform::Label* lblLabels(int index) const { return lblLabels_[static_cast<size_t>(index)]; }
  QLineEdit* txtUserName() const { return txtUserName_; }
  QLineEdit* txtPassword() const { return txtPassword_; }
  QPushButton* cmdOK() const { return cmdOK_; }
  QPushButton* cmdCancel() const { return cmdCancel_; }

  static const QString& RefusalText();
  static const QString& Caption();

 protected:
  platform::FormWidget* Build() override;
  void Unloaded() override;

 private:
  std::function<void()> showMenu_;
  std::array<platform::Label*, 2> lblLabels_{};
  QLineEdit* txtUserName_ = nullptr;
  QLineEdit* txtPassword_ = nullptr;
  QPushButton* cmdOK_ = nullptr;
  QPushButton* cmdCancel_ = nullptr;
};

}  // namespace shell
