#pragma once
// The drill window: the frame every drill sheet stands in. Buttons, level and option groups,
// sheet header, clock, score label and picture, and the five handlers. A drill supplies its
// sheet (BuildSheet), the body of its start (StartBody) and of its grading (GradeBody).

#include <QGroupBox>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "drills/common/frame_table.h"
#include "platform/controls.h"
#include "platform/window.h"

namespace drills {

class DrillWindow : public platform::WindowObject {
 public:
  // showMenu shows the main menu non-modally (creating it when it is closed).
  DrillWindow(const FrameSpec& spec, std::function<void()> showMenu);
  ~DrillWindow() override;

  // --- the five handlers (LoadDrill runs when the window opens) ---
  void LoadDrill();
  void StartDrill();
  void TickClock();
  void GradeDrill();
  void QuitDrill();

  // --- window-level fields, 0 when the window object is created ---
  std::int16_t TickInterval = 0;
  std::int16_t TickSeconds = 0;
  std::int16_t ElapsedSeconds = 0;
  std::int16_t Score = 0;

  const FrameSpec& Spec() const { return spec_; }
  bool ClockRunning() const { return timer1_ && timer1_->isActive(); }

  // --- frame controls, nullptr while the window is closed ---
  QPushButton* Command1() const { return command1_; }  // スタート
  QPushButton* Command2() const { return command2_; }  // おわり / やめる
  QPushButton* Command3() const { return command3_; }  // さいてん
  QPushButton* Command5() const { return command5_; }  // いんさつ
  QTimer* Timer1() const { return timer1_; }
  platform::Label* Label4() const { return label4_; }  // seconds
  platform::Label* Label5() const { return label5_; }  // タイム
  platform::Label* ScoreLabel() const { return scoreLabel_; }  // Label17 or Label9
  QGroupBox* Frame1() const { return frame1_; }  // option group, nullptr where absent
  QGroupBox* Frame2() const { return frame2_; }  // level group, nullptr where absent
  // Option5 + i (i = 0 to 2) of the level group; nullptr where there is none.
  platform::OptionButton* LevelOption(int i) const;
  // Option1 + i of the option group; nullptr where there is none.
  platform::OptionButton* FrameOption(int i) const;
  platform::Decoration* Shape1() const { return shape1_; }  // clock frame, nullptr in Form8
  platform::Picture* Image2() const { return image2_; }    // the bear
  // The sheet header's month, day and name boxes (i = 0, 1, 2).
  QLineEdit* HeaderBox(int i) const;

 protected:
  // The level selected now: 1, 2 or 3 (Option5, Option6, Option7); 1 where there is no group.
  int SelectedLevel() const;
  // The index (0 = Option1) of the option selected now in Frame1; 0 where there is no group.
  int SelectedOption() const;

  // The drill's problem controls, built into the window after the frame's own controls.
  virtual void BuildSheet(platform::FormWidget* window) = 0;
  // The sheet's controls are going: forget every pointer into them.
  virtual void ForgetSheet() = 0;
  // The drill's own start: empty the sheet and draw a new one from the options selected now.
  virtual void StartBody() = 0;
  // The drill's own grading: read every answer, add points to Score, write corrections in red.
  virtual void GradeBody() = 0;
  // The drill's instruction label Label3, which opening fills with the drill's opening text
  // (where the drill has one); nullptr where there is none.
  virtual platform::Label* InstructionLabel() const { return nullptr; }

 private:
  platform::FormWidget* Build() final;
  void Loaded() final;
  void Unloaded() final;
  void BuildFrame(platform::FormWidget* window);
  QString ScoreText() const;

  const FrameSpec& spec_;
  std::function<void()> showMenu_;

  QPushButton* command1_ = nullptr;
  QPushButton* command2_ = nullptr;
  QPushButton* command3_ = nullptr;
  QPushButton* command5_ = nullptr;
  QTimer* timer1_ = nullptr;
  platform::Label* label4_ = nullptr;
  platform::Label* label5_ = nullptr;
  platform::Label* scoreLabel_ = nullptr;
  QGroupBox* frame1_ = nullptr;
  QGroupBox* frame2_ = nullptr;
  platform::Decoration* shape1_ = nullptr;
  platform::Picture* image2_ = nullptr;
  std::array<QLineEdit*, 3> headerBoxes_{};
  std::array<platform::OptionButton*, 3> levelOptions_{};   // Option5 .. Option7
  std::vector<platform::OptionButton*> frameOptions_;       // Option1 .. Option4
};

}  // namespace drills
