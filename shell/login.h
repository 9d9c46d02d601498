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
    return controls_.captionLabels[static_cast<size_t>(index)];
  }
  QLineEdit* UserNameBox() const { return controls_.userNameBox; }
  QLineEdit* PasswordBox() const { return controls_.passwordBox; }
  QPushButton* OkButton() const { return controls_.okButton; }
  QPushButton* CancelButton() const { return controls_.cancelButton; }

  static const QString& RefusalText();
  static const QString& Caption();

 protected:
  platform::WindowWidget* Build() override;
  void Unloaded() override;

 private:
  struct Controls {
    std::array<platform::Label*, 2> captionLabels{};
    QLineEdit* userNameBox = nullptr;
    QLineEdit* passwordBox = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
  };

  std::function<void()> showMenu_;
  Controls controls_;
};

}  // namespace shell
