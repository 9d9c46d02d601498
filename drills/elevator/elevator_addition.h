/*
 * Declares a final drill window that takes a menu callback and overrides the hooks for building,
 * forgetting, starting and grading a sheet.
 */
#pragma once
// The elevator addition and subtraction drill.

#include <functional>

#include "drills/common/drill_window.h"

namespace drills {

class ElevatorAddSubtractDrill final : public DrillWindow {
 public:
  explicit ElevatorAddSubtractDrill(std::function<void()> showMenu);

 protected:
  void BuildSheet(platform::FormWidget* window) override;
  void ForgetSheet() override;
  void StartBody() override;
  void GradeBody() override;
};

}  // namespace drills
