// The guide window: its layout, faces and colours, the text boxes' design texts, printing, and
// how it opens and closes beside the main menu.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QLineEdit>
#include <QTest>
#include <map>

#include "shell/show_screen.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/places.h"

namespace {

using platform::FaceColour;
using platform::Twips;
using shell_test::Settle;
using test_support::Place;

// Drives the guide window through a whole program, from the menu that opens it. SetUp shows the
// menu, gives it a full-speed pacer and clicks its guide button, so a test body starts with both
// windows open. The tests act on the real controls by mouse and key, then read the result through
// the windows' accessors, by a control's designed name, or from pixels grabbed off the window.
// Guide and menu belong to one program and affect each other, so some tests close the menu first
// to see what the guide does alone. After a close, Settle runs before the outcome is checked.
class GuideTest : public shell_test::ProgramTest {
 protected:
  void SetUp() override {
    program.ShowMenu();
    menu().SetShowPacer(&fullSpeed);
    ClickGuideButton();
    ASSERT_TRUE(guide().IsVisible());
  }
  shell::MainMenu& menu() { return program.Menu(); }
  shell::GuideWindow& guide() { return program.Guide(); }
  // The assertion ends only this helper, not the test that calls it; SetUp therefore checks again
  // that the guide is visible.
  void ClickGuideButton() {
    ASSERT_TRUE(menu().IsVisible());
    QTest::mouseClick(menu().MenuButton(shell::MainMenu::kGuideButton), Qt::LeftButton);
  }
  // Gives null both when the guide has no widget and when no child bears the name. Members of a
  // control array carry their index in the name, as in "Text1(0)".
  QWidget* Control(const QString& name) {
    return guide().Widget() ? guide().Widget()->findChild<QWidget*>(name) : nullptr;
  }
  // Counts visible top-level windows by name instead of asking the program, so a second guide that
  // the program had lost track of would still be found.
  int OpenGuides() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      n += w->objectName() == QStringLiteral("Form13") && w->isVisible();
    }
    return n;
  }

  // The menu is given this object's address, so it is a member: a local of SetUp would be gone
  // before the test body runs.
  shell::FullSpeed fullSpeed;
};

TEST_F(GuideTest, LayoutAsDesigned) {
  EXPECT_EQ(guide().Widget()->windowTitle(), QStringLiteral("ガイド"));
  EXPECT_NEAR(platform::PlaceOf(guide().Widget()).width, 9780, test_support::kPlaceTolerance);
  EXPECT_NEAR(platform::PlaceOf(guide().Widget()).height, 8400, test_support::kPlaceTolerance);
  // Each entry is a name, an array index (-1 for a control outside an array) and left, top, width
  // and height in twips. At 15 twips to the pixel, Text1(0) stands at 8, 176 and measures 161 by
  // 30.
  test_support::ExpectPlaces(
      guide().Widget(),
      {
          {"Label1", -1, {240, 120, 3975, 375}},    {"Label2", -1, {4920, 120, 3975, 255}},
          {"Text4", -1, {5160, 480, 3735, 375}},    {"Label3", -1, {240, 1080, 7455, 735}},
          {"Command3", -1, {7920, 1080, 975, 375}}, {"Command6", -1, {7920, 1560, 975, 375}},
          {"Label5", -1, {360, 2040, 6735, 375}},   {"Text1", 0, {120, 2640, 2415, 450}},
          {"Text2", 0, {2640, 2640, 6015, 375}},    {"Text2", 1, {2640, 3000, 6015, 360}},
          {"Text1", 1, {120, 3480, 2415, 450}},     {"Text2", 2, {2640, 3480, 6015, 375}},
          {"Text2", 3, {2640, 3840, 6015, 360}},    {"Text1", 2, {120, 4200, 2415, 360}},
          {"Text2", 4, {2640, 4200, 6015, 360}},    {"Text2", 6, {2640, 4560, 6015, 360}},
          {"Text1", 3, {120, 4920, 1335, 375}},     {"Label4", 0, {2640, 4920, 6015, 375}},
          {"Text2", 7, {2640, 5280, 6015, 360}},    {"Text1", 4, {120, 5760, 1335, 375}},
          {"Text2", 5, {2640, 5760, 6015, 375}},    {"Label4", 1, {2640, 6120, 6015, 375}},
          {"Text1", 5, {120, 6600, 1815, 495}},     {"Label4", 2, {2640, 6600, 6015, 375}},
          {"Label4", 3, {2640, 6960, 6015, 495}},
      });
  // Which catalogue lines are boxes and which bordered labels.
  for (int i = 0; i < 8; ++i) {
    EXPECT_NE(qobject_cast<QLineEdit*>(Control(platform::ArrayName("Text2", i))), nullptr) << i;
  }
  for (int i = 0; i < 4; ++i) {
    auto* label = qobject_cast<QLabel*>(Control(platform::ArrayName("Label4", i)));
    ASSERT_NE(label, nullptr) << i;
    EXPECT_EQ(label->frameShape(), QFrame::Box) << i;
  }
  // Rows and array indexes do not run in step. The row of Text1(2) holds Text2(4) and Text2(6),
  // while the row of Text1(3) starts with Label4(0), so the accessors must map a row to the right
  // control.
  EXPECT_EQ(guide().DescriptionLine(3), Control("Label4(0)"));
  EXPECT_EQ(guide().PriceLine(2), Control("Text2(6)"));
}

TEST_F(GuideTest, FacesColoursAndFontsAsDesigned) {
  // A control by its designed name, the face colour it paints and the size of its font.
  struct FaceAndSize {
    const char* name;
    QColor face;
    double points;
  };
  const QColor white(255, 255, 255);
  const FaceAndSize expected[] = {
      {"Label1", {192, 255, 192}, 12},      {"Label2", {128, 255, 128}, 9.75},
      {"Label3", {192, 255, 255}, 11.25},   {"Command3", {192, 192, 255}, 9},
      {"Command6", {192, 192, 255}, 9.75},  {"Text4", white, 12},
      {"Text1(0)", {255, 192, 255}, 15.75}, {"Text2(1)", {255, 192, 255}, 9.75},
      {"Text1(1)", {192, 255, 255}, 15.75}, {"Text2(3)", {192, 255, 255}, 9.75},
      {"Text1(2)", {192, 255, 192}, 12},    {"Text2(6)", {192, 255, 192}, 9.75},
      {"Text1(3)", {255, 192, 192}, 12},    {"Label4(0)", {255, 192, 192}, 9.75},
      {"Text1(4)", {128, 255, 255}, 12},    {"Label4(1)", {128, 255, 255}, 9.75},
      {"Text1(5)", {128, 255, 128}, 12},    {"Label4(3)", {128, 255, 128}, 9.75},
  };
  const QImage image = guide().Widget()->grab().toImage();
  // The grabbed image is in device pixels and geometry is not, so positions are multiplied by this
  // ratio: at 2, the point (3, 3) is read at (6, 6).
  const qreal ratio = image.devicePixelRatio();
  for (const FaceAndSize& l : expected) {
    QWidget* control = Control(QString::fromUtf8(l.name));
    ASSERT_NE(control, nullptr) << l.name;
    if (qobject_cast<QPushButton*>(control)) {
      // The style shades a button's face; its colour is the palette's.
      EXPECT_EQ(FaceColour(control), l.face) << l.name;
      const QRect box = control->geometry();
      const QColor painted = image.pixelColor(QPoint(box.left() + 4, box.center().y()) * ratio);
      // The designed face (192, 192, 255) has 63 more blue than red; asking for more than 20
      // leaves room for the style's shading but still fails on a grey button.
      EXPECT_GT(painted.blue(), painted.red() + 20) << l.name;
    } else {
      // The face as painted, inside the control's bottom-right edge, past its text.
      const QPoint inside = control->geometry().bottomRight() - QPoint(4, 4);
      EXPECT_EQ(image.pixelColor(inside * ratio), l.face) << l.name;
    }
    // A font sized in pixels reports -1 here, so this also requires the size to have been set in
    // points.
    EXPECT_DOUBLE_EQ(control->font().pointSizeF(), l.points) << l.name;
    // QFontInfo describes the font really used after matching, where QFont would just repeat the
    // family asked for.
    const QFontInfo face(control->font());
    EXPECT_EQ(face.family(), QStringLiteral("IPAPGothic")) << l.name;
    EXPECT_TRUE(face.bold()) << l.name;
  }
  EXPECT_EQ(image.pixelColor(QPoint(3, 3) * ratio), white) << "the window's background";
  // Label5 is checked apart from the table because it keeps the default font, and the table's loop
  // demands a bold one.
  EXPECT_EQ(FaceColour(Control("Label5")), white);
  EXPECT_FALSE(Control("Label5")->font().bold()) << "the window's default font";
  EXPECT_EQ(platform::TextColour(Control("Text4")), QColor(255, 0, 0));
  EXPECT_EQ(platform::TextColour(Control("Label3")), QColor(0, 0, 0));
}

TEST_F(GuideTest, TypedTextsReturnToTheDesignTextsOnReopening) {
  std::map<QString, QString> design;
  const QList<QLineEdit*> boxes = guide().Widget()->findChildren<QLineEdit*>();
  // Six Text1 boxes, eight Text2 boxes and Text4. A line edit added to the guide changes this sum.
  ASSERT_EQ(boxes.size(), 6 + 8 + 1);
  for (QLineEdit* box : boxes) {
    // The text is saved before the typing below replaces it. The map holds names and strings, not
    // widgets, so it stays usable after the window closes.
    design[box->objectName()] = box->text();
    EXPECT_FALSE(box->text().isEmpty()) << box->objectName().toStdString();
    EXPECT_FALSE(box->isReadOnly());
    box->selectAll();
    QTest::keyClicks(box, "abc");
    EXPECT_EQ(box->text(), QStringLiteral("abc"));
  }
  for (const char* label : {"Label1", "Label2", "Label3", "Label5", "Label4(0)", "Label4(3)"}) {
    EXPECT_FALSE(platform::BoxText(Control(QString::fromUtf8(label))).isEmpty()) << label;
  }

  guide().Widget()->close();  // the close box
  Settle();
  ClickGuideButton();
  ASSERT_TRUE(guide().IsVisible());
  for (const auto& [name, text] : design) {
    // Looked up again by name, because the pointers in boxes belong to the window that was closed.
    auto* box = qobject_cast<QLineEdit*>(Control(name));
    ASSERT_NE(box, nullptr) << name.toStdString();
    EXPECT_EQ(box->text(), text) << name.toStdString();
  }
}

TEST_F(GuideTest, GuideButtonOnAnOpenGuideOpensNoSecondOne) {
  QWidget* first = guide().Widget();
  // The typed text is a marker: a guide closed and reopened would show its design text again, even
  // if the new widget happened to get the old address.
  guide().WebAddressBox()->setText(QStringLiteral("typed"));
  ClickGuideButton();
  EXPECT_EQ(guide().Widget(), first);
  EXPECT_EQ(guide().WebAddressBox()->text(), QStringLiteral("typed")) << "unchanged";
  EXPECT_EQ(OpenGuides(), 1);
  EXPECT_TRUE(menu().IsVisible()) << "the menu stays open beside it";
}

TEST_F(GuideTest, CloseButtonShowsTheMenuThenClosesTheGuide) {
  // With the menu open: it comes to the front as it is, the show's credit line still on it.
  QTest::mouseClick(menu().MenuPicture(1), Qt::LeftButton, {}, QPoint(450, 15));
  // Must hold before the guide closes, or the later check that the drawing is kept would prove
  // nothing.
  ASSERT_FALSE(menu().DrawingSurface()->IsBlank());
  QWidget* openMenu = menu().Widget();
  bool menuShownFirst = false;
  // The order can be seen only at the moment of closing, so the menu's visibility is recorded from
  // the signal. Once both steps are done, either order would look the same.
  QObject::connect(guide().Widget(), &platform::WindowWidget::closing,
                   [&] { menuShownFirst = menu().IsVisible(); });
  QTest::mouseClick(guide().CloseButton(), Qt::LeftButton);
  Settle();
  EXPECT_FALSE(guide().IsOpen());
  EXPECT_TRUE(menuShownFirst);
  EXPECT_EQ(menu().Widget(), openMenu);
  EXPECT_FALSE(menu().DrawingSurface()->IsBlank());

  // With the menu closed: it is made again in its design state, then the guide closes.
  ClickGuideButton();
  menu().Widget()->close();
  Settle();
  ASSERT_FALSE(menu().IsOpen());
  ASSERT_TRUE(guide().IsVisible()) << "the menu's close box leaves the guide open";
  // Reset, because the true left by the first half would let the second half pass without the
  // signal.
  menuShownFirst = false;
  QObject::connect(guide().Widget(), &platform::WindowWidget::closing,
                   [&] { menuShownFirst = menu().IsVisible(); });
  QTest::mouseClick(guide().CloseButton(), Qt::LeftButton);
  Settle();
  EXPECT_TRUE(menuShownFirst);
  EXPECT_FALSE(guide().IsOpen());
  ASSERT_TRUE(menu().IsVisible());
  EXPECT_TRUE(menu().DrawingSurface()->IsBlank());
  // Image2 starts at -465 and is 480 wide, so only 15 twips of it reach into the window.
  test_support::ExpectPlaces(menu().Widget(), {{"Image2", -1, {-465, 905, 480, 480}},
                                               {"Image3", -1, {2790, 7244, 480, 480}},
                                               {"Image4", -1, {-558, 3360, 480, 480}},
                                               {"Image5", -1, {8640, 3480, 480, 480}}});
}

TEST_F(GuideTest, CloseBoxClosesTheGuideAlone) {
  // The menu is closed first so that a menu brought back by the guide's close box would show up in
  // the checks below.
  menu().Widget()->close();
  Settle();
  guide().Widget()->close();
  Settle();
  EXPECT_FALSE(guide().IsOpen());
  EXPECT_FALSE(menu().IsOpen()) << "no menu shown";
  EXPECT_TRUE(shell_test::VisibleWindows().empty());
}

TEST_F(GuideTest, PrintSendsAnImageOfTheGuideAsShown) {
  // Set up before the click, so that the job lands in its list.
  shell_test::ScriptedPrinter printer;
  guide().ProductNameBox(0)->setText(QStringLiteral("typed"));
  QTest::mouseClick(guide().PrintButton(), Qt::LeftButton);
  ASSERT_EQ(printer.jobs.size(), 1u);
  const QImage& image = printer.jobs[0];
  // The image may hold more pixels than the window has units; the size is compared after dividing
  // by the device pixel ratio.
  EXPECT_EQ(image.deviceIndependentSize().toSize(), guide().Widget()->size());
  EXPECT_EQ(image, guide().Widget()->grab().toImage()) << "as displayed, typed text included";
  const qreal ratio = image.devicePixelRatio();
  EXPECT_EQ(image.pixelColor(QPoint(3, 3) * ratio), QColor(255, 255, 255));
  // Three pixels in from the corner lies past the line's border, on its face.
  const QPoint row5 = guide().PriceLine(5)->geometry().topLeft() + QPoint(3, 3);
  EXPECT_EQ(image.pixelColor(row5 * ratio), QColor(128, 255, 128));
  EXPECT_TRUE(guide().IsVisible());
}

TEST_F(GuideTest, WithoutPrinterNothingHappensAndTheProgramGoesOn) {
  shell_test::ScriptedPrinter noPrinter(false);
  QTest::mouseClick(guide().PrintButton(), Qt::LeftButton);
  // The attempt is recorded though there is no printer, so the count shows that the button did try
  // to print.
  EXPECT_EQ(noPrinter.jobs.size(), 1u);
  EXPECT_TRUE(guide().IsVisible());
  QTest::mouseClick(guide().CloseButton(), Qt::LeftButton);
  Settle();
  EXPECT_FALSE(guide().IsOpen());
}

TEST_F(GuideTest, QuitClosesTheGuideToo) {
  QTest::mouseClick(menu().QuitButton(), Qt::LeftButton);
  Settle();
  EXPECT_FALSE(guide().IsOpen());
  // One quit is expected, not one for each window that closes.
  EXPECT_EQ(quits, 1);
}

}  // namespace
