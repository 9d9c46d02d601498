#include "shell/login.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QProxyStyle>

#include "platform/seams.h"
#include "shell/password.h"

namespace shell {
namespace {

using platform::Twips;

// Fusion shows a password as dots; the dialog shows "*" for every character.
class StarPasswordStyle final : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_LineEdit_PasswordCharacter) return '*';
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

// The dialog's own widget: Enter is the default button "OK", Esc the cancel button, from
// wherever the focus is (a focused button answers Enter itself).
class LoginWidget final : public platform::FormWidget {
 public:
  LoginWidget(std::function<void()> onEnter, std::function<void()> onEscape)
      : platform::FormWidget(QStringLiteral("frmLogin"), frmLogin::Caption(), 3750, 1545,
                             QApplication::palette().color(QPalette::Window),
                             Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                 Qt::WindowCloseButtonHint),
        onEnter_(std::move(onEnter)),
        onEscape_(std::move(onEscape)) {
    setFixedSize(size());
  }

 protected:
  // The dialog takes the keyboard when it appears, with the focus in its first box.
  void showEvent(QShowEvent* event) override {
    platform::FormWidget::showEvent(event);
    activateWindow();
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (event->modifiers() & ~(Qt::KeypadModifier)) {
      platform::FormWidget::keyPressEvent(event);
      return;
    }
    switch (event->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        event->accept();
        onEnter_();
        return;
      case Qt::Key_Escape:
        event->accept();
        onEscape_();
        return;
      default:
        platform::FormWidget::keyPressEvent(event);
    }
  }

 private:
  std::function<void()> onEnter_;
  std::function<void()> onEscape_;
};

}  // namespace

frmLogin::frmLogin(std::function<void()> showMenu) : showMenu_(std::move(showMenu)) {}

const QString& frmLogin::Caption() {
  static const QString caption = QStringLiteral("ﾛｸﾞｵﾝ");
  return caption;
}

const QString& frmLogin::RefusalText() {
  static const QString text = QStringLiteral("ﾊﾟｽﾜｰﾄﾞが正しくありません。もう一度入力してください !");
  return text;
}

platform::FormWidget* frmLogin::Build() {
  auto* window = new LoginWidget([this] { ConfirmLogin(); }, [this] { CancelLogin(); });

  // In tab order.
  lblLabels_[0] = platform::AddLabel(window, platform::ArrayName("lblLabels", 0),
                                     Twips{105, 150, 1080, 270}, QStringLiteral("ﾕｰｻﾞｰ名(&U):"));
  txtUserName_ = platform::AddTextBox(window, QStringLiteral("txtUserName"),
                                      Twips{1290, 135, 2325, 345});
  lblLabels_[1] = platform::AddLabel(window, platform::ArrayName("lblLabels", 1),
                                     Twips{105, 540, 1080, 270}, QStringLiteral("ﾊﾟｽﾜｰﾄﾞ(&P):"));
  txtPassword_ = platform::AddTextBox(window, QStringLiteral("txtPassword"),
                                      Twips{1290, 525, 2325, 345});
  cmdOK_ = platform::AddButton(window, QStringLiteral("cmdOK"), Twips{495, 1020, 1140, 390},
                               QStringLiteral("OK"));
  cmdCancel_ = platform::AddButton(window, QStringLiteral("cmdCancel"),
                                   Twips{2100, 1020, 1140, 390}, QStringLiteral("ｷｬﾝｾﾙ"));

  // An "&" in a label's caption is its access key: it moves the focus to the next control.
  lblLabels_[0]->setBuddy(txtUserName_);
  lblLabels_[1]->setBuddy(txtPassword_);

  txtPassword_->setEchoMode(QLineEdit::Password);
  auto* stars = new StarPasswordStyle;
  stars->setParent(txtPassword_);
  txtPassword_->setStyle(stars);
  txtPassword_->setAttribute(Qt::WA_InputMethodEnabled, false);
  txtPassword_->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData |
                                    Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);

  // "OK" is the default button; a focused button answers Enter itself.
  cmdOK_->setAutoDefault(true);
  cmdOK_->setDefault(true);
  cmdCancel_->setAutoDefault(true);
  QObject::connect(cmdOK_, &QPushButton::clicked, window, [this] { ConfirmLogin(); });
  QObject::connect(cmdCancel_, &QPushButton::clicked, window, [this] { CancelLogin(); });

  QWidget::setTabOrder(txtUserName_, txtPassword_);
  QWidget::setTabOrder(txtPassword_, cmdOK_);
  QWidget::setTabOrder(cmdOK_, cmdCancel_);
  txtUserName_->setFocus(Qt::OtherFocusReason);

  window->CentreOnScreen();
  return window;
}

void frmLogin::Unloaded() {
  lblLabels_ = {};
  txtUserName_ = txtPassword_ = nullptr;
  cmdOK_ = cmdCancel_ = nullptr;
}

void frmLogin::ConfirmLogin() {
  if (!txtPassword_) return;
  // The user name is not read.
  if (!PasswordAccepted(txtPassword_->text())) {
    QPointer<QWidget> window = Widget();
    platform::MessageBox().ShowMessage(window, RefusalText(), Caption());
    if (!window || !txtPassword_) return;
    // The keyboard back to the dialog, the caret to the start of the password, then the whole
    // password selected: typing replaces it.
    window->activateWindow();
    txtPassword_->setFocus(Qt::OtherFocusReason);
    txtPassword_->home(false);
    txtPassword_->end(true);
    return;
  }
  LoginSucceeded = true;
  showMenu_();
  Hide();
}

void frmLogin::CancelLogin() {
  LoginSucceeded = false;
  Hide();
}

}  // namespace shell
