// What every window paints, read from its pixels rather than from its palette: each button's
// flat face, thin border, caption face and pressed state; the faces of option buttons, groups and
// labels; the text colour of text boxes and of labels with a coloured text.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "drills/drill_list.h"
#include "platform/controls.h"
#include "platform/look.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/drill_names.h"

namespace {

using platform::Font;
using platform::Gothic;
using platform::Mincho;

const QColor kWhite(255, 255, 255);
const QColor kPink(255, 128, 255);        // the menu's buttons
const QColor kLilac(192, 192, 255);       // drill buttons and groups, the menu's やめる
const QColor kClockPink(255, 128, 128);   // small clock caption, score label Label17
const QColor kScoreLilac(255, 192, 255);  // score label Label9
const QColor kPaleGreen(192, 255, 192);
const QColor kYellow(255, 255, 128);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kBlack(0, 0, 0);
const QColor kBoardCyan(192, 255, 255);  // the drill windows' colour

// The designed names of every drill window but `except` (none: every one), from the list of the
// drills.
std::string EveryDrill(const char* except = "") {
  std::string names;
  for (const drills::DrillEntry& entry : drills::Drills()) {
    const std::string name = entry.frame().identity.name;
    if (name == except) continue;
    names += (names.empty() ? "" : " ") + name;
  }
  return names;
}

// Groups of windows by their designed names.
constexpr const char* kSmallClock = "Form2 Form3 Form4 Form5 Form8 Form9 Form12";
constexpr const char* kLargeClock = "Form6 Form7 Form10 Form11";
constexpr const char* kLevelGroup = "Form2 Form3 Form4 Form5 Form6 Form7 Form8 Form9 Form10 Form12";
constexpr const char* kOptionGroup = "Form2 Form3 Form6 Form9 Form10";  // visible ones

// One face: in each of the windows, the control paints `face` over its face. A button also
// writes its caption in `caption`; a text box writes its text in `text`.
struct Face {
  std::string windows;
  const char* control;
  QColor face;
  std::optional<Font> caption = std::nullopt;
  std::optional<QColor> text = std::nullopt;
};

// The system's button face, which the login dialog's buttons keep.
QColor SystemButtonFace() { return QApplication::palette().color(QPalette::Button); }

std::vector<Face> Faces() {
  return {
      // The main menu: pink buttons, one lilac.
      {"Form1", "Command1(0)", kPink, Gothic(8.25)},
      {"Form1", "Command2", kPink, Gothic(9)},
      {"Form1", "Command3", kLilac, Gothic(9)},
      // The login dialog: the system's face; OK is the default button.
      {"frmLogin", "cmdOK", SystemButtonFace(), platform::DefaultFont()},
      {"frmLogin", "cmdCancel", SystemButtonFace(), platform::DefaultFont()},
      // The guide window: a title, notes, a catalogue of six rows, each in its own colour.
      {"Form13", "Label1", kPaleGreen},
      {"Form13", "Label2", QColor(128, 255, 128)},
      {"Form13", "Text4", kWhite, std::nullopt, kRed},
      {"Form13", "Label3", QColor(192, 255, 255)},
      {"Form13", "Command3", kLilac, Gothic(9)},
      {"Form13", "Command6", kLilac, Gothic(9.75)},
      {"Form13", "Label5", kWhite},
      {"Form13", "Text1(0)", QColor(255, 192, 255)},
      {"Form13", "Text2(0)", QColor(255, 192, 255)},
      {"Form13", "Text1(1)", QColor(192, 255, 255)},
      {"Form13", "Text1(2)", kPaleGreen},
      {"Form13", "Text1(3)", QColor(255, 192, 192)},
      {"Form13", "Label4(0)", QColor(255, 192, 192)},
      {"Form13", "Text1(4)", QColor(128, 255, 255)},
      {"Form13", "Text1(5)", QColor(128, 255, 128)},
      {"Form13", "Label4(1)", QColor(128, 255, 255)},
      {"Form13", "Label4(3)", QColor(128, 255, 128)},
      // The drill window's frame.
      {EveryDrill("Form8"), "Command1", kLilac, Mincho(9)},
      {"Form8", "Command1", kLilac, Mincho(9.75)},
      {EveryDrill(), "Command2", kLilac},
      {kLevelGroup, "Frame2", kLilac},
      {kLevelGroup, "Option5", kWhite},
      {kLevelGroup, "Option7", kWhite},
      {kOptionGroup, "Frame1", kLilac},
      {kOptionGroup, "Option1", kWhite},
      {kOptionGroup, "Option2", kWhite},  // the system's window colour
      {"Form10", "Option4", kWhite},
      {kSmallClock, "Label5", kClockPink},
      {kLargeClock, "Label5", kWhite},
      {EveryDrill(), "Label4", kWhite},
      {kSmallClock, "Label17", kClockPink},
      {kLargeClock, "Label9", kScoreLilac},
      {"Form2 Form3 Form4 Form5 Form8 Form9 Form12", "Label7(2)", kWhite},
      {"Form5 Form6 Form7 Form10 Form11", "Label7(0)", kWhite},
      // The sheets. The fraction sheets: white operands, signs and boxes, red corrections, a blue
      // instruction, pale green strips under the answers.
      {"Form2 Form3", "Label11", kWhite, std::nullopt, kBlue},
      {"Form2 Form3", "Label10(0)", kWhite},
      {"Form2 Form3", "Label1(0)", kWhite},
      {"Form2 Form3", "Label6(0)", kWhite},
      {"Form2 Form3", "Text2(0)", kWhite, std::nullopt, kBlack},
      {"Form2 Form3", "Text1(0)", kWhite, std::nullopt, kBlack},
      {"Form2 Form3", "Label3(0)", kWhite, std::nullopt, kRed},
      {"Form2 Form3", "Label9(0)", kWhite, std::nullopt, kRed},
      {"Form2", "Label8(1)", kPaleGreen},
      {"Form3", "Label8(8)", kPaleGreen},
      {"Form8", "Label7(0)", kWhite},
      {"Form8", "Label1(0)", kWhite},
      {"Form8", "Label3(0)", kWhite},
      {"Form8", "Label6(0)", kWhite},
      {"Form8", "Text1(0)", kWhite, std::nullopt, kBlack},
      {"Form8", "Label8(0)", kWhite, std::nullopt, kRed},
      {"Form8", "Label16(0)", kWhite},
      // Long division: white divisor and dividend, white boxes, red boxes for the corrections,
      // a red hint.
      {"Form5", "Label11(0)", kWhite},
      {"Form5", "Label10(0)", kWhite},
      {"Form5", "Text9(0)", kWhite, std::nullopt, kBlack},
      {"Form5", "Text11(3)", kWhite, std::nullopt, kBlack},
      {"Form5", "Text16(0)", kWhite, std::nullopt, kRed},
      {"Form5", "Text22(0)", kWhite, std::nullopt, kRed},
      {"Form5", "Label7(1)", kWhite, std::nullopt, kRed},
      // Horizontal multiplication and division: green first and yellow second operands, white
      // signs, white boxes, red corrections, a black instruction.
      {"Form6", "Label1(0)", kPaleGreen},
      {"Form6", "Label2(0)", kYellow},
      {"Form6", "Label10(0)", kWhite},
      {"Form6", "Label10(10)", kWhite},
      {"Form6", "Text1(0)", kWhite, std::nullopt, kBlack},
      {"Form6", "Label11(0)", kWhite, std::nullopt, kRed},
      {"Form6", "Label3", kWhite, std::nullopt, kBlack},
      // Order of operations: white operands, operators, brackets and boxes, red corrections and
      // a red instruction.
      {"Form7", "Label1(0)", kWhite},
      {"Form7", "Label12(0)", kWhite},
      {"Form7", "Label10(0)", kWhite},
      {"Form7", "Label14(0)", kWhite},
      {"Form7", "Text1(0)", kWhite, std::nullopt, kBlack},
      {"Form7", "Label11(0)", kWhite, std::nullopt, kRed},
      {"Form7", "Label3", kWhite, std::nullopt, kRed},
      // The elevators: white title, numbers and signs, red corrections.
      {"Form9 Form12", "Label6(5)", kWhite},
      {"Form9 Form12", "Label3", kWhite},
      {"Form9 Form12", "Label1(0)", kWhite},
      {"Form9 Form12", "Label1(1)", kWhite},
      {"Form9 Form12", "Label2(0)", kWhite},
      {"Form9 Form12", "Text1(0)", kWhite, std::nullopt, kBlack},  // the system's colours
      {"Form9 Form12", "Label9(0)", kWhite, std::nullopt, kRed},
      // The division ladder: white divisors, brackets, dividend and last quotient, red corrections.
      {"Form12", "Label1(8)", kWhite},
      {"Form12", "Label2(11)", kWhite},
      {"Form12", "Label1(7)", kWhite},
      {"Form12", "Label1(16)", kWhite},
      {"Form12", "Text1(6)", kWhite, std::nullopt, kBlack},
      {"Form12", "Label9(6)", kWhite, std::nullopt, kRed},
      {"Form10", "Label1(0)", kPaleGreen},
      {"Form10", "Label2(0)", kYellow},
      {"Form10", "Text1(0)", kWhite, std::nullopt, kRed},
      // The word-problem board: cells in the window's colour with the system's text colour,
      // headers on the window's colour, the problem in red on white.
      {"Form11", "Text1(0)", kBoardCyan, std::nullopt, kBlack},
      {"Form11", "Text2(4)", kBoardCyan, std::nullopt, kBlack},
      {"Form11", "Label1(0)", kBoardCyan},
      {"Form11", "Label2(0)", kBoardCyan},
      {"Form11", "Label3", kWhite, std::nullopt, kRed},
  };
}

// --- reading pixels ---

int Distance(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
         std::abs(a.blue() - b.blue());
}

std::string Name(QColor c) {
  return "RGB(" + std::to_string(c.red()) + "," + std::to_string(c.green()) + "," +
         std::to_string(c.blue()) + ")";
}

QColor At(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

// The colour most pixels of `area` have, and the share of them that have it.
std::pair<QColor, double> MainColour(const QImage& image, QRect area) {
  std::map<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y) | 0xff000000u];
  }
  const auto most =
      std::max_element(counts.begin(), counts.end(),
                       [](const auto& a, const auto& b) { return a.second < b.second; });
  return {QColor::fromRgb(most->first), double(most->second) / (area.width() * area.height())};
}

// The inside of a control's face, `inset` pixels from its edges, as far as it is that large.
QRect Inside(const QImage& image, int inset) {
  const int dx = std::min(inset, (image.width() - 1) / 2);
  const int dy = std::min(inset, (image.height() - 1) / 2);
  return image.rect().adjusted(dx, dy, -dx, -dy);
}

// The pixels that are not the face: the caption's ink.
std::vector<bool> Ink(const QImage& image, QColor face) {
  std::vector<bool> ink(static_cast<size_t>(image.width() * image.height()));
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      ink[static_cast<size_t>(y * image.width() + x)] = Distance(At(image, x, y), face) > 150;
    }
  }
  return ink;
}

// How far the caption's ink on `painted` differs from the caption written in `font`, centred on
// a face of the same size: the share of ink pixels that only one of them has, at the best of
// the nine placements a pixel apart.
double CaptionMismatch(const QImage& painted, QRect inside, QColor face, const QString& caption,
                       const Font& font) {
  QImage reference(painted.size(), QImage::Format_ARGB32);
  reference.fill(face);
  {
    QPainter p(&reference);
    p.setFont(platform::MakeFont(font));
    p.setPen(Qt::black);
    p.drawText(reference.rect(), Qt::AlignCenter, caption);
  }
  const std::vector<bool> a = Ink(painted, face);
  const std::vector<bool> b = Ink(reference, face);
  const int w = painted.width();
  double best = 1.0;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      int either = 0, one = 0;
      for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
          const int rx = x + dx, ry = y + dy;
          const bool pa = a[static_cast<size_t>(y * w + x)];
          const bool pb = painted.rect().contains(rx, ry) && b[static_cast<size_t>(ry * w + rx)];
          either += pa || pb;
          one += pa != pb;
        }
      }
      if (either > 0) best = std::min(best, double(one) / either);
    }
  }
  return best;
}

// --- the checks ---

// Most of the face, inside its border, is the face colour.
void ExpectFilled(const QImage& image, QColor face, int inset) {
  const auto [colour, share] = MainColour(image, Inside(image, inset));
  EXPECT_EQ(Name(colour), Name(face));
  EXPECT_GE(share, 0.4) << "the face colour covers too little of the face";
}

// A button: the face flat up to its corners, inside a thin border, the caption in its designed
// face, and, pressed, a darker face.
void ExpectButton(QPushButton* button, const Face& f) {
  const QImage image = button->grab().toImage();
  ExpectFilled(image, f.face, 2);
  const int w = image.width(), h = image.height();
  const QPoint corners[] = {{2, 2}, {w - 3, 2}, {2, h - 3}, {w - 3, h - 3}};
  for (const QPoint c : corners) {
    EXPECT_EQ(Name(At(image, c.x(), c.y())), Name(f.face)) << "flat at " << c.x() << "," << c.y();
  }
  for (const QPoint edge :
       {QPoint(0, h / 2), QPoint(w / 2, 0), QPoint(w - 1, h / 2), QPoint(w / 2, h - 1)}) {
    EXPECT_GT(Distance(At(image, edge.x(), edge.y()), f.face), 90)
        << "a border at " << edge.x() << "," << edge.y();
  }
  if (f.caption) {
    EXPECT_LT(CaptionMismatch(image, Inside(image, 3), f.face, button->text(), *f.caption), 0.05)
        << "the caption is not written in its designed face";
  }

  button->setDown(true);
  const QImage pressed = button->grab().toImage();
  button->setDown(false);
  for (const QPoint c : corners) {
    const QColor now = At(pressed, c.x(), c.y());
    EXPECT_LT(now.lightness(), f.face.lightness() - 15)
        << "pressed, darker at " << c.x() << "," << c.y() << ": " << Name(now);
  }
}

// A text box or label writes in its text colour on its face. A label that sizes itself to its
// caption gets blanks around the digits, so that some face shows beside the strokes.
void ExpectTextBox(QWidget* box, const Face& f) {
  const QString designed = platform::BoxText(box);
  const auto* label = qobject_cast<platform::Label*>(box);
  platform::SetBoxText(
      box, label && label->AutoSize() ? QStringLiteral("   88   ") : QStringLiteral("88"));
  const QImage image = box->grab().toImage();
  platform::SetBoxText(box, designed);
  ExpectFilled(image, f.face, 3);
  int nearest = 3 * 255;
  const QRect inside = Inside(image, 3);
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      nearest = std::min(nearest, Distance(At(image, x, y), *f.text));
    }
  }
  EXPECT_LE(nearest, 60) << "no stroke of the text in " << Name(*f.text);
}

void ExpectFace(QWidget* control, const Face& f) {
  if (auto* button = qobject_cast<QPushButton*>(control)) {
    ExpectButton(button, f);
  } else if (f.text) {
    ExpectTextBox(control, f);
  } else if (qobject_cast<QGroupBox*>(control)) {
    // The group's own painting, without the options standing on it, inside its frame line.
    QImage image(control->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    control->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    ExpectFilled(image, f.face, 3);
  } else {
    // Options and labels: inside any single border.
    ExpectFilled(control->grab().toImage(), f.face, 2);
  }
}

class PaintedFaces : public shell_test::ProgramTest {
 protected:
  // Shows the windows, then checks every face that stands in one of them; returns the designed
  // names of the windows that the faces name and that are not among them.
  std::set<std::string> ExpectFacesIn(const std::vector<platform::WindowObject*>& windows) {
    std::map<QString, QWidget*> shown;
    for (platform::WindowObject* window : windows) {
      window->Show();
      shown[window->Widget()->objectName()] = window->Widget();
    }
    std::set<std::string> others;
    for (const Face& f : Faces()) {
      for (const QString& name : QString::fromStdString(f.windows).split(QChar(' '))) {
        const auto window = shown.find(name);
        if (window == shown.end()) {
          others.insert(name.toStdString());
          continue;
        }
        SCOPED_TRACE(name.toStdString() + " " + f.control);
        QWidget* control = window->second->findChild<QWidget*>(QString::fromUtf8(f.control));
        EXPECT_NE(control, nullptr);
        if (!control) continue;
        EXPECT_TRUE(control->isVisible());
        if (control->isVisible()) ExpectFace(control, f);
      }
    }
    return others;
  }
};

TEST_F(PaintedFaces, EveryControlOfTheShellPaintsItsDesignedFace) {
  const std::set<std::string> others =
      ExpectFacesIn({&program.Splash(), &program.Login(), &program.Menu(), &program.Guide()});
  // The faces name no window but these and the drill windows, which the test below checks.
  std::set<std::string> drillWindows;
  for (const drills::DrillEntry& entry : drills::Drills()) {
    drillWindows.insert(entry.frame().identity.name);
  }
  for (const std::string& name : others) EXPECT_TRUE(drillWindows.count(name)) << name;
}

class DrillPaintedFaces : public PaintedFaces,
                          public ::testing::WithParamInterface<drills::DrillEntry> {};

TEST_P(DrillPaintedFaces, EveryControlPaintsItsDesignedFace) {
  ExpectFacesIn({&program.Drill(GetParam().kind)});
}

INSTANTIATE_TEST_SUITE_P(EveryDrill, DrillPaintedFaces, ::testing::ValuesIn(drills::Drills()),
                         test_support::DrillName);

}  // namespace
