#pragma once
// The main menu: eleven drills, one row each with a start button, a title and a description,
// over a picture of the sky; the guide, print and quit buttons.

#include <QPushButton>
#include <array>
#include <functional>

#include "platform/controls.h"
#include "platform/window.h"

namespace shell {

class Form1 final : public platform::WindowObject {
 public:
  static constexpr int kDrillRows = 11;   // Command1(0) .. Command1(10)
  static constexpr int kGuideButton = 11; // Command1(11)

  // openDrill(k) shows drill window k + 2 non-modally; quitProgram ends the program.
  Form1(std::function<void(int)> openDrill, std::function<void()> quitProgram);

  // --- handlers ---
  void OpenMenuEntry(int index);
  void PrintWindow();
  void QuitProgram();
  void PlayPictureShow();

  // --- controls, nullptr while the window is closed ---
  QPushButton* Command1(int index) const { return command1_[static_cast<size_t>(index)]; }
  QPushButton* Command2() const { return command2_; }  // 印刷
  QPushButton* Command3() const { return command3_; }  // やめる
  platform::Label* Label1() const { return label1_; }
  platform::Label* Label2(int k) const { return label2_[static_cast<size_t>(k)]; }
  platform::Label* Label4(int k) const { return label4_[static_cast<size_t>(k)]; }
  platform::Picture* Image(int n) const { return images_[static_cast<size_t>(n - 1)]; }

  // The fixed texts.
  static const QString& Caption();
  static const QString& WelcomeText();
  static const QString& Title(int k);
  static const QString& Description(int k);

 protected:
  platform::FormWidget* Build() override;
  void Unloaded() override;

 private:
  std::function<void(int)> openDrill_;
  std::function<void()> quitProgram_;
  std::array<QPushButton*, 12> command1_{};
  QPushButton* command2_ = nullptr;
  QPushButton* command3_ = nullptr;
  platform::Label* label1_ = nullptr;
  std::array<platform::Label*, kDrillRows> label2_{};
  std::array<platform::Label*, kDrillRows> label4_{};
  std::array<platform::Picture*, 5> images_{};  // Image1 .. Image5
};

}  // namespace shell
