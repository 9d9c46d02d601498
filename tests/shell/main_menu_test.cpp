// The main menu: its texts, colours and places, opening the drill windows, printing, quitting.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QSignalSpy>
#include <QTest>
#include <optional>

#include "tests/shell/shell_fixture.h"
#include "tests/support/code_points.h"

namespace {

using platform::PlaceOf;
using platform::Twips;
using shell_test::Settle;
using shell_test::VisibleWindows;
using test_support::CodePoints;

// Drives the main menu through simulated left clicks and reads back what it shows, opens, prints
// and closes. Showing the menu comes before each test body, so the tests start from a visible
// window. The appearance tests find controls by object name or through the menu's accessors and
// compare their texts, places and colours with tables of expected values. The behaviour tests
// click a button and then ask the shared program object which windows are open, whether a drill's
// clock still runs, or what a scripted printer received. Row numbers start at 0 and tie a title, a
// description, a start button and a drill window together.
class MenuTest : public shell_test::ProgramTest {
 protected:
  void SetUp() override {
    program.ShowMenu();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to click a
    // menu that never appeared.
    ASSERT_TRUE(menu().IsVisible());
  }
  shell::MainMenu& menu() { return program.Menu(); }
  // findChild searches nested children too and gives nullptr when no widget has that object name.
  // Elements of a control array carry their index in the name, as in "Label2(4)".
  QWidget* Control(const QString& name) { return menu().Widget()->findChild<QWidget*>(name); }
};

// Texts built from their pieces, so that every run of blanks is spelt out: Sp(n) is n ASCII
// blanks, Id(n) n ideographic blanks (U+3000).
QString Sp(int n) { return QString(n, QChar(0x20)); }
QString Id(int n) { return QString(n, QChar(0x3000)); }
// The literals hold UTF-8 bytes, several for each Japanese character, so they have to be decoded
// as UTF-8 before they can be compared character by character.
QString T(const char* utf8) { return QString::fromUtf8(utf8); }

TEST_F(MenuTest, CaptionAndWelcomeTextKeepTheirBlanks) {
  // Both sides pass through CodePoints, because an ASCII blank and an ideographic one, or two
  // blanks and three, are hard to tell apart when a failure prints the plain text.
  EXPECT_EQ(CodePoints(menu().Widget()->windowTitle()),
            CodePoints(T("Korvi") + Sp(3) + T("ペルノ")));
  const QString welcome =
      T("ようこそ") + Sp(1) + T("コルビ") + Sp(1) + T("算数塾へ") + Sp(8) + T("あなたは") + Sp(2) +
      T("計算が") + Sp(1) + T("得意ですか？") + Sp(4) + T("苦手な人も") + Sp(1) + T("大丈夫！") +
      Sp(2) + T("さいしょは") + Sp(1) + T("みんな") + Sp(1) + T("できなかったんだよ！") + Sp(3) +
      T("この") + Sp(1) + T("ソフトで") + Sp(1) + T("毎日") + Sp(1) + T("あそんで") + Sp(1) +
      T("ください。") + Sp(4) + T("ゲームをたのしむ") + Sp(8) + T("みたいに") + Sp(1) + T("ね！") +
      Sp(3) + T("できなかったら") + Sp(1) + T("さいてんを") + Sp(2) + T("おせば") + Sp(1) +
      T("答えが") + Sp(7) + T("すぐに") + Sp(2) + T("みれるから！") + Sp(2) + T("ただ") + Sp(2) +
      T("なぜ") + Sp(1) + T("まちがったか") + Sp(2) + T("自分で") + Sp(1) + T("考えて") + Sp(2) +
      T("再チャレンジしてみょうね！");
  EXPECT_EQ(CodePoints(platform::BoxText(Control("Label1"))), CodePoints(welcome));
}

TEST_F(MenuTest, RowTextsKeepTheirBlanks) {
  const QString titles[11] = {T("分数のたし算"),
                              T("分数のひき算"),
                              T("小数の") + Sp(1) + T("かけ算"),
                              T("小数の") + Sp(1) + T("わり算"),
                              T("小数のかけ算、わり算"),
                              T("計算の順序") + Sp(4) + T("（小数）"),
                              T("分数から小数"),
                              T("エレベーター"),
                              T("百ますゲーム"),
                              T("百ます応用問題"),
                              T("エレベーター") + Sp(4) + T("かけ算、わり算")};
  // The comparison is exact, down to the width of the digits: row 2 has both a full-width ２個 and
  // an ASCII 2個. Tidying either the spelling or the digits in the menu makes this test fail. Row 5
  // is the one that also uses ideographic blanks, through Id.
  const QString descriptions[11] = {
      T("分数は小数と同じように１より小さい量をあらわします。仮分数から、") + Sp(2) +
          T("帯分数へとレベルをあげてください。くりあがりをりかいしてね！"),
      T("分数は小数と同じように１より小さい量をあらわします。仮分数から、") + Sp(2) +
          T("帯分数へとレベルをあげてください。くりさがりをりかいしてね！"),
      T("小数のかけ算は小数点の位置にきおつけよう。１つちがうと１けた違ってきます。") + Sp(1) +
          T("かけ算では小数点の位置はかけあわせる数字の小数点以下の数が２個であれば、答えの小数点"
            "以下の数も2個になります。"),
      T("小数のわり算は") + Sp(1) +
          T("わる数を一度10倍、100倍したりして整数になおします。その時わられる数も同じ数をかけて"
            "計算します。こたえを出す時はそれで良いのですが、しかし") +
          Sp(1) + T("あまりを出す時は、必ずもとの小数点の位置にもどしいます。"),
      T("横式の小数のかけ算、わり算も上にかいてあることを守って") + Sp(1) +
          T("位取りにきおつけてください。"),
      T("３っ以上の数を計算する時は") + Id(1) + T("きまりがあります。") + Sp(7) +
          T("１）左の計算から計算していく。") + Sp(3) +
          T("２）かけ算、わり算はたし算、ひき算より先に計算する。") + Sp(5) + T("３）") + Id(1) +
          T("（") + Id(1) + T("）の中を先に計算する。") + Sp(3) + T("３つの") + Sp(1) +
          T("きまりを") + Sp(1) + T("まもろう！"),
      T("分数を小数になおすことで") + Sp(1) +
          T("分数の数字の大きさをりかいします。計算自体は分子を分母でわれば小数になおせます。"),
      T("６だんのエレベーター式たし算、ひき算。レベルが上がると") + Sp(1) +
          T("けっこういきついよ") + Sp(2) + T("くりかえしチャレンジして、タイムをあげよう！"),
      T("百ます") + Sp(1) + T("たし算、ひき算、かけ算、わり算、計算能力アップにさいてきです。") +
          Sp(4) + T("わり算は") + Sp(1) + T("整数部分までこたえよう。"),
      T("百ますでのおうよう問題。") + Sp(2) + T("文の") + Sp(1) + T("理解力、自分で") + Sp(1) +
          T("考える力が") + Sp(1) + T("つきます。") + Sp(6) + T("すきなところを") + Sp(1) +
          T("クリックして、") + Sp(1) + T("毎日") + Sp(1) + T("１こ") + Sp(1) + T("で") + Sp(1) +
          T("いいから") + Sp(1) +
          T("といてみよう。問題の種類が多いから、はまると結構おもしろいよ！"),
      T("６だんのエレベーター式かけ算、わり算。") + Sp(1) + T("計算") + Sp(1) +
          T("けっこういきついよ") + Sp(2) + T("くりかえしチャレンジして、タイムをあげよう！"),
  };
  // One index serves three controls: Label2(k) holds the title, Label4(k) the description, and
  // MenuButton(k) starts the drill. Button 11 has no such row; it opens the guide and is checked
  // after the loop.
  for (int k = 0; k < 11; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(CodePoints(platform::BoxText(Control(platform::ArrayName("Label2", k)))),
              CodePoints(titles[k]));
    EXPECT_EQ(CodePoints(platform::BoxText(Control(platform::ArrayName("Label4", k)))),
              CodePoints(descriptions[k]));
    EXPECT_EQ(menu().MenuButton(k)->text(), T("スタート"));
  }
  EXPECT_EQ(menu().MenuButton(11)->text(), T("ガイド"));
  EXPECT_EQ(menu().PrintButton()->text(), T("印刷"));
  EXPECT_EQ(menu().QuitButton()->text(), T("やめる"));
}

struct Placed {
  const char* name;
  Twips at;
};

TEST_F(MenuTest, ControlsStandAtTheirDesignedPlaces) {
  // Twips turn into pixels at 15 to 1, so the window is 8595 / 15 = 573 pixels wide and 7395 / 15
  // = 493 high.
  EXPECT_EQ(PlaceOf(menu().Widget()).width, 8595);
  EXPECT_EQ(PlaceOf(menu().Widget()).height, 7395);
  // Each place is left, top, width, height. Some pictures deliberately stand over or beyond the
  // window's edge: Image4 spans -558 to -78 twips, wholly left of it, and Image5 begins at 8640
  // where the window ends at 8595. Clamping places to the visible area would therefore break them.
  const Placed sample[] = {
      {"Label1", {120, 120, 4920, 1140}},      {"Command1(11)", {7440, 240, 855, 375}},
      {"Command3", {5520, 600, 855, 375}},     {"Command2", {7440, 840, 855, 300}},
      {"Command1(0)", {120, 1320, 855, 255}},  {"Command1(6)", {120, 4560, 855, 255}},
      {"Command1(10)", {120, 6600, 855, 255}}, {"Label2(0)", {1080, 1320, 1215, 255}},
      {"Label2(4)", {1080, 3480, 1335, 375}},  {"Label2(9)", {1080, 6000, 975, 375}},
      {"Label4(1)", {2520, 1800, 5175, 375}},  {"Label4(2)", {2520, 2280, 6015, 615}},
      {"Label4(5)", {2520, 3960, 5895, 615}},  {"Label4(10)", {2520, 6600, 5895, 375}},
      {"Image1", {0, 0, 9600, 7200}},          {"Image2", {-465, 905, 480, 480}},
      {"Image3", {2790, 7244, 480, 480}},      {"Image4", {-558, 3360, 480, 480}},
      {"Image5", {8640, 3480, 480, 480}},
  };
  for (const Placed& p : sample) {
    const QWidget* control = Control(QString::fromUtf8(p.name));
    // A missing control ends the test here, before PlaceOf would have to read a null pointer.
    ASSERT_NE(control, nullptr) << p.name;
    const Twips at = PlaceOf(control);
    // A designed place lands on the nearest pixel (15 twips).
    EXPECT_NEAR(at.left, p.at.left, 8) << p.name;
    // Rounding to whole pixels moves an edge by at most 7.5 twips, hence the 8. Image3's top of
    // 7244 lands on pixel 483, which reads back as 7245. Sizes get a full pixel of tolerance.
    EXPECT_NEAR(at.top, p.at.top, 8) << p.name;
    EXPECT_NEAR(at.width, p.at.width, 15) << p.name;
    EXPECT_NEAR(at.height, p.at.height, 15) << p.name;
  }
  // Resizing the window moves nothing.
  menu().Widget()->resize(menu().Widget()->size() * 2);
  EXPECT_EQ(PlaceOf(Control("Command2")).left, PlaceOf(menu().PrintButton()).left);
  // The window has just been doubled in size. A layout that scaled with it would put this button
  // near 14880 twips, far outside the tolerance.
  EXPECT_NEAR(PlaceOf(Control("Command2")).left, 7440, 8);
  EXPECT_NEAR(PlaceOf(Control("Label4(10)")).top, 6600, 8);
}

TEST_F(MenuTest, SkyLiesBehindEveryControlAtItsNaturalSize) {
  // Qt keeps a widget's children in stacking order, lowest first, so the first direct child is the
  // one painted beneath its siblings. Raising the sky, or creating it after the others, would
  // cover the controls.
  const QList<QWidget*> stack = menu().Widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  ASSERT_FALSE(stack.isEmpty());
  EXPECT_EQ(stack.first()->objectName(), T("Image1")) << "lowest in the stacking order";
  const QPixmap sky = menu().MenuPicture(1)->pixmap();
  // The size is taken in device-independent pixels, so it stays 640 by 480 on a screen with a
  // higher pixel ratio, where the pixmap itself may hold more pixels.
  EXPECT_EQ(sky.deviceIndependentSize().toSize(), QSize(640, 480));
  // The window is narrower than the sky: its right part is cut off; a strip stays below.
  EXPECT_LT(menu().Widget()->width(), 640);
  EXPECT_GT(menu().Widget()->height(), 480);
}

TEST_F(MenuTest, ColoursAndFontsAsDesigned) {
  const QColor pink(255, 128, 255);
  // Twelve buttons share the pink: the eleven start buttons and, at index 11, the guide's.
  for (int k = 0; k < 12; ++k) EXPECT_EQ(platform::FaceColour(menu().MenuButton(k)), pink) << k;
  EXPECT_EQ(platform::FaceColour(menu().PrintButton()), pink);
  EXPECT_EQ(platform::FaceColour(menu().QuitButton()), QColor(192, 192, 255));

  // An empty entry stands for a description without a colour of its own. Rows 6, 7 and 9 are such,
  // and value_or replaces them with the window's text colour, whatever the current palette makes
  // it.
  const std::optional<QColor> colours[11] = {
      QColor(255, 0, 255), QColor(0, 0, 192),   QColor(0, 0, 0),  QColor(192, 0, 0),
      QColor(0, 0, 192),   QColor(255, 0, 255), std::nullopt,     std::nullopt,
      QColor(255, 0, 255), std::nullopt,        QColor(255, 0, 0)};
  const QColor windowText = menu().Widget()->palette().color(QPalette::WindowText);
  for (int k = 0; k < 11; ++k) {
    EXPECT_EQ(platform::TextColour(menu().DescriptionLabel(k)), colours[k].value_or(windowText))
        << k;
    // A label that filled its own background would hide the sky picture behind it.
    EXPECT_FALSE(menu().DescriptionLabel(k)->autoFillBackground()) << "transparent " << k;
    EXPECT_FALSE(menu().TitleLabel(k)->autoFillBackground()) << "transparent " << k;
  }
  EXPECT_FALSE(menu().WelcomeLabel()->autoFillBackground());

  // QFontInfo reports the font that was really found, not the one asked for, so this fails where
  // IPAPGothic is not installed and Qt substitutes another. The sizes below are read from the
  // requested font instead.
  const QFontInfo title(menu().TitleLabel(0)->font());
  EXPECT_EQ(title.family(), T("IPAPGothic"));
  EXPECT_TRUE(title.bold());
  EXPECT_DOUBLE_EQ(menu().TitleLabel(0)->font().pointSizeF(), 9.0);
  EXPECT_DOUBLE_EQ(menu().TitleLabel(10)->font().pointSizeF(), 8.25);
  EXPECT_DOUBLE_EQ(menu().MenuButton(3)->font().pointSizeF(), 8.25);
  EXPECT_DOUBLE_EQ(menu().QuitButton()->font().pointSizeF(), 9.0);
  EXPECT_FALSE(menu().DescriptionLabel(0)->font().bold()) << "the window's default font";
}

TEST_F(MenuTest, EachStartButtonOpensItsWindowOnce) {
  for (int k = 0; k < shell::MainMenu::kDrillRows; ++k) {
    SCOPED_TRACE(k);
    QTest::mouseClick(menu().MenuButton(k), Qt::LeftButton);
    // The row decides the kind of drill, and the kind finds the window. The result is optional, so
    // it is asserted before it is dereferenced.
    const std::optional<drills::DrillKind> kind = drills::DrillAtMenuRow(k);
    ASSERT_TRUE(kind.has_value());
    drills::DrillWindow& drill = program.Drill(*kind);
    ASSERT_TRUE(drill.IsVisible());
    // Window names run two ahead of the rows: row 0 opens Form2 and row 10 opens Form12.
    EXPECT_EQ(drill.Widget()->objectName(), QStringLiteral("Form%1").arg(k + 2));
  }
  // Side by side with the menu, which stays open.
  EXPECT_EQ(VisibleWindows().size(), 12u);
  EXPECT_TRUE(menu().IsVisible());
}

TEST_F(MenuTest, SecondPressOnlyBringsTheOpenWindowToTheFront) {
  QTest::mouseClick(menu().MenuButton(8), Qt::LeftButton);
  drills::DrillWindow& drill = program.Drill(drills::DrillKind::HundredSquare);
  ASSERT_TRUE(drill.IsVisible());
  QWidget* first = drill.Widget();
  drill.StartDrill();
  // The clock is advanced by hand, so the test needs no waiting and has a time to compare after
  // the second click.
  drill.TickClock();
  const auto elapsed = drill.ElapsedSeconds;
  ASSERT_TRUE(drill.ClockRunning());
  // A rebuilt widget could happen to get the same address as the old one. The property lives on
  // the widget object itself, so finding it again proves that the object survived.
  first->setProperty("marker", 42);

  QTest::mouseClick(menu().MenuButton(8), Qt::LeftButton);
  EXPECT_EQ(drill.Widget(), first) << "not built again";
  EXPECT_EQ(first->property("marker").toInt(), 42);
  EXPECT_TRUE(drill.ClockRunning());
  EXPECT_EQ(drill.ElapsedSeconds, elapsed);
}

TEST_F(MenuTest, QuitClosesEveryWindowAtOnceWithoutCloseHandlers) {
  // The login is shown and hidden again, so quitting also meets a window that has been used but is
  // not on the screen. It is not among the four visible ones, which are the menu and the drills of
  // rows 0, 4 and 9.
  program.Login().Show();
  program.Login().Hide();
  for (const int k : {0, 4, 9}) QTest::mouseClick(menu().MenuButton(k), Qt::LeftButton);
  // Counts the closing signals of the windows open before the click. It must stay at 0: quitting
  // takes the windows down without running what a user's own closing would trigger.
  int closings = 0;
  for (platform::WindowObject* w : program.Windows()) {
    if (w->IsOpen()) {
      QObject::connect(w->Widget(), &platform::WindowWidget::closing, [&closings] { ++closings; });
    }
  }
  ASSERT_EQ(VisibleWindows().size(), 4u);

  QTest::mouseClick(menu().QuitButton(), Qt::LeftButton);
  Settle();
  for (platform::WindowObject* w : program.Windows()) EXPECT_FALSE(w->IsOpen());
  EXPECT_EQ(closings, 0);
  EXPECT_EQ(quits, 1);
  EXPECT_TRUE(VisibleWindows().empty());
  EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty() ||
              std::none_of(QApplication::topLevelWidgets().begin(),
                           QApplication::topLevelWidgets().end(),
                           [](QWidget* w) { return w->inherits("platform::WindowWidget"); }));
}

TEST_F(MenuTest, ClosedMenuLeavesDrillsWorkingAndTheirCloseButtonBringsItBack) {
  QTest::mouseClick(menu().MenuButton(1), Qt::LeftButton);
  drills::DrillWindow& drill = program.Drill(drills::DrillKind::FractionSubtraction);
  // Closing the menu must not end the program: the drill stays usable, and its close button is the
  // way back to the menu.
  menu().Widget()->close();
  Settle();
  EXPECT_FALSE(menu().IsOpen());
  ASSERT_TRUE(drill.IsVisible());
  drill.StartDrill();
  EXPECT_TRUE(drill.ClockRunning());

  QTest::mouseClick(drill.CloseButton(), Qt::LeftButton);
  EXPECT_TRUE(menu().IsVisible());
  EXPECT_FALSE(drill.IsOpen());
}

TEST_F(MenuTest, PrintSendsAnImageOfTheWindowAsShown) {
  shell_test::ScriptedPrinter printer;
  QTest::mouseClick(menu().PrintButton(), Qt::LeftButton);
  ASSERT_EQ(printer.jobs.size(), 1u);
  const QImage& image = printer.jobs[0];
  EXPECT_EQ(image.deviceIndependentSize().toSize(), menu().Widget()->size());
  // The sky beneath the controls: blue right of the welcome text, above the clouds.
  const qreal ratio = image.devicePixelRatio();
  // The point (450, 15) lies free of controls: the welcome text ends at pixel 336, the quit button
  // at 425, and the guide button begins at 496. It is scaled by the device pixel ratio because
  // pixelColor counts physical pixels.
  const QColor sky = image.pixelColor(QPoint(450, 15) * ratio);
  EXPECT_GT(sky.blue(), sky.red() + 30) << sky.name().toStdString();
  // A start button's pink face is in the picture too.
  const QPoint button = menu().MenuButton(0)->geometry().center() * ratio;
  // The button is 855 / 15 = 57 pixels wide, so 20 pixels left of its centre is still on its face.
  // The bounds fit the pink (255, 128, 255) and exclude white, whose green is too high.
  const QColor face = image.pixelColor(button + QPoint(-20, 0) * ratio);
  EXPECT_GT(face.red(), 200);
  EXPECT_GT(face.blue(), 200);
  EXPECT_LT(face.green(), 200);
}

TEST_F(MenuTest, WithoutPrinterNothingHappensAndTheProgramGoesOn) {
  shell_test::ScriptedPrinter noPrinter(false);
  QTest::mouseClick(menu().PrintButton(), Qt::LeftButton);
  // The attempt is still recorded when there is no printer, which shows that the click did reach
  // the printing step. What matters then is that the menu stays and a drill can still be opened.
  EXPECT_EQ(noPrinter.jobs.size(), 1u);
  EXPECT_TRUE(menu().IsVisible());
  QTest::mouseClick(menu().MenuButton(0), Qt::LeftButton);
  EXPECT_TRUE(program.Drill(drills::DrillKind::FractionAddition).IsVisible());
}

}  // namespace
