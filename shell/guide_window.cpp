/*
 * Lays out the guide window from fixed positions in twips: the heading controls one by one, then
 * the catalogue from a static table, one pass of a loop for each row. Build() leaves pointers to
 * the controls in controls_, which the accessors read and Unloaded() sets back to null when the
 * widget is about to go. The two buttons lead to PrintWindow() and CloseGuide(); only the latter
 * calls the callback that brings up the menu, so the window's close box closes the guide without
 * it.
 */
#include "shell/guide_window.h"

#include "platform/look.h"
#include "platform/seams.h"

namespace shell {
namespace {

using platform::Gothic;
using platform::Look;
using platform::Twips;

// A catalogue line: a text box or a label with a single border, at x 2640 and 6015 twips wide.
struct CatalogueLine {
  // Decides both the control that is made and the series its object name comes from: "Text2" for a
  // box, "Label4" for a label.
  enum Kind { Box, Label } kind;
  // Boxes (0 to 7) and labels (0 to 3) are numbered separately and not strictly in row order: the
  // third row's price is box 6, while box 5 is the fifth row's description. A number used twice
  // within one kind would give two controls the same object name.
  int index;  // in its object name, among the boxes or the labels
  int top, height;
  const char* text;
};

// A product-name box, at x 120 twips.
struct NameBox {
  int top, width, height;
  double points;
  const char* text;
};

// A catalogue row: its product-name box, its description and price lines, and the face colour
// of all three.
struct CatalogueRow {
  NameBox name;
  CatalogueLine description;
  CatalogueLine price;
  QColor face;
};

const QColor kPaleGreen(192, 255, 192);
const QColor kLightGreen(128, 255, 128);
const QColor kPaleCyan(192, 255, 255);
const QColor kLightCyan(128, 255, 255);
const QColor kPaleMagenta(255, 192, 255);
const QColor kPaleRed(255, 192, 192);
const QColor kPaleBlue(192, 192, 255);

// The widest name box ends at 120 + 2415 = 2535 twips, which leaves 105 twips before the lines;
// these end at 2640 + 6015 = 8655, inside the client width of 9780.
constexpr int kLineLeft = 2640;
constexpr int kLineWidth = 6015;

const std::array<CatalogueRow, GuideWindow::kCatalogueRows>& Catalogue() {
  using L = CatalogueLine;
  // Values are matched to fields by position, so two swapped numbers still compile: a name box is
  // top, width, height, points, while a line is kind, index, top, height. A row too many is a
  // compile error, but a missing one would be filled with zeros and null text. The first row's
  // description ends at 2640 + 375 = 3015, 15 twips below the top of its price line.
  static const std::array<CatalogueRow, GuideWindow::kCatalogueRows> rows = {{
      {{2640, 2415, 450, 15.75, "ペルノ ５年"},
       {L::Box, 0, 2640, 375, "５年生の算数：分数、小数のかけ算・わり算、計算の順序、百ますゲーム"},
       {L::Box, 1, 3000, 360, "価格 3,800円（税込み）"},
       kPaleMagenta},
      {{3480, 2415, 450, 15.75, "ペルノ ６年"},
       {L::Box, 2, 3480, 375, "６年生の算数：分数のかけ算・わり算、比、速さ、円の面積"},
       {L::Box, 3, 3840, 360, "価格 3,800円（税込み）"},
       kPaleCyan},
      {{4200, 2415, 360, 12, "ペルノ ４年"},
       {L::Box, 4, 4200, 360, "４年生の算数：わり算の筆算、小数のしくみ、がい数、角の大きさ"},
       {L::Box, 6, 4560, 360, "価格 3,500円（税込み）"},
       kPaleGreen},
      {{4920, 1335, 375, 12, "かんじ塾"},
       {L::Label, 0, 4920, 375, "小学校でならう漢字を、書きじゅんから 一字ずつ おぼえます。"},
       {L::Box, 7, 5280, 360, "価格 4,200円（税込み）"},
       kPaleRed},
      {{5760, 1335, 375, 12, "ことば塾"},
       {L::Box, 5, 5760, 375, "ことわざや 四字熟語を クイズで たのしく おぼえます。"},
       {L::Label, 1, 6120, 375, "価格 2,800円（税込み）"},
       kLightCyan},
      {{6600, 1815, 495, 12, "学校セット"},
       {L::Label, 2, 6600, 375, "ペルノ ４年・５年・６年と かんじ塾の セット（学校・塾むけ）"},
       {L::Label, 3, 6960, 495,
        "価格 29,800円（税込み）。10台まで つかえます。それより多いときは おといあわせください。"},
       kLightGreen},
  }};
  return rows;
}

QString Utf8(const char* text) { return QString::fromUtf8(text); }

// A text box holding `text`, shown from its start and named for a screen reader by
// `spokenName`.
QLineEdit* AddFilledTextBox(QWidget* window, const QString& name, Twips at, const Look& look,
                            const QString& spokenName, const QString& text) {
  QLineEdit* box = platform::AddTextBox(window, name, at, look);
  box->setAccessibleName(spokenName);
  box->setText(text);
  // setText() leaves the cursor at the end, which would scroll a text longer than the box to its
  // last characters.
  box->setCursorPosition(0);
  return box;
}

// A catalogue line; a box is named for a screen reader by `spokenName`.
QWidget* AddCatalogueLine(QWidget* window, const CatalogueLine& line, const QColor& face,
                          const QString& spokenName) {
  const bool label = line.kind == CatalogueLine::Label;
  // Only a label asks for a border through its look.
  const Look look{.font = Gothic(9.75), .face = face, .border = label};
  const Twips at{kLineLeft, line.top, kLineWidth, line.height};
  if (label) {
    // spokenName is not used for a label.
    return platform::AddLabel(window, platform::ArrayName("Label4", line.index), at,
                              Utf8(line.text), look);
  }
  return AddFilledTextBox(window, platform::ArrayName("Text2", line.index), at, look, spokenName,
                          Utf8(line.text));
}

}  // namespace

GuideWindow::GuideWindow(std::function<void()> showMenu) : showMenu_(std::move(showMenu)) {}

platform::WindowWidget* GuideWindow::Build() {
  // Show() takes the returned widget into its own pointer; the pointers in controls_ own nothing.
  auto* window = new platform::WindowWidget(QStringLiteral("Form13"), QStringLiteral("ガイド"),
                                            9780, 8400, platform::kWhite, Qt::Window);
  Controls& c = controls_;

  const Look title{.font = Gothic(12), .face = kPaleGreen};
  c.titleLabel = platform::AddLabel(window, QStringLiteral("Label1"), Twips{240, 120, 3975, 375},
                                    QStringLiteral("コルビ設計 ソフトのごあんない"), title);

  const Look webNote{.font = Gothic(9.75), .face = kLightGreen};
  c.webNoteLabel =
      platform::AddLabel(window, QStringLiteral("Label2"), Twips{4920, 120, 3975, 255},
                         QStringLiteral("くわしくは ホームページを ごらんください"), webNote);

  const Look webAddress{.font = Gothic(12), .text = platform::kRed};
  c.webAddressBox = AddFilledTextBox(window, QStringLiteral("Text4"), Twips{5160, 480, 3735, 375},
                                     webAddress, QStringLiteral("ホームページのアドレス"),
                                     QStringLiteral("https://www.korvi.example/"));

  const Look products{.font = Gothic(11.25), .face = kPaleCyan, .text = platform::kBlack};
  c.productsLabel = platform::AddLabel(
      window, QStringLiteral("Label3"), Twips{240, 1080, 7455, 735},
      QStringLiteral("コルビ設計では、小学生が 家でも 学校でも たのしく 学べるソフトを "
                     "つくっています。学年や 教科に あわせて えらんでください。"),
      products);

  const Look closeLook{.font = Gothic(9), .face = kPaleBlue};
  c.closeButton =
      platform::AddButton(window, QStringLiteral("Command3"), Twips{7920, 1080, 975, 375},
                          QStringLiteral("とじる"), closeLook);
  // With the window as context object, the connection ends with the widget, so the lambda cannot
  // be called for a window that is gone.
  QObject::connect(c.closeButton, &QPushButton::clicked, window, [this] { CloseGuide(); });

  const Look printLook{.font = Gothic(9.75), .face = kPaleBlue};
  c.printButton =
      platform::AddButton(window, QStringLiteral("Command6"), Twips{7920, 1560, 975, 375},
                          QStringLiteral("いんさつ"), printLook);
  QObject::connect(c.printButton, &QPushButton::clicked, window, [this] { PrintWindow(); });

  const Look orderNote{.face = platform::kWhite};
  c.orderNoteLabel = platform::AddLabel(
      window, QStringLiteral("Label5"), Twips{360, 2040, 6735, 375},
      QStringLiteral("おもうしこみは ホームページ または おでんわで どうぞ。"), orderNote);

  for (int row = 0; row < kCatalogueRows; ++row) {
    // The reference stays good because the table is a static that is built once, at the first
    // call.
    const CatalogueRow& r = Catalogue()[static_cast<size_t>(row)];
    const Look nameLook{.font = Gothic(r.name.points), .face = r.face};
    const QString product = Utf8(r.name.text);
    controls_.productNameBoxes[static_cast<size_t>(row)] =
        AddFilledTextBox(window, platform::ArrayName("Text1", row),
                         Twips{120, r.name.top, r.name.width, r.name.height}, nameLook,
                         QStringLiteral("商品%1の名前").arg(row + 1), product);
    // The product's name is put in front, so that each box is announced with its row: "ペルノ ５年の説明"
    // for the first.
    controls_.descriptionLines[static_cast<size_t>(row)] =
        AddCatalogueLine(window, r.description, r.face, product + QStringLiteral("の説明"));
    controls_.priceLines[static_cast<size_t>(row)] =
        AddCatalogueLine(window, r.price, r.face, product + QStringLiteral("の価格"));
  }
  return window;
}

// Runs while the widget still exists, just before it is hidden and deleted. Without this reset the
// accessors would hand out dangling pointers until the next Build().
void GuideWindow::Unloaded() { controls_ = {}; }

// Does nothing while the guide is closed. The call inside needs its namespace: the bare name would
// find this method.
void GuideWindow::PrintWindow() {
  // With no printer, or when printing fails, nothing is printed and the program goes on.
  if (Widget()) platform::PrintWindow(Widget());
}

void GuideWindow::CloseGuide() {
  // The menu is asked for before the guide goes, so the guide need not be the last visible window
  // when it hides. An empty callback is skipped, since calling one would throw.
  if (showMenu_) showMenu_();
  // Safe to call from the button's own click: Close() ends in deleteLater(), so the button
  // outlives this handler.
  Close();
}

}  // namespace shell
