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
  DrillWindow(const FrameLayout& layout, std::function<void()> showMenu);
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

  const FrameLayout& Layout() const { return layout_; }
  bool ClockRunning() const { return frame_.clock && frame_.clock->isActive(); }

  // --- frame controls, nullptr while the window is closed ---
  QPushButton* StartButton() const { return frame_.startButton; }
  QPushButton* CloseButton() const { return frame_.closeButton; }  // おわり / やめる
  QPushButton* GradeButton() const { return frame_.gradeButton; }
  QPushButton* PrintButton() const { return frame_.printButton; }
  QTimer* Clock() const { return frame_.clock; }
  platform::Label* SecondsLabel() const { return frame_.secondsLabel; }
  platform::Label* ClockCaptionLabel() const { return frame_.clockCaptionLabel; }  // タイム
  platform::Label* ScoreLabel() const { return frame_.scoreLabel; }
  QGroupBox* OptionGroup() const { return frame_.optionGroup; }  // nullptr where absent
  QGroupBox* LevelGroup() const { return frame_.levelGroup; }    // nullptr where absent
  // Level i + 1 (i = 0 to 2) of the level group; nullptr where there is none.
  platform::OptionButton* LevelOption(int i) const;
  // Option i of the option group (0 is the first); nullptr where there is none.
  platform::OptionButton* GroupOption(int i) const;
  platform::Decoration* ClockFrame() const { return frame_.clockFrame; }  // nullptr where absent
  platform::Picture* BearPicture() const { return frame_.bearPicture; }
  // The sheet header's month, day and name boxes (i = 0, 1, 2).
  QLineEdit* HeaderBox(int i) const;

 protected:
  // The level selected now: 1, 2 or 3; 1 where there is no level group.
  int SelectedLevel() const;
  // The index (0 = the first) of the option selected now in the option group; 0 where there is
  // no group.
  int SelectedOption() const;

  // The drill's problem controls, built into the window after the frame's own controls.
  virtual void BuildSheet(platform::WindowWidget* window) = 0;
  // The sheet's controls are going: forget every pointer into them.
  virtual void ForgetSheet() = 0;
  // The drill's own start: empty the sheet and draw a new one from the options selected now.
  virtual void StartBody() = 0;
  // The drill's own grading: read every answer, write corrections in red, and return the points
  // of the right answers, which the frame keeps in Score.
  virtual std::int16_t GradeBody() = 0;
  // The drill's instruction label, which opening fills with the drill's opening text (where the
  // drill has one); nullptr where there is none.
  virtual platform::Label* InstructionLabel() const { return nullptr; }

 private:
  platform::WindowWidget* Build() final;
  void Loaded() final;
  void Unloaded() final;
  void BuildFrame(platform::WindowWidget* window);
  QString ScoreText() const;

  const FrameLayout& layout_;
  std::function<void()> showMenu_;

  // The frame's controls while the window is open; all nullptr while it is closed.
  struct FrameControls {
    QPushButton* startButton = nullptr;
    QPushButton* closeButton = nullptr;
    QPushButton* gradeButton = nullptr;
    QPushButton* printButton = nullptr;
    QTimer* clock = nullptr;
    platform::Label* secondsLabel = nullptr;
    platform::Label* clockCaptionLabel = nullptr;
    platform::Label* scoreLabel = nullptr;
    QGroupBox* optionGroup = nullptr;
    QGroupBox* levelGroup = nullptr;
    platform::Decoration* clockFrame = nullptr;
    platform::Picture* bearPicture = nullptr;
    std::array<QLineEdit*, 3> headerBoxes{};
    std::array<platform::OptionButton*, 3> levelOptions{};
    std::vector<platform::OptionButton*> groupOptions;
  };
  FrameControls frame_;
};

}  // namespace drills
