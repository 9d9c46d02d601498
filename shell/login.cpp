#include "shell/login.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include "platform/seams.h"
#include "shell/password.h"

namespace shell {
namespace {

using platform::Twips;

// The dialog's own widget: Enter is the default button "OK", Esc the cancel button, from
// wherever the focus is (a focused button answers Enter itself). It stands at the centre of the
// screen with its title bar and border: until a window manager has framed it, its client area
// is centred; once the frame is known (when it shows, moves or becomes active), the whole
// window is centred once more, and from then on it stays where it is put.
class LoginWidget final : public platform::WindowWidget {
 public:
  LoginWidget(std::function<void()> onEnter, std::function<void()> onEscape)
      : platform::WindowWidget(
            QStringLiteral("frmLogin"), LoginDialog::Caption(), 3750, 1545,
            QApplication::palette().color(QPalette::Window),
            Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
        onEnter_(std::move(onEnter)),
        onEscape_(std::move(onEscape)) {
    setFixedSize(size());
  }

 protected:
  // The dialog takes the keyboard when it appears, with the focus in its first box.
  void showEvent(QShowEvent* event) override {
    platform::WindowWidget::showEvent(event);
    activateWindow();
  }
  bool event(QEvent* event) override {
    const bool handled = platform::WindowWidget::event(event);
    switch (event->type()) {
      case QEvent::Show:
      case QEvent::Move:
      case QEvent::WindowActivate:
        CentreOnceFramed();
        break;
      default:
        break;
    }
    return handled;
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (event->modifiers() & ~(Qt::KeypadModifier)) {
      platform::WindowWidget::keyPressEvent(event);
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
        platform::WindowWidget::keyPressEvent(event);
    }
  }

 private:
  // The frame's margins are read from the window system, not from the widget's cache, which
  // only follows them at a move or resize.
  void CentreOnceFramed() {
    if (framed_ || !isVisible() || !windowHandle()) return;
    const QMargins frame = windowHandle()->frameMargins();
    if (frame.isNull()) return;
    framed_ = true;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QPoint corner = CentredWindowCorner(screen->availableGeometry(), size().grownBy(frame)) +
                          QPoint(frame.left(), frame.top());
    setGeometry(QRect(corner, size()));
  }

  std::function<void()> onEnter_;
  std::function<void()> onEscape_;
  bool framed_ = false;
};

}  // namespace

QPoint CentredWindowCorner(const QRect& area, const QSize& outer) {
  return area.topLeft() +
         QPoint((area.width() - outer.width()) / 2, (area.height() - outer.height()) / 2);
}

LoginDialog::LoginDialog(std::function<void()> showMenu) : showMenu_(std::move(showMenu)) {}

const QString& LoginDialog::Caption() {
  static const QString caption = QStringLiteral("ﾛｸﾞｵﾝ");
  return caption;
}

const QString& LoginDialog::RefusalText() {
  static const QString text =
      QStringLiteral("ﾊﾟｽﾜｰﾄﾞが正しくありません。もう一度入力してください !");
  return text;
}

platform::WindowWidget* LoginDialog::Build() {
  auto* window = new LoginWidget([this] { ConfirmLogin(); }, [this] { CancelLogin(); });
  Controls& c = controls_;

  // In tab order.
  c.captionLabels[0] =
      platform::AddLabel(window, platform::ArrayName("lblLabels", 0), Twips{105, 150, 1080, 270},
                         QStringLiteral("ﾕｰｻﾞｰ名(&U):"));
  c.userNameBox =
      platform::AddTextBox(window, QStringLiteral("txtUserName"), Twips{1290, 135, 2325, 345});
  c.captionLabels[1] =
      platform::AddLabel(window, platform::ArrayName("lblLabels", 1), Twips{105, 540, 1080, 270},
                         QStringLiteral("ﾊﾟｽﾜｰﾄﾞ(&P):"));
  c.passwordBox =
      platform::AddTextBox(window, QStringLiteral("txtPassword"), Twips{1290, 525, 2325, 345});
  c.okButton = platform::AddButton(window, QStringLiteral("cmdOK"), Twips{495, 1020, 1140, 390},
                                   QStringLiteral("OK"));
  c.cancelButton = platform::AddButton(window, QStringLiteral("cmdCancel"),
                                       Twips{2100, 1020, 1140, 390}, QStringLiteral("ｷｬﾝｾﾙ"));

  // An "&" in a label's caption is its access key: it moves the focus to the next control.
  c.captionLabels[0]->setBuddy(c.userNameBox);
  c.captionLabels[1]->setBuddy(c.passwordBox);

  // The program's style shows every character of a password as "*".
  c.passwordBox->setEchoMode(QLineEdit::Password);
  c.passwordBox->setAttribute(Qt::WA_InputMethodEnabled, false);
  c.passwordBox->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData |
                                     Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);

  // "OK" is the default button; a focused button answers Enter itself.
  c.okButton->setAutoDefault(true);
  c.okButton->setDefault(true);
  c.cancelButton->setAutoDefault(true);
  QObject::connect(c.okButton, &QPushButton::clicked, window, [this] { ConfirmLogin(); });
  QObject::connect(c.cancelButton, &QPushButton::clicked, window, [this] { CancelLogin(); });
  // As in a dialog: a button that takes the focus is the default while it holds it; wherever
  // else in the dialog the focus is, "OK" is.
  QObject::connect(qApp, &QApplication::focusChanged, window,
                   [this, window](QWidget*, QWidget* now) {
                     if (!controls_.okButton || !now || now->window() != window) return;
                     const bool onCancel = now == controls_.cancelButton;
                     controls_.okButton->setDefault(!onCancel);
                     controls_.cancelButton->setDefault(onCancel);
                   });

  QWidget::setTabOrder(c.userNameBox, c.passwordBox);
  QWidget::setTabOrder(c.passwordBox, c.okButton);
  QWidget::setTabOrder(c.okButton, c.cancelButton);
  c.userNameBox->setFocus(Qt::OtherFocusReason);

  window->CentreOnScreen();
  return window;
}

void LoginDialog::Unloaded() { controls_ = {}; }

void LoginDialog::ConfirmLogin() {
  if (!controls_.passwordBox) return;
  // The user name is not read.
  if (!PasswordAccepted(controls_.passwordBox->text())) {
    QPointer<QWidget> window = Widget();
    platform::MessageBox().ShowMessage(window, RefusalText(), Caption());
    if (!window || !controls_.passwordBox) return;
    // The keyboard back to the dialog, the caret to the start of the password, then the whole
    // password selected: typing replaces it.
    window->activateWindow();
    controls_.passwordBox->setFocus(Qt::OtherFocusReason);
    controls_.passwordBox->home(false);
    controls_.passwordBox->end(true);
    return;
  }
  LoginSucceeded = true;
  showMenu_();
  Hide();
}

void LoginDialog::CancelLogin() {
  LoginSucceeded = false;
  Hide();
}

}  // namespace shell
