// The splash window: its look, the click on its frame that leads to the login, and the keys.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>

#include "platform/geometry.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/code_points.h"

namespace {

using platform::PlaceOf;
using platform::Twips;
using shell_test::Settle;
using shell_test::VisibleWindows;
using test_support::CodePoints;

// Drives the splash window through shell::Program with made-up mouse and key events, then reads
// the outcome from the open and visible states of the splash and the login. The fixture starts a
// program for each of its tests, so a test body begins with the splash on screen and the login not
// yet asked for. Looks and texts are read from controls found by object name. The test of closing
// keys stands outside the fixture, because a splash that has closed cannot take the next key.
class SplashTest : public shell_test::ProgramTest {
 protected:
  // The check sits here rather than in a constructor because ASSERT_TRUE returns from a void
  // function; when it fails, the test body is not run.
  void SetUp() override {
    program.Start();
    ASSERT_TRUE(program.Splash().IsVisible());
  }
  QWidget* Window() { return program.Splash().Widget(); }
  // The search goes down through nested children, so controls inside Frame1 are found from the
  // window too. An unknown name gives nullptr.
  QWidget* Control(const char* name) {
    return Window()->findChild<QWidget*>(QString::fromUtf8(name));
  }
};

// Places are relative to the control's parent. A failed ASSERT_NE leaves only this helper, so the
// calling test goes on to its next control. Example: a top of 3320 twips is 221.33 pixels; pixel
// 221 reads back as 3315, 5 off and within the 15 allowed.
void ExpectPlace(const QWidget* control, Twips expected, bool sizeToo = true) {
  ASSERT_NE(control, nullptr);
  const Twips at = PlaceOf(control);
  // One pixel is 15 twips: a designed place lands on the nearest pixel.
  EXPECT_NEAR(at.left, expected.left, 15) << control->objectName().toStdString();
  EXPECT_NEAR(at.top, expected.top, 15) << control->objectName().toStdString();
  // Callers that pass false give zeros for width and height, which are never compared.
  if (!sizeToo) return;
  EXPECT_NEAR(at.width, expected.width, 15) << control->objectName().toStdString();
  EXPECT_NEAR(at.height, expected.height, 15) << control->objectName().toStdString();
}

TEST_F(SplashTest, LooksAsDesigned) {
  QWidget* w = Window();
  EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint) << "no title bar";
  // The window type is a value spread over several bits, and Qt::Tool shares bits with Qt::Dialog
  // and Qt::Popup. Masking and comparing tells them apart; a plain & would accept a dialog.
  EXPECT_EQ(w->windowFlags() & Qt::WindowType_Mask, Qt::Tool) << "not in the taskbar";
  // Both sizes are whole pixels, 492 by 283 at 15 twips each, so they are compared without
  // tolerance.
  EXPECT_EQ(PlaceOf(w).width, 7380);
  EXPECT_EQ(PlaceOf(w).height, 4245);
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // Centres are whole pixels, so odd and even sizes can differ by one on each axis: two in
  // Manhattan length.
  EXPECT_LE((w->frameGeometry().center() - screen.center()).manhattanLength(), 2);

  ExpectPlace(Control("Frame1"), {150, 60, 7080, 4050});
  // Places inside the frame.
  ExpectPlace(Control("lblLicenseTo"), {120, 240, 6855, 255});
  ExpectPlace(Control("imgLogo"), {360, 795, 1815, 2385});
  ExpectPlace(Control("lblCopyright"), {4560, 3060, 2415, 255});
  ExpectPlace(Control("lblCompany"), {4560, 3320, 2415, 255});
  ExpectPlace(Control("lblWarning"), {150, 3660, 6855, 195});
  // Labels that size themselves to their text keep their designed corner...
  ExpectPlace(Control("lblCompanyProduct"), {2355, 705, 0, 0}, false);
  ExpectPlace(Control("lblProductName"), {2520, 1140, 0, 0}, false);
  // ...or, right-aligned, their designed right edge, inside the frame.
  for (const char* name : {"lblPlatform", "lblVersion"}) {
    const Twips at = PlaceOf(Control(name));
    EXPECT_NEAR(at.left + at.width, 6855, 15) << name;
    // A text too wide for its place would keep the right edge but run out of the frame on the
    // left.
    EXPECT_GT(at.left, 0) << name;
  }
  EXPECT_EQ(Control("lblVersion")->y(), platform::TwipsToPixels(2700));

  EXPECT_EQ(platform::TextColour(Control("lblLicenseTo")), QColor(255, 0, 0));
  // QFontInfo tells which font was really matched, not which was asked for, so this needs the
  // family to be installed.
  const QFontInfo title(Control("lblProductName")->font());
  EXPECT_EQ(title.family(), QStringLiteral("IPAPGothic"));
  EXPECT_TRUE(title.bold());
}

TEST_F(SplashTest, TextsAreSetAtLoad) {
  EXPECT_EQ(platform::BoxText(Control("lblVersion")), QStringLiteral("ﾊﾞｰｼﾞｮﾝ 1.0.0"));
  EXPECT_EQ(CodePoints(platform::BoxText(Control("lblVersion"))),
            CodePoints(std::u32string{0xFF8A, 0xFF9E, 0xFF70, 0xFF7C, 0xFF9E, 0xFF6E, 0xFF9D, ' ',
                                      '1', '.', '0', '.', '0'}));
  EXPECT_EQ(platform::BoxText(Control("lblProductName")), QStringLiteral("ペルノ"));
  EXPECT_EQ(platform::BoxText(Control("lblCompanyProduct")), QStringLiteral("Korvi"));

  // One ASCII blank after "、", two at the end.
  const QString hint = platform::BoxText(Control("lblLicenseTo"));
  EXPECT_TRUE(hint.startsWith(QStringLiteral("画面をクリックすると、") + QChar(' ') +
                              QStringLiteral("つぎにすすみます")));
  EXPECT_EQ(hint, QStringLiteral("画面をクリックすると、 つぎにすすみます  "));
  EXPECT_EQ(CodePoints(hint.right(3)), CodePoints(std::u32string{U'す', ' ', ' '}));
  // Three ASCII blanks.
  EXPECT_EQ(platform::BoxText(Control("lblCompany")),
            QStringLiteral("会社名") + QString(3, QChar(' ')) + QStringLiteral("コルビ設計"));
  // The maker's contact and rights-holder lines name the maker; the notice is there.
  EXPECT_TRUE(platform::BoxText(Control("lblPlatform")).contains(QStringLiteral("コルビ設計")));
  EXPECT_TRUE(platform::BoxText(Control("lblCopyright")).contains(QStringLiteral("コルビ設計")));
  EXPECT_FALSE(platform::BoxText(Control("lblWarning")).isEmpty());
}

TEST_F(SplashTest, ClickOnTheFrameOpensTheLoginThenClosesTheSplash) {
  QWidget* frame = Control("Frame1");
  // A point of the frame's own area, below the logo and left of the small print.
  const QPoint free(platform::TwipsToPixels(3000), platform::TwipsToPixels(3400));
  // The event is sent straight to the frame whatever lies at the point, so this makes sure a real
  // click there would reach the frame as well. In twips, 3400 is below the logo's bottom at 3180
  // and above the warning at 3660.
  ASSERT_EQ(frame->childAt(free), nullptr);
  QTest::mouseClick(frame, Qt::LeftButton, {}, free);

  EXPECT_FALSE(program.Splash().IsOpen());
  EXPECT_TRUE(program.Login().IsVisible());
  // The states above must hold as soon as the click returns. Settle then carries out deferred
  // deletions and queued calls before the windows are listed.
  Settle();
  EXPECT_EQ(VisibleWindows(), std::vector<QWidget*>{program.Login().Widget()});
}

// A widget that ignores a mouse press passes it on to its parent, so a click on a label may arrive
// at Frame1; it must not count as a click on the frame itself.
TEST_F(SplashTest, ClickOnALabelOrTheLogoDoesNothing) {
  for (const char* name :
       {"lblLicenseTo", "imgLogo", "lblProductName", "lblCompanyProduct", "lblPlatform",
        "lblVersion", "lblCopyright", "lblCompany", "lblWarning"}) {
    QWidget* control = Control(name);
    ASSERT_NE(control, nullptr) << name;
    // On a hidden control, "nothing happened" would prove nothing.
    ASSERT_TRUE(control->isVisible()) << name;
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
    EXPECT_TRUE(program.Splash().IsVisible()) << name;
    EXPECT_FALSE(program.Login().IsOpen()) << name;
  }
  // Nor does a right click on the frame, or a click on the window outside the frame.
  QTest::mouseClick(Control("Frame1"), Qt::RightButton, {}, QPoint(5, 200));
  // The frame starts at pixel (10, 4), so (3, 3) lies on the window's own face, just inside its
  // border.
  QTest::mouseClick(Window(), Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_TRUE(program.Splash().IsVisible());
  EXPECT_FALSE(program.Login().IsOpen());
}

// A key as the platform gives it: its code, its text and the modifiers held.
struct TypedKey {
  Qt::Key key;
  QString text;
  Qt::KeyboardModifiers modifiers = {};
};

TEST_F(SplashTest, KeysThatTypeNoCharacterDoNothing) {
  for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_F1,
                            Qt::Key_F5, Qt::Key_F12, Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt,
                            Qt::Key_Home, Qt::Key_PageDown, Qt::Key_Insert}) {
    QTest::keyClick(Window(), key);
    EXPECT_TRUE(program.Splash().IsVisible()) << key;
  }
  // Keys that some platforms give a text, yet type nothing: Delete (DEL), and a key held with
  // Alt (a menu access key) or the system key, Ctrl+Alt included where it gives no printable
  // character.
  const TypedKey keys[] = {{Qt::Key_Delete, QString(QChar(0x7f))},
                           {Qt::Key_A, "a", Qt::AltModifier},
                           {Qt::Key_A, "A", Qt::AltModifier | Qt::ShiftModifier},
                           {Qt::Key_5, "5", Qt::AltModifier},
                           {Qt::Key_Space, " ", Qt::AltModifier},
                           {Qt::Key_Return, "\r", Qt::AltModifier},
                           {Qt::Key_A, "\x01", Qt::ControlModifier | Qt::AltModifier},
                           {Qt::Key_A, "a", Qt::MetaModifier}};
  for (const TypedKey& typed : keys) {
    QTest::sendKeyEvent(QTest::Click, Window(), typed.key, typed.text, typed.modifiers);
    EXPECT_TRUE(program.Splash().IsVisible()) << typed.key << " with " << typed.modifiers.toInt();
  }
  EXPECT_FALSE(program.Login().IsOpen());
}

// The window's edge: a fixed dialog's raised border, two pixels wide, inside the client size.
TEST_F(SplashTest, ARaisedDialogBorderRunsRoundTheClientArea) {
  const QImage image = Window()->grab().toImage();
  const int w = image.width(), h = image.height();
  // Edges are judged against the palette's face colour, so no fixed shade is expected.
  const int faceLightness = Window()->palette().color(QPalette::Window).lightness();
  auto lightness = [&](int x, int y) { return image.pixelColor(x, y).lightness(); };
  // Samples at the quarter points stay clear of the corners, where lit and shaded edges meet. For
  // a height of 283, rows 281 and 282 must be dark and row 2 plain face; row 0 is not checked.
  for (const int along : {w / 4, w / 2, 3 * w / 4}) {
    EXPECT_GT(lightness(along, 1), faceLightness) << "lit along the top at " << along;
    EXPECT_LT(lightness(along, h - 1), faceLightness) << "shaded along the bottom at " << along;
    EXPECT_LT(lightness(along, h - 2), faceLightness) << "shaded along the bottom at " << along;
    EXPECT_EQ(lightness(along, 2), faceLightness) << "the face inside the border at " << along;
  }
  for (const int along : {h / 4, h / 2, 3 * h / 4}) {
    EXPECT_GT(lightness(1, along), faceLightness) << "lit along the left at " << along;
    EXPECT_LT(lightness(w - 1, along), faceLightness) << "shaded along the right at " << along;
    EXPECT_LT(lightness(w - 2, along), faceLightness) << "shaded along the right at " << along;
    EXPECT_EQ(lightness(2, along), faceLightness) << "the face inside the border at " << along;
  }
}

TEST(SplashKeys, AKeyThatProducesACharacterClosesTheSplashAlone) {
  // Control characters count as characters: Enter, Esc, Backspace, Tab and Ctrl with a letter
  // end it too; so does a character typed with AltGr, which some platforms give as Ctrl+Alt.
  const TypedKey keys[] = {{Qt::Key_A, "a"},
                           {Qt::Key_A, "\x01", Qt::ControlModifier},
                           {Qt::Key_E, QStringLiteral("€"), Qt::ControlModifier | Qt::AltModifier},
                           {Qt::Key_A, "A"},
                           {Qt::Key_5, "5"},
                           {Qt::Key_Space, " "},
                           {Qt::Key_unknown, QStringLiteral("あ")},
                           {Qt::Key_unknown, QStringLiteral("５")},
                           {Qt::Key_Return, "\r"},
                           {Qt::Key_Enter, "\r"},
                           {Qt::Key_Escape, "\x1b"},
                           {Qt::Key_Backspace, "\b"},
                           {Qt::Key_Tab, "\t"}};
  for (const TypedKey& typed : keys) {
    shell_test::TemporarySettings settings;
    shell::Program program([] {});
    program.Start();
    QTest::sendKeyEvent(QTest::Click, program.Splash().Widget(), typed.key, typed.text,
                        typed.modifiers);
    EXPECT_FALSE(program.Splash().IsOpen()) << typed.key;
    EXPECT_FALSE(program.Login().IsOpen()) << typed.key;
    Settle();
    EXPECT_TRUE(VisibleWindows().empty()) << typed.key;
  }
}

}  // namespace
