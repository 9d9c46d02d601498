// What every window takes from the desktop, and gives it: the standard light colours under a
// dark theme, the program's own icon, a name a screen reader can say for every control, and
// menu texts that stand out from the sky behind them.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "platform/controls.h"
#include "platform/style.h"
#include "shell/main_menu.h"
#include "tests/shell/shell_fixture.h"

namespace {

class Desktop : public shell_test::ProgramTest {
 protected:
  // Opens every window of the program; each is found by its designed name.
  void OpenEveryWindow() {
    for (platform::WindowObject* window : program.Windows()) {
      window->Show();
      windows_[window->Widget()->objectName()] = window->Widget();
    }
  }
  QWidget* Control(const QString& window, const QString& control) {
    QWidget* w = windows_[window];
    return w ? w->findChild<QWidget*>(control) : nullptr;
  }
  std::map<QString, QWidget*> windows_;
};

// --- the dark theme ---

// The palette a desktop's dark theme gives: white text on dark faces.
QPalette DarkPalette() {
  QPalette dark;
  for (auto role : {QPalette::Window, QPalette::Button, QPalette::Base, QPalette::AlternateBase}) {
    dark.setColor(role, QColor(45, 45, 45));
  }
  for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text,
                    QPalette::BrightText, QPalette::PlaceholderText}) {
    dark.setColor(role, QColor(255, 255, 255));
  }
  dark.setColor(QPalette::Light, QColor(80, 80, 80));
  dark.setColor(QPalette::Dark, QColor(20, 20, 20));
  dark.setColor(QPalette::Shadow, QColor(0, 0, 0));
  return dark;
}

// The sum of the three channels' differences from black.
int FromBlack(QColor c) { return c.red() + c.green() + c.blue(); }

// The darkest pixel inside an image's outer three pixels, where a border may stand.
int DarkestPixelInside(const QImage& image) {
  int darkest = 3 * 255;
  for (int y = 3; y < image.height() - 3; ++y) {
    for (int x = 3; x < image.width() - 3; ++x) {
      darkest = std::min(darkest, FromBlack(image.pixelColor(x, y)));
    }
  }
  return darkest;
}

// A control that writes in the system's text colour, and a text to write into it (none: its
// own caption).
struct SystemText {
  const char* window;
  const char* control;
  const char* text;
};

// Under a dark desktop palette the program's style gives back the standard light palette: the
// windows' faces stay light and every text in the system's text colour is written in black.
TEST_F(Desktop, WindowsKeepTheirDesignedColoursUnderADarkTheme) {
  QApplication::setPalette(DarkPalette());
  // The test main set the first style before the application existed, so the application does
  // not own it and setting another one leaves it behind.
  const std::unique_ptr<QStyle> first(QApplication::style());
  platform::InstallProgramStyle();
  OpenEveryWindow();

  const SystemText texts[] = {
      {"Form1", "Label2(0)", nullptr},        // a menu title over the sky
      {"Form1", "Command1(0)", nullptr},      // a button's caption
      {"Form13", "Label5", nullptr},          // the guide's note on white
      {"Form13", "Text1(0)", nullptr},        // a product name box
      {"Form2", "Label1(0)", "88"},           // a fraction's numerator
      {"Form2", "Text1(0)", "88"},            // a pupil's box
      {"Form10", "Label1(0)", "88"},          // a board's column header
      {"Form11", "Text1(1)", "88"},           // a board's cell
      {"frmLogin", "lblLabels(0)", nullptr},  // the login caption on the window face
  };
  for (const SystemText& t : texts) {
    SCOPED_TRACE(std::string(t.window) + " " + t.control);
    QWidget* control = Control(QString::fromUtf8(t.window), QString::fromUtf8(t.control));
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(control->isVisible());
    if (t.text) platform::SetBoxText(control, QString::fromUtf8(t.text));
    EXPECT_LE(DarkestPixelInside(control->grab().toImage()), 60) << "no stroke in black";
  }
  // The faces painted in the system's window colour stay the standard light grey.
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  const QColor standardWindow = fusion->standardPalette().color(QPalette::Window);
  for (const char* window : {"frmSplash", "frmLogin", "Form1"}) {
    SCOPED_TRACE(window);
    const QImage face = windows_[QString::fromUtf8(window)]->grab().toImage();
    EXPECT_EQ(face.pixelColor(face.width() / 2, face.height() - 3).name(), standardWindow.name());
  }
}

// --- the icon ---

TEST_F(Desktop, EveryWindowShowsTheProgramsIcon) {
  OpenEveryWindow();
  const QImage programIcon = QIcon(QStringLiteral(":/pictures/icon.svg")).pixmap(32).toImage();
  ASSERT_FALSE(programIcon.isNull());
  for (const auto& [name, window] : windows_) {
    SCOPED_TRACE(name.toStdString());
    ASSERT_FALSE(window->windowIcon().isNull());
    EXPECT_EQ(window->windowIcon().pixmap(32).toImage(), programIcon);
  }
}

// --- screen readers ---

QString Spoken(QWidget* control, QAccessible::Text what) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
  return accessible ? accessible->text(what) : QString();
}

// Every control the keyboard reaches, visible now or only once a drill has started, has a name
// a screen reader says; the menu's スタート buttons are told apart by their rows' titles.
TEST_F(Desktop, EveryFocusableControlHasAnAccessibleName) {
  OpenEveryWindow();
  for (const auto& [name, window] : windows_) {
    for (QWidget* control : window->findChildren<QWidget*>()) {
      if (control->focusPolicy() == Qt::NoFocus) continue;
      EXPECT_FALSE(Spoken(control, QAccessible::Name).isEmpty())
          << name.toStdString() << " " << control->objectName().toStdString();
    }
  }
  for (int k = 0; k < shell::MainMenu::kDrillRows; ++k) {
    QWidget* start = Control(QStringLiteral("Form1"), platform::ArrayName("Command1", k));
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(Spoken(start, QAccessible::Description), shell::MainMenu::Title(k)) << k;
  }
  // A few names, which say what a box holds and where it stands.
  const std::pair<const char*, const char*> names[] = {
      {"Form2 Text1(2)", "問題2の分子"}, {"Form3 Text2(4)", "問題5の整数部分"},
      {"Form5 Text9(3)", "問題4の商"},   {"Form11 Text3(4)", "3行5列"},
      {"Form2 Text11(2)", "名前"},       {"Form13 Text4", "ホームページのアドレス"},
  };
  for (const auto& [where, spoken] : names) {
    const QStringList parts = QString::fromUtf8(where).split(QChar(' '));
    QWidget* control = Control(parts[0], parts[1]);
    ASSERT_NE(control, nullptr) << where;
    EXPECT_EQ(Spoken(control, QAccessible::Name), QString::fromUtf8(spoken)) << where;
  }
}

// A board's cell that a line break turns into a multi-line box keeps its name.
TEST_F(Desktop, ABoardCellKeepsItsNameWhenItTakesALineBreak) {
  OpenEveryWindow();
  auto* cell = qobject_cast<QLineEdit*>(Control(QStringLiteral("Form10"), "Text3(4)"));
  ASSERT_NE(cell, nullptr);
  cell->setText(QStringLiteral("1\r\n2"));
  shell_test::Settle();
  auto* box = qobject_cast<QPlainTextEdit*>(Control(QStringLiteral("Form10"), "Text3(4)"));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(Spoken(box, QAccessible::Name), QStringLiteral("3行5列"));
}

// --- the menu's texts over the sky ---

// WCAG's relative luminance and contrast ratio.
double Luminance(QColor c) {
  const auto channel = [](int v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double Contrast(QColor a, QColor b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Every title and description of the menu stands out from every pixel of the sky behind it by
// at least 2.5 : 1.
TEST_F(Desktop, MenuTextsStandOutFromTheSky) {
  program.Menu().Show();
  QWidget* menu = program.Menu().Widget();
  QWidget* sky = menu->findChild<QWidget*>(QStringLiteral("Image1"));
  ASSERT_NE(sky, nullptr);
  const QImage behind = sky->grab().toImage();
  for (int k = 0; k < shell::MainMenu::kDrillRows; ++k) {
    for (const char* array : {"Label2", "Label4"}) {
      auto* label = menu->findChild<QWidget*>(platform::ArrayName(array, k));
      ASSERT_NE(label, nullptr);
      const QColor text = platform::TextColour(label);
      const QRect area = QRect(sky->mapFrom(menu, label->pos()), label->size()) & behind.rect();
      double worst = 21;
      for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
          worst = std::min(worst, Contrast(text, behind.pixelColor(x, y)));
        }
      }
      EXPECT_GE(worst, 2.5) << array << "(" << k << ") in " << text.name().toStdString();
    }
  }
}

}  // namespace
