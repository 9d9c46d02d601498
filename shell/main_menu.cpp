#include "shell/main_menu.h"

#include <QApplication>
#include <cmath>
#include <optional>

#include "platform/input_guard.h"
#include "platform/seams.h"
#include "shell/show_screen.h"

namespace shell {
namespace {

using platform::Gothic;
using platform::Look;
using platform::Twips;

const QColor kPink(255, 128, 255);
const QColor kPaleBlue(192, 192, 255);
const QColor kMagenta(255, 0, 255);
const QColor kDarkBlue(0, 0, 192);
const QColor kDarkRed(192, 0, 0);

// One row of the menu: its top, the sizes of its title and description boxes, and the colour
// of its description (none: the window's text colour).
struct Row {
  // Sizes and positions are in twips. The top is shared by the row's start button, title and
  // description.
  int top;
  int titleWidth, titleHeight;
  int descriptionWidth, descriptionHeight;
  std::optional<QColor> colour;
};

const std::array<Row, MainMenu::kDrillRows>& Rows() {
  static const auto rows = std::to_array<Row>({
      {1320, 1215, 255, 5175, 375, kMagenta},
      {1800, 1215, 255, 5175, 375, kDarkBlue},
      {2280, 1335, 255, 6015, 615, platform::kBlack},
      {2880, 1215, 255, 5895, 615, kDarkRed},
      {3480, 1335, 375, 5895, 375, kDarkBlue},
      {3960, 1215, 375, 5895, 615, kMagenta},
      {4560, 1335, 255, 5895, 375, std::nullopt},
      {5040, 1335, 255, 5895, 375, std::nullopt},
      {5520, 1335, 255, 5895, 375, kMagenta},
      {6000, 975, 375, 5895, 615, std::nullopt},
      {6600, 1335, 375, 5895, 375, platform::kRed},
  });
  static_assert(rows.size() == MainMenu::kDrillRows, "one row a drill");
  return rows;
}

// The last row's title, the longest, is in a smaller face.
Look TitleLook(int k) { return {.font = Gothic(k == 10 ? 8.25 : 9), .transparent = true}; }

Look DescriptionLook(const Row& row) { return {.text = row.colour, .transparent = true}; }

}  // namespace

MainMenu::MainMenu(std::function<void(drills::DrillKind)> openDrill,
                   std::function<void()> openGuide, std::function<void()> quitProgram)
    : openDrill_(std::move(openDrill)),
      openGuide_(std::move(openGuide)),
      quitProgram_(std::move(quitProgram)) {}

const QString& MainMenu::Caption() {
  static const QString caption = QStringLiteral("Korvi   ペルノ");
  return caption;
}

const QString& MainMenu::WelcomeText() {
  static const QString text = QStringLiteral(
      "ようこそ コルビ 算数塾へ        あなたは  計算が 得意ですか？    苦手な人も 大丈夫！  "
      "さいしょは みんな できなかったんだよ！   この ソフトで 毎日 あそんで ください。    "
      "ゲームをたのしむ        みたいに ね！   できなかったら さいてんを  おせば 答えが       "
      "すぐに  みれるから！  ただ  なぜ まちがったか  自分で 考えて  再チャレンジしてみょうね！");
  return text;
}

const QString& MainMenu::Title(int k) {
  static const std::array titles = {
      QStringLiteral("分数のたし算"),
      QStringLiteral("分数のひき算"),
      QStringLiteral("小数の かけ算"),
      QStringLiteral("小数の わり算"),
      QStringLiteral("小数のかけ算、わり算"),
      QStringLiteral("計算の順序    （小数）"),
      QStringLiteral("分数から小数"),
      QStringLiteral("エレベーター"),
      QStringLiteral("百ますゲーム"),
      QStringLiteral("百ます応用問題"),
      QStringLiteral("エレベーター    かけ算、わり算"),
  };
  static_assert(titles.size() == kDrillRows, "one title a drill");
  return titles[static_cast<size_t>(k)];
}

const QString& MainMenu::Description(int k) {
  static const std::array descriptions = {
      QStringLiteral("分数は小数と同じように１より小さい量をあらわします。仮分数から、  "
                     "帯分数へとレベルをあげてください。くりあがりをりかいしてね！"),
      QStringLiteral("分数は小数と同じように１より小さい量をあらわします。仮分数から、  "
                     "帯分数へとレベルをあげてください。くりさがりをりかいしてね！"),
      QStringLiteral("小数のかけ算は小数点の位置にきおつけよう。１つちがうと１けた違ってきます。 "
                     "かけ算では小数点の位置はかけあわせる数字の小数点以下の数が２個であれば、"
                     "答えの小数点以下の数も2個になります。"),
      QStringLiteral(
          "小数のわり算は わる数を一度10倍、100倍したりして整数になおします。"
          "その時わられる数も同じ数をかけて計算します。こたえを出す時はそれで良いのですが、"
          "しかし あまりを出す時は、必ずもとの小数点の位置にもどしいます。"),
      QStringLiteral(
          "横式の小数のかけ算、わり算も上にかいてあることを守って 位取りにきおつけてください。"),
      QStringLiteral("３っ以上の数を計算する時は　きまりがあります。       "
                     "１）左の計算から計算していく。   "
                     "２）かけ算、わり算はたし算、ひき算より先に計算する。     "
                     "３）　（　）の中を先に計算する。   ３つの きまりを まもろう！"),
      QStringLiteral("分数を小数になおすことで 分数の数字の大きさをりかいします。"
                     "計算自体は分子を分母でわれば小数になおせます。"),
      QStringLiteral("６だんのエレベーター式たし算、ひき算。レベルが上がると けっこういきついよ  "
                     "くりかえしチャレンジして、タイムをあげよう！"),
      QStringLiteral("百ます たし算、ひき算、かけ算、わり算、計算能力アップにさいてきです。    "
                     "わり算は 整数部分までこたえよう。"),
      QStringLiteral("百ますでのおうよう問題。  文の 理解力、自分で 考える力が つきます。      "
                     "すきなところを クリックして、 毎日 １こ で いいから といてみよう。"
                     "問題の種類が多いから、はまると結構おもしろいよ！"),
      QStringLiteral("６だんのエレベーター式かけ算、わり算。 計算 けっこういきついよ  "
                     "くりかえしチャレンジして、タイムをあげよう！"),
  };
  static_assert(descriptions.size() == kDrillRows, "one description a drill");
  return descriptions[static_cast<size_t>(k)];
}

platform::WindowWidget* MainMenu::Build() {
  auto* window =
      new platform::WindowWidget(QStringLiteral("Form1"), Caption(), 8595, 7395,
                                 QApplication::palette().color(QPalette::Window), Qt::Window);
  Controls& c = controls_;

  // The sky first, so that it lies behind every other control; then the four small pictures
  // that only the picture show moves (some of them outside the client area at design).
  c.pictures[0] =
      platform::AddPicture(window, QStringLiteral("Image1"), Twips{0, 0, 9600, 7200},
                           QStringLiteral(":/pictures/sky.svg"), platform::Picture::Fit::Natural);
  QObject::connect(c.pictures[0], &platform::Picture::clicked, window,
                   [this] { PlayPictureShow(); });
  // The show draws over the sky and beneath every other control.
  c.surface = new ShowSurface(window, platform::ToPixels(Twips{0, 0, 9600, 7200}));
  c.pictures[1] = platform::AddPicture(window, QStringLiteral("Image2"), Twips{-465, 905, 480, 480},
                                       QStringLiteral(":/pictures/aeroplane.svg"));
  c.pictures[2] =
      platform::AddPicture(window, QStringLiteral("Image3"), Twips{2790, 7244, 480, 480},
                           QStringLiteral(":/pictures/shuttle.svg"));
  c.pictures[3] =
      platform::AddPicture(window, QStringLiteral("Image4"), Twips{-558, 3360, 480, 480},
                           QStringLiteral(":/pictures/cars.svg"));
  c.pictures[4] =
      platform::AddPicture(window, QStringLiteral("Image5"), Twips{8640, 3480, 480, 480},
                           QStringLiteral(":/pictures/noentry.svg"));

  const Look welcome{.transparent = true};
  c.welcomeLabel = platform::AddLabel(window, QStringLiteral("Label1"), Twips{120, 120, 4920, 1140},
                                      WelcomeText(), welcome);

  for (int k = 0; k < kDrillRows; ++k) {
    const Row& row = Rows()[static_cast<size_t>(k)];
    c.titleLabels[static_cast<size_t>(k)] = platform::AddLabel(
        window, platform::ArrayName("Label2", k),
        Twips{1080, row.top, row.titleWidth, row.titleHeight}, Title(k), TitleLook(k));
    c.descriptionLabels[static_cast<size_t>(k)] =
        platform::AddLabel(window, platform::ArrayName("Label4", k),
                           Twips{2520, row.top, row.descriptionWidth, row.descriptionHeight},
                           Description(k), DescriptionLook(row));
  }

  const Look pinkButton{.font = Gothic(8.25), .face = kPink};
  for (int k = 0; k < kDrillRows; ++k) {
    c.menuButtons[static_cast<size_t>(k)] =
        platform::AddButton(window, platform::ArrayName("Command1", k),
                            Twips{120, Rows()[static_cast<size_t>(k)].top, 855, 255},
                            QStringLiteral("スタート"), pinkButton);
    // A screen reader tells the eleven スタート buttons apart by their rows' titles.
    c.menuButtons[static_cast<size_t>(k)]->setAccessibleDescription(Title(k));
  }
  c.menuButtons[kGuideButton] =
      platform::AddButton(window, platform::ArrayName("Command1", kGuideButton),
                          Twips{7440, 240, 855, 375}, QStringLiteral("ガイド"), pinkButton);
  for (int k = 0; k <= kGuideButton; ++k) {
    QObject::connect(c.menuButtons[static_cast<size_t>(k)], &QPushButton::clicked, window,
                     [this, k] { OpenMenuEntry(k); });
  }

  const Look quitButton{.font = Gothic(9), .face = kPaleBlue};
  c.quitButton = platform::AddButton(window, QStringLiteral("Command3"), Twips{5520, 600, 855, 375},
                                     QStringLiteral("やめる"), quitButton);
  // Quitting destroys this very button: let its click finish first.
  QObject::connect(
      c.quitButton, &QPushButton::clicked, window, [this] { QuitProgram(); }, Qt::QueuedConnection);

  const Look printButton{.font = Gothic(9), .face = kPink};
  c.printButton =
      platform::AddButton(window, QStringLiteral("Command2"), Twips{7440, 840, 855, 300},
                          QStringLiteral("印刷"), printButton);
  QObject::connect(c.printButton, &QPushButton::clicked, window, [this] { PrintWindow(); });

  return window;
}

void MainMenu::Unloaded() { controls_ = {}; }

void MainMenu::OpenMenuEntry(int index) {
  if (const std::optional<drills::DrillKind> drill = drills::DrillAtMenuRow(index)) {
    openDrill_(*drill);
  } else if (index == kGuideButton) {
    openGuide_();
  }
}

// The platform:: prefix is needed: a plain PrintWindow would find this member, which takes no
// argument.
void MainMenu::PrintWindow() {
  // With no printer, or when printing fails, nothing is printed and the program goes on.
  if (Widget()) platform::PrintWindow(Widget());
}

// Runs the callback at once. The delay that lets a click finish lies in Build's queued connection,
// so a direct call from a control's handler does not get it.
void MainMenu::QuitProgram() { quitProgram_(); }

// The show's canvas on the open menu: its pictures move, its surface takes the dots and the
// credit line. Positions in the menu's drawing scale become pixels here.
class MainMenu::Canvas final : public ShowCanvas {
 public:
  explicit Canvas(MainMenu& menu)
      : menu_(menu),
        // Pixels per twip at the screen's logical DPI (15 twips a pixel at 96 dpi).
        acrossScale_(kShowUnitTwipsAcross * platform::TwipsToPixels(14400) / 14400.0),
        downScale_(kShowUnitTwipsDown * platform::TwipsToPixels(14400) / 14400.0) {}

  void MovePicture(ShowPicture picture, int left, int top) override {
    platform::Picture* p = menu_.MenuPicture(static_cast<int>(picture));
    if (!p) return;
    const QPoint at = ToPixels(left, top);
    // Most of the show's moves put a picture where it stands already.
    if (p->pos() != at) p->move(at);
  }
  void DrawDot(float x, float y, int colour) override {
    if (ShowSurface* surface = menu_.DrawingSurface()) {
      surface->DrawDot(ToPixels(x, y) - surface->pos(), platform::PaletteColour(colour));
    }
  }
  void ClearSurface() override {
    if (ShowSurface* surface = menu_.DrawingSurface()) surface->Clear();
  }
  void WriteText(int x, int y, const std::string& text) override {
    ShowSurface* surface = menu_.DrawingSurface();
    if (!surface || !menu_.Widget()) return;
    // In the window's own font and text colour.
    surface->WriteText(ToPixels(x, y) - surface->pos(), QString::fromStdString(text),
                       platform::MakeFont(platform::DefaultFont()),
                       menu_.Widget()->palette().color(QPalette::WindowText));
  }

 private:
  // Rounds to the nearest pixel, halves away from zero, so places left of or above the window
  // round like those inside: 2.5 becomes 3 and -2.5 becomes -3. A plain cast would pull both
  // towards zero.
  QPoint ToPixels(double x, double y) const {
    return {static_cast<int>(std::lround(x * acrossScale_)),
            static_cast<int>(std::lround(y * downScale_))};
  }
  MainMenu& menu_;
  // Pixels per show unit, one scale for each axis. At 96 dpi, 14400 twips are 960 pixels, so a
  // unit of 15 twips would give 15 * 960 / 14400 = 1 pixel. Worked out once for each show, as each
  // run makes a new canvas.
  double acrossScale_;
  double downScale_;
};

void MainMenu::PlayPictureShow() {
  if (!Widget() || showRunning_) return;
  showRunning_ = true;
  {
    // The show runs inside the click from start to end; clicks, keys and accessibility presses
    // and edits meanwhile are dropped, while the drill windows' clocks go on.
    platform::InputHold hold;
    Canvas canvas(*this);
    ScreenShowTime screen;
    PacedByTime paced(screen);
    RunPictureShow(canvas, showPacer_ ? *showPacer_ : paced);
  }
  showRunning_ = false;
}

}  // namespace shell
