#pragma once
// The elevator addition and subtraction drill: two elevators side by side, each a top number and
// six steps of one operation and one operand; the pupil writes the running results from the top
// down. The operation ("たし算" or "ひき算") is read at start and again at grading.

#include <array>
#include <functional>

#include "drills/common/drill_window.h"
#include "drills/elevator/add_subtract_rules.h"
#include "drills/elevator/elevator_layout.h"

namespace drills {

class ElevatorAddSubtractDrill final : public DrillWindow {
 public:
  static constexpr int kBoxes = AddSubtractSheet::kBoxes;

  explicit ElevatorAddSubtractDrill(std::function<void()> showMenu);

  // The window-level fields (Operands, TopNumbers, CorrectAnswers, PupilAnswers, Counter): the
  // last sheet, kept while the window is closed.
  const AddSubtractSheet& Sheet() const { return sheet_; }

  // --- sheet controls, nullptr while the window is closed; elevator 0 is the left one ---
  platform::Label* TopNumberLabel(int elevator) const;
  platform::Label* OperandLabel(int elevator, int step) const;  // step 1 to 6
  platform::Label* SignLabel(int elevator, int step) const;
  // Answer box k (0 to 11): step k % 6 + 1 of elevator k / 6; its red correction shares k.
  platform::MultiLineBox* AnswerBox(int k) const;
  platform::Label* CorrectionLabel(int k) const;
  platform::Label* TitleLabel() const { return controls_.title; }
  platform::Label* InstructionLabel() const override { return controls_.instruction; }

 protected:
  void BuildSheet(platform::WindowWidget* window) override;
  void ForgetSheet() override { controls_ = {}; }
  void StartBody() override;
  std::int16_t GradeBody() override;

 private:
  ElevatorOperation SelectedOperation() const;

  // The sheet's controls while the window is open.
  struct Controls {
    platform::Label* title = nullptr;
    platform::Label* instruction = nullptr;
    std::array<ElevatorControls, 2> elevators{};
  };

  AddSubtractSheet sheet_;
  Controls controls_;
};

}  // namespace drills
