#include "shell/splash.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/program_info.h"

namespace shell {
namespace {

using platform::Gothic;
using platform::Look;
using platform::Twips;

// A key press that produces a character: a letter, a digit, a blank, or a control character
// such as Enter, Esc, Backspace, Tab and Ctrl with a letter. Arrows, function keys, Shift, Ctrl,
// Alt and the editing keys (Delete among them, whose text some platforms give as DEL) produce
// none. Nor does a key held with Alt or the system key (a menu access or system key), though
// some platforms give it the key's text; Ctrl with Alt stands for AltGr there, and produces
// the printable character it gives.
bool ProducesACharacter(const QKeyEvent* event) {
  if (event->key() == Qt::Key_Delete) return false;
  const QString text = event->text();
  if (text.isEmpty()) return false;
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  if (modifiers & Qt::MetaModifier) return false;
  if (modifiers & Qt::AltModifier) {
    return (modifiers & Qt::ControlModifier) && text.at(0).isPrint();
  }
  return true;
}

// The splash window's own widget: every key press reaches the window (key preview), and no
// control takes the focus, so the window itself holds it. It has a fixed dialog's border and no
// title bar: the border is painted inside the client area's edge.
class SplashWidget final : public platform::WindowWidget {
 public:
  SplashWidget(std::function<void()> onCharacter)
      : platform::WindowWidget(QStringLiteral("frmSplash"), QString(), 7380, 4245,
                               QApplication::palette().color(QPalette::Window),
                               Qt::Tool | Qt::FramelessWindowHint),
        onCharacter_(std::move(onCharacter)) {
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(size());
  }

 protected:
  // Every key press comes here first, Tab included, before it could move the focus.
  bool event(QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      if (ProducesACharacter(key)) {
        key->accept();
        onCharacter_();
      } else {
        key->ignore();
      }
      return true;
    }
    return platform::WindowWidget::event(event);
  }
  void paintEvent(QPaintEvent* event) override {
    platform::WindowWidget::paintEvent(event);
    PaintDialogBorder();
  }
  void showEvent(QShowEvent* event) override {
    platform::WindowWidget::showEvent(event);
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
  }

 private:
  // A fixed dialog's raised border, two pixels wide, along the client area's edge: the face
  // and light colours along the top and left, the shadow and dark colours along the bottom and
  // right, the outer line of each pair first.
  void PaintDialogBorder() {
    QPainter painter(this);
    const QPalette& pal = palette();
    QRect r = rect();
    const QColor rings[2][2] = {{pal.color(QPalette::Button), pal.color(QPalette::Shadow)},
                                {pal.color(QPalette::Light), pal.color(QPalette::Dark)}};
    for (const auto& ring : rings) {
      painter.setPen(ring[0]);
      painter.drawLine(r.topLeft(), r.topRight() - QPoint(1, 0));
      painter.drawLine(r.topLeft(), r.bottomLeft() - QPoint(0, 1));
      painter.setPen(ring[1]);
      painter.drawLine(r.bottomLeft(), r.bottomRight());
      painter.drawLine(r.topRight(), r.bottomRight());
      r.adjust(1, 1, -1, -1);
    }
  }

  std::function<void()> onCharacter_;
};

// Turns a left click on the frame's own area (press and release on it) into a call. Clicks
// on the labels and the logo stop at them and never get here.
class FrameClick final : public QObject {
 public:
  FrameClick(QGroupBox* frame, std::function<void()> onClick)
      : QObject(frame), onClick_(std::move(onClick)) {
    frame->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* frame = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::MouseButtonPress) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      pressed_ = mouse->button() == Qt::LeftButton;
      return pressed_;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton || !pressed_) return false;
      pressed_ = false;
      if (frame->rect().contains(mouse->position().toPoint())) onClick_();
      return true;
    }
    return false;
  }

 private:
  std::function<void()> onClick_;
  bool pressed_ = false;
};

// A right-aligned label that sizes itself to its caption keeps its right edge where it was
// designed, so that its text stays inside the frame whatever its length.
void SetRightAlignedCaption(platform::Label* label, const QString& caption, Twips designed) {
  label->SetCaption(caption);
  const int right = platform::TwipsToPixels(designed.left + designed.width);
  label->move(right - label->width(), label->y());
}

// A label drawn over the frame's face that sizes itself to its caption on one line.
Look Fitting(platform::Font font, Qt::Alignment align = Qt::AlignLeft) {
  return {.font = font, .align = align, .autoSize = true, .transparent = true, .wrap = false};
}

constexpr Twips kPlatformPlace{3240, 2340, 3615, 225};
constexpr Twips kVersionPlace{5970, 2700, 885, 285};

}  // namespace

SplashWindow::SplashWindow(std::function<void()> showLogin) : showLogin_(std::move(showLogin)) {}

QString SplashWindow::VersionText() {
  return QStringLiteral("ﾊﾞｰｼﾞｮﾝ %1").arg(QString::fromUtf8(platform::kVersion));
}

platform::WindowWidget* SplashWindow::Build() {
  auto* window = new SplashWidget([this] { DismissSplash(); });
  Controls& c = controls_;

  // Every control but the frame stands inside the frame, placed relative to it.
  c.framedArea =
      platform::AddFrame(window, QStringLiteral("Frame1"), Twips{150, 60, 7080, 4050}, QString());
  new FrameClick(c.framedArea, [this] { ProceedToLogin(); });
  QWidget* f = c.framedArea;

  // The labels are drawn over the frame's own face.
  const Look red{.text = platform::kRed, .align = Qt::AlignRight, .transparent = true};
  c.licenseToLabel =
      platform::AddLabel(f, QStringLiteral("lblLicenseTo"), Twips{120, 240, 6855, 255},
                         QStringLiteral("画面をクリックすると、 つぎにすすみます  "), red);

  c.companyProductLabel =
      platform::AddLabel(f, QStringLiteral("lblCompanyProduct"), Twips{2355, 705, 1050, 360},
                         QStringLiteral("Korvi"), Fitting(Gothic(18)));

  c.logoPicture = platform::AddPicture(f, QStringLiteral("imgLogo"), Twips{360, 795, 1815, 2385},
                                       QStringLiteral(":/pictures/building.svg"),
                                       platform::Picture::Fit::Stretch);

  c.productNameLabel =
      platform::AddLabel(f, QStringLiteral("lblProductName"), Twips{2520, 1140, 3660, 645},
                         QString(), Fitting(Gothic(32.25)));

  c.platformLabel = platform::AddLabel(f, QStringLiteral("lblPlatform"), kPlatformPlace, QString(),
                                       Fitting(Gothic(11.25), Qt::AlignRight));
  SetRightAlignedCaption(
      c.platformLabel, QStringLiteral("お問い合わせは コルビ設計 サポート係まで"), kPlatformPlace);

  c.versionLabel = platform::AddLabel(f, QStringLiteral("lblVersion"), kVersionPlace, QString(),
                                      Fitting(Gothic(12), Qt::AlignRight));

  const Look small{.font = Gothic(9), .transparent = true};
  c.copyrightLabel =
      platform::AddLabel(f, QStringLiteral("lblCopyright"), Twips{4560, 3060, 2415, 255},
                         QStringLiteral("著作権者   コルビ設計"), small);
  c.companyLabel = platform::AddLabel(f, QStringLiteral("lblCompany"), Twips{4560, 3320, 2415, 255},
                                      QStringLiteral("会社名   コルビ設計"), small);
  c.warningLabel = platform::AddLabel(
      f, QStringLiteral("lblWarning"), Twips{150, 3660, 6855, 195},
      QStringLiteral("このソフトの無断複製・無断配布は、著作権法で禁じられています。"), small);

  window->CentreOnScreen();
  return window;
}

void SplashWindow::Loaded() { LoadSplash(); }

void SplashWindow::Unloaded() { controls_ = {}; }

void SplashWindow::LoadSplash() {
  SetRightAlignedCaption(controls_.versionLabel, VersionText(), kVersionPlace);
  controls_.productNameLabel->SetCaption(QString::fromUtf8(platform::kProgramTitle));
}

void SplashWindow::ProceedToLogin() {
  // The login dialog opens before the splash closes, so a window stays open throughout.
  showLogin_();
  Close();
}

void SplashWindow::DismissSplash() { Close(); }

}  // namespace shell
