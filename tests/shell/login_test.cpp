// The login dialog: focus and access keys, the password check, Enter and Esc, the refusal.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include "shell/password.h"
#include "tests/shell/shell_fixture.h"

namespace {

using shell_test::Settle;
using shell_test::VisibleWindows;

// Checks the login dialog by working its boxes and buttons, then reading the dialog, the menu and
// the recorded messages. SetUp shows the dialog and makes its window active, which the focus tests
// depend on. In the fixture a scripted message box records refusals; the LoginRefusal test goes
// without it and meets the real modal box, which a timer reads and closes. ExpectAccepted and
// ExpectCancelled describe the two ways out: both leave the dialog hidden but loaded, and only
// acceptance shows the menu. The tests outside the fixture build their own program or call the
// placing function directly.
class LoginTest : public shell_test::ProgramTest {
 protected:
  void SetUp() override {
    login().Show();
    ASSERT_TRUE(login().IsVisible());
    QApplication::setActiveWindow(login().Widget());
  }
  shell::LoginDialog& login() { return program.Login(); }
  // Sends the character as the event's text with no key code, so that ひ, which has none, can be
  // typed too. It steps by QChar: a character outside the basic plane would arrive as two events.
  void Type(QWidget* box, const QString& text) {
    for (const QChar c : text) {
      QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), {});
    }
  }
  void ExpectAccepted() {
    EXPECT_TRUE(login().LoginSucceeded);
    EXPECT_TRUE(program.Menu().IsVisible());
    EXPECT_TRUE(login().IsOpen()) << "hidden, still loaded";
    EXPECT_FALSE(login().IsVisible());
  }
  // Asks whether the menu is open, not just visible, so a menu that was loaded and hidden would
  // fail too.
  void ExpectCancelled() {
    EXPECT_FALSE(login().LoginSucceeded);
    EXPECT_FALSE(program.Menu().IsOpen());
    EXPECT_TRUE(login().IsOpen());
    EXPECT_FALSE(login().IsVisible());
    EXPECT_TRUE(VisibleWindows().empty());
  }
  // A member, so it is in place for the whole test body. Refusals are kept in order, with text,
  // title and owner.
  shell_test::ScriptedMessageBox messages;
};

TEST_F(LoginTest, LooksAsDesigned) {
  QWidget* w = login().Widget();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("ﾛｸﾞｵﾝ"));
  // At 15 twips to the pixel this is 250 wide, and the height of 1545 is 103: the size in the
  // first case of LoginPlace.
  EXPECT_EQ(platform::PlaceOf(w).width, 3750);
  EXPECT_EQ(platform::PlaceOf(w).height, 1545);
  // Window types share bits, so the masked type is compared as a whole; testing for Qt::Tool with
  // a plain "and" would also succeed for a Qt::Dialog.
  EXPECT_EQ(w->windowFlags() & Qt::WindowType_Mask, Qt::Tool) << "not in the taskbar";
  EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

  // The & marks the access key: Alt+U and Alt+P lead from these labels to their boxes.
  EXPECT_EQ(platform::BoxText(login().CaptionLabel(0)), QStringLiteral("ﾕｰｻﾞｰ名(&U):"));
  EXPECT_EQ(platform::BoxText(login().CaptionLabel(1)), QStringLiteral("ﾊﾟｽﾜｰﾄﾞ(&P):"));
  EXPECT_EQ(login().OkButton()->text(), QStringLiteral("OK"));
  EXPECT_EQ(login().CancelButton()->text(), QStringLiteral("ｷｬﾝｾﾙ"));
  EXPECT_EQ(platform::PlaceOf(login().PasswordBox()).left, 1290);
  EXPECT_EQ(platform::PlaceOf(login().PasswordBox()).top, 525);
  EXPECT_EQ(platform::PlaceOf(login().CancelButton()).left, 2100);
  EXPECT_EQ(platform::PlaceOf(login().CancelButton()).top, 1020);
  EXPECT_TRUE(login().UserNameBox()->text().isEmpty());
  EXPECT_TRUE(login().PasswordBox()->text().isEmpty());
}

TEST_F(LoginTest, TabGoesThroughNamePasswordOkCancel) {
  // The first box stands at the end again, to check that Tab wraps round from the last button.
  const std::vector<QWidget*> order = {login().UserNameBox(), login().PasswordBox(),
                                       login().OkButton(), login().CancelButton(),
                                       login().UserNameBox()};
  login().UserNameBox()->setFocus();
  for (size_t i = 1; i < order.size(); ++i) {
    // The key goes to whichever control has the focus now, so one wrong step also shows in the
    // steps after it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), order[i]) << i;
  }
}

// "OK" is the default button wherever the focus is but on "ｷｬﾝｾﾙ", which takes the default
// frame while it holds the focus; the frame comes back to "OK" once the focus has passed over
// the buttons, and Enter in a box then presses "OK".
TEST_F(LoginTest, OkIsTheDefaultButtonWheneverTheFocusIsOffCancel) {
  QPushButton* ok = login().OkButton();
  QPushButton* cancel = login().CancelButton();
  ASSERT_EQ(QApplication::focusWidget(), login().UserNameBox());
  ASSERT_TRUE(ok->isDefault());
  // Taken while the focus is in the user name box, so it shows OK with the default frame and
  // without a focus mark. Later images are compared with this one.
  const QImage framedOk = ok->grab().toImage();

  // One key press and the state expected after it: where the focus lands and which button is then
  // the default.
  struct Stop {
    bool backwards;
    QWidget* focus;
    QPushButton* defaultButton;
  };
  // Four Tabs go round to the user name box, then three Backtabs go the other way and end in the
  // password box. The stops depend on each other, so their order matters.
  const Stop round[] = {
      {false, login().PasswordBox(), ok}, {false, ok, ok},        {false, cancel, cancel},
      {false, login().UserNameBox(), ok}, {true, cancel, cancel}, {true, ok, ok},
      {true, login().PasswordBox(), ok}};
  for (const Stop& stop : round) {
    // Qt reports Shift+Tab as the key Backtab with Shift held.
    QTest::keyClick(QApplication::focusWidget(), stop.backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                    stop.backwards ? Qt::ShiftModifier : Qt::NoModifier);
    ASSERT_EQ(QApplication::focusWidget(), stop.focus);
    const std::string at = stop.focus->objectName().toStdString();
    EXPECT_EQ(ok->isDefault(), stop.defaultButton == ok) << at;
    EXPECT_EQ(cancel->isDefault(), stop.defaultButton == cancel) << at;
    // OK matches the reference image only as an unfocused default button. With the focus it is
    // drawn differently though still the default, and with the focus on Cancel it loses the frame.
    EXPECT_EQ(ok->grab().toImage() == framedOk, stop.defaultButton == ok && stop.focus != ok)
        << "the default frame of OK, focus on " << at;
  }

  QTest::keyClick(login().PasswordBox(), Qt::Key_Return);
  ExpectAccepted();
}

TEST_F(LoginTest, FocusStartsInTheUserNameAndAccessKeysMoveIt) {
  // SetUp sets no focus itself, so this is the dialog's own choice.
  EXPECT_EQ(QApplication::focusWidget(), login().UserNameBox());
  QTest::keyClick(login().Widget(), Qt::Key_P, Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), login().PasswordBox());
  QTest::keyClick(login().Widget(), Qt::Key_U, Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), login().UserNameBox());
}

TEST_F(LoginTest, PasswordShowsAStarPerCharacterWithTheInputMethodOff) {
  QLineEdit* box = login().PasswordBox();
  box->setFocus();
  // Five characters, the blank and the full-width ひ included, must give five stars.
  Type(box, QStringLiteral("ab ひ1"));
  EXPECT_EQ(box->text(), QStringLiteral("ab ひ1"));
  EXPECT_EQ(box->displayText(), QStringLiteral("*****"));
  EXPECT_FALSE(box->testAttribute(Qt::WA_InputMethodEnabled));
}

TEST_F(LoginTest, DefaultPasswordIsEmptyAndTheUserNameIsNotRead) {
  for (const QString& name : {QString(), QStringLiteral("たろう"), QStringLiteral(" ")}) {
    // An accepted login hides the dialog, so it has to be shown again for the next name.
    login().Show();
    login().UserNameBox()->setText(name);
    QTest::mouseClick(login().OkButton(), Qt::LeftButton);
    ExpectAccepted();
    EXPECT_TRUE(messages.shown.empty());
  }
}

TEST_F(LoginTest, WrongPasswordIsRefusedAndSelectedForRetyping) {
  login().PasswordBox()->setText(QStringLiteral(" "));  // a single blank is not the empty text
  // Moves the focus off the password box, so that finding it there after the refusal proves that
  // the refusal put it back.
  login().OkButton()->setFocus();
  QTest::mouseClick(login().OkButton(), Qt::LeftButton);

  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text,
            QStringLiteral("ﾊﾟｽﾜｰﾄﾞが正しくありません。もう一度入力してください") + QChar(' ') +
                QChar('!'));
  EXPECT_EQ(messages.shown[0].title, QStringLiteral("ﾛｸﾞｵﾝ"));
  EXPECT_EQ(messages.shown[0].owner, login().Widget());
  EXPECT_FALSE(login().LoginSucceeded);
  EXPECT_FALSE(program.Menu().IsOpen());
  EXPECT_TRUE(login().IsVisible());

  QLineEdit* box = login().PasswordBox();
  EXPECT_EQ(QApplication::focusWidget(), box);
  EXPECT_EQ(box->selectedText(), QStringLiteral(" "));
  EXPECT_EQ(box->selectionStart(), 0);

  // Refused again and again, without limit; typing replaces the whole old text.
  box->setText(QStringLiteral("abc def"));
  // This time the refusal comes through Enter in the box; the first came from a click on OK.
  QTest::keyClick(box, Qt::Key_Return);
  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(box->selectedText(), QStringLiteral("abc def"));
  // The refused text is still selected, so typing replaces it; without the selection the box would
  // hold "xy" added to the old text.
  QTest::keyClicks(box, "xy");
  EXPECT_EQ(box->text(), QStringLiteral("xy"));
}

// What the pupil sees of a refusal, in the real message box, which a timer reads and closes.
struct SeenBox {
  // Raised only when the timer finds a real message box, so 1 tells a box that was read from
  // fields left at their defaults.
  int shown = 0;
  QString title, text, buttonText;
  int buttons = 0;
  bool buttonIcon = false, messageIcon = false;
  Qt::WindowModality modality = Qt::NonModal;
};

TEST(LoginRefusal, TheRealMessageBoxHasABareOkAndTheDesignedTexts) {
  // Declared before the program, so the settings are in place when it is built and outlive it.
  shell_test::TemporarySettings settings;
  shell::Program program([] {});
  program.Login().Show();
  program.Login().PasswordBox()->setText(QStringLiteral("x"));
  SeenBox seen;
  // Has to be queued before the click: the modal box runs its own event loop, and the click does
  // not return until the box is closed. The timer fires inside that loop, while seen is still in
  // scope.
  QTimer::singleShot(0, [&seen] {
    QWidget* modal = QApplication::activeModalWidget();
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box) {
      // Some other modal window is closed too, since leaving it open would keep the test waiting
      // for ever.
      if (modal) modal->close();
      ADD_FAILURE() << "no message box";
      return;
    }
    ++seen.shown;
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.modality = box->windowModality();
    seen.buttons = static_cast<int>(box->buttons().size());
    seen.messageIcon = box->icon() != QMessageBox::NoIcon || !box->iconPixmap().isNull();
    // An icon could also be a plain label with a picture, which the box's own icon properties
    // would not report.
    for (const QLabel* label : box->findChildren<QLabel*>()) {
      if (label->isVisible() && !label->pixmap().isNull()) seen.messageIcon = true;
    }
    // value(0) gives null for an empty list, where indexing would fail.
    QAbstractButton* ok = box->buttons().value(0);
    if (!ok) {
      box->close();
      ADD_FAILURE() << "no button";
      return;
    }
    // Drops the access key mark that a style may put into the caption, as in "&OK".
    seen.buttonText = ok->text().remove(QChar('&'));
    seen.buttonIcon = !ok->icon().isNull();
    // Ends the box's event loop, and with it the click on the dialog's OK button below.
    QTest::mouseClick(ok, Qt::LeftButton);
  });
  QTest::mouseClick(program.Login().OkButton(), Qt::LeftButton);

  EXPECT_EQ(seen.shown, 1);
  EXPECT_EQ(seen.title, QStringLiteral("ﾛｸﾞｵﾝ"));
  EXPECT_EQ(seen.text, shell::LoginDialog::RefusalText());
  EXPECT_EQ(seen.modality, Qt::ApplicationModal);
  EXPECT_EQ(seen.buttons, 1);
  EXPECT_EQ(seen.buttonText, QStringLiteral("OK"));
  EXPECT_FALSE(seen.buttonIcon) << "an icon on the OK button";
  EXPECT_FALSE(seen.messageIcon) << "an icon beside the text";
  // Closed by its OK: the dialog is back, its password selected.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(program.Login().IsVisible());
  EXPECT_EQ(program.Login().PasswordBox()->selectedText(), QStringLiteral("x"));
}

TEST_F(LoginTest, StoredPasswordIsCheckedThroughItsHash) {
  ASSERT_TRUE(shell::StoreExpectedPassword(QStringLiteral("Kuma5")));
  // The comparison is exact: a different case, a trailing blank or full-width letters are each
  // refused.
  for (const char* wrong : {"", "kuma5", "Kuma5 ", "Ｋｕｍａ５"}) {
    login().PasswordBox()->setText(QString::fromUtf8(wrong));
    QTest::mouseClick(login().OkButton(), Qt::LeftButton);
    EXPECT_FALSE(login().LoginSucceeded) << wrong;
  }
  // LoginSucceeded was false from the start, so this count is what shows that the four attempts
  // were really checked and refused.
  EXPECT_EQ(messages.shown.size(), 4u);
  login().PasswordBox()->setText(QStringLiteral("Kuma5"));
  QTest::mouseClick(login().OkButton(), Qt::LeftButton);
  ExpectAccepted();
}

// The object name of the control to focus, the key pressed there, and whether that logs in or
// cancels.
struct KeyCase {
  const char* focus;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  bool accepts;
};

TEST(LoginKeys, EnterIsOkAndEscIsCancelFromEitherBox) {
  const KeyCase cases[] = {
      {"txtUserName", Qt::Key_Return, {}, true},
      {"txtPassword", Qt::Key_Return, {}, true},
      {"txtPassword", Qt::Key_Enter, Qt::KeypadModifier, true},
      {"txtUserName", Qt::Key_Escape, {}, false},
      {"txtPassword", Qt::Key_Escape, {}, false},
      {"cmdOK", Qt::Key_Escape, {}, false},
  };
  for (const KeyCase& c : cases) {
    // Fresh objects for each case, so that a login accepted in one cannot pass for the result of
    // the next.
    shell_test::TemporarySettings settings;
    shell_test::ScriptedMessageBox messages;
    shell::Program program([] {});
    program.Login().Show();
    QWidget* focus = program.Login().Widget()->findChild<QWidget*>(QString::fromUtf8(c.focus));
    ASSERT_NE(focus, nullptr);
    focus->setFocus();
    // Key_Return is the main Enter key; the keypad's is Key_Enter with the keypad modifier, and
    // both must press OK.
    QTest::keyClick(focus, c.key, c.modifiers);
    SCOPED_TRACE(std::string(c.focus) + " key " + std::to_string(c.key));
    EXPECT_EQ(program.Login().LoginSucceeded, c.accepts);
    EXPECT_EQ(program.Menu().IsVisible(), c.accepts);
    EXPECT_FALSE(program.Login().IsVisible());
    EXPECT_TRUE(messages.shown.empty());
  }
}

// The corner that centres a whole window, title bar and border included, in a screen's free
// area: a title bar of 20 pixels puts the corner 10 pixels higher than centring the client.
TEST(LoginPlace, TheCornerCentresTheWholeWindowInTheArea) {
  struct Case {
    QRect area;
    QSize outer;
    QPoint corner;
  };
  // The corner is the area's corner plus half the free space, with halves dropped. In the first
  // case (1600 - 250) / 2 = 675 and (1200 - 103) / 2 = 548.5, giving 548. In the last, x is 1600 +
  // (1024 - 251) / 2 = 1986.5, giving 1986.
  const Case cases[] = {
      {{0, 0, 1600, 1200}, {250, 103}, {675, 548}},
      {{0, 0, 1600, 1200}, {250, 123}, {675, 538}},     // the same client under a title bar
      {{0, 30, 1600, 1170}, {254, 125}, {673, 552}},    // a panel along the top
      {{1600, 0, 1024, 738}, {251, 124}, {1986, 307}},  // a second screen on the right
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shell::CentredWindowCorner(c.area, c.outer), c.corner)
        << c.outer.width() << "x" << c.outer.height();
  }
}

// Offscreen windows get a thin frame: the whole window, frame included, stands at the centre.
// Opened again, the dialog stays where it was put.
TEST_F(LoginTest, TheWholeWindowStandsAtTheCentreOfTheScreen) {
  QWidget* w = login().Widget();
  Settle();
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  const QRect whole = w->frameGeometry();
  EXPECT_EQ(whole.topLeft(), shell::CentredWindowCorner(area, whole.size()));
  // Guards the check above: with no frame, centring the client alone would give the same corner
  // and the test could not tell them apart.
  EXPECT_NE(whole, w->geometry()) << "the offscreen platform frames its windows";

  // Any place off the centre will do. move and pos both count from the frame's corner, so the two
  // values compare directly.
  w->move(40, 50);
  Settle();
  login().Hide();
  login().Show();
  Settle();
  EXPECT_EQ(w->pos(), QPoint(40, 50));
}

TEST_F(LoginTest, CancelHidesTheDialogAndLeavesNoWindow) {
  // Set to true first, so that the false expected afterwards must come from Cancel and not from
  // the starting value.
  login().LoginSucceeded = true;
  QTest::mouseClick(login().CancelButton(), Qt::LeftButton);
  ExpectCancelled();
}

TEST_F(LoginTest, CloseBoxClosesTheDialog) {
  login().Widget()->close();
  // Unlike Cancel, which hides the dialog and keeps it loaded, the close box unloads it, and this
  // already holds before Settle.
  EXPECT_FALSE(login().IsOpen());
  EXPECT_FALSE(program.Menu().IsOpen());
  Settle();
  EXPECT_TRUE(VisibleWindows().empty());
}

}  // namespace
