/*
 * Declares a final DrillWindow subclass that takes a menu callback and overrides the protected
 * hooks for building, forgetting, starting and grading a sheet.
 */
#pragma once
// The elevator multiplication and division drill.

#include <functional>

#include "drills/common/drill_window.h"

namespace drills {

class ElevatorMultiplyDivideDrill final : public DrillWindow {
 public:
  explicit ElevatorMultiplyDivideDrill(std::function<void()> showMenu);

 protected:
  void BuildSheet(platform::FormWidget* window) override;
  void ForgetSheet() override;
  void StartBody() override;
  void GradeBody() override;
};

}  // namespace drills
