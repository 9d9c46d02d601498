#pragma once
// The main menu: eleven drills, one row each with a start button, a title and a description,
// over a picture of the sky; the guide, print and quit buttons. A click on the sky plays the
// picture show.

#include <QPushButton>
#include <array>
#include <functional>

#include "drills/drill_list.h"
#include "platform/controls.h"
#include "platform/window.h"
#include "shell/picture_show.h"

namespace shell {

class ShowSurface;

class MainMenu final : public platform::WindowObject {
 public:
  // One row a drill, MenuButton(0) on; the guide's button follows the last row.
  static constexpr int kDrillRows = static_cast<int>(drills::kDrillCount);
  static constexpr int kGuideButton = kDrillRows;

  // openDrill(kind) shows the drill's window non-modally, openGuide the guide window;
  // quitProgram ends the program.
  MainMenu(std::function<void(drills::DrillKind)> openDrill, std::function<void()> openGuide,
           std::function<void()> quitProgram);

  // --- handlers ---
  void OpenMenuEntry(int index);
  void PrintWindow();
  void QuitProgram();
  void PlayPictureShow();

  // The picture show's pace: nullptr (the default) paces it by elapsed time on screen; tests
  // and benchmarks put FullSpeed or a pacer of their own in its place.
  void SetShowPacer(ShowPacer* pacer) { showPacer_ = pacer; }
  bool ShowRunning() const { return showRunning_; }

  // --- controls, nullptr while the window is closed ---
  QPushButton* MenuButton(int index) const {
    return controls_.menuButtons[static_cast<size_t>(index)];
  }
  QPushButton* PrintButton() const { return controls_.printButton; }  // 印刷
  QPushButton* QuitButton() const { return controls_.quitButton; }    // やめる
  platform::Label* WelcomeLabel() const { return controls_.welcomeLabel; }
  platform::Label* TitleLabel(int k) const { return controls_.titleLabels[static_cast<size_t>(k)]; }
  platform::Label* DescriptionLabel(int k) const {
    return controls_.descriptionLabels[static_cast<size_t>(k)];
  }
  // Picture n: 1 the sky, 2 to 5 the aeroplane, the shuttle, the cars and the no-entry sign.
  platform::Picture* MenuPicture(int n) const {
    return controls_.pictures[static_cast<size_t>(n - 1)];
  }
  // What the picture show draws on, over the sky.
  ShowSurface* DrawingSurface() const { return controls_.surface; }

  // The fixed texts.
  static const QString& Caption();
  static const QString& WelcomeText();
  static const QString& Title(int k);
  static const QString& Description(int k);

 protected:
  platform::WindowWidget* Build() override;
  void Unloaded() override;

 private:
  class Canvas;

  struct Controls {
    std::array<QPushButton*, kGuideButton + 1> menuButtons{};
    QPushButton* printButton = nullptr;
    QPushButton* quitButton = nullptr;
    platform::Label* welcomeLabel = nullptr;
    std::array<platform::Label*, kDrillRows> titleLabels{};
    std::array<platform::Label*, kDrillRows> descriptionLabels{};
    std::array<platform::Picture*, 5> pictures{};
    ShowSurface* surface = nullptr;
  };

  std::function<void(drills::DrillKind)> openDrill_;
  std::function<void()> openGuide_;
  std::function<void()> quitProgram_;
  ShowPacer* showPacer_ = nullptr;
  bool showRunning_ = false;
  Controls controls_;
};

}  // namespace shell
