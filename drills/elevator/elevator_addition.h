#pragma once
// The elevator addition and subtraction drill.

#include <functional>

#include "drills/common/drill_window.h"

namespace drills {

class Form9 final : public DrillWindow {
 public:
  explicit Form9(std::function<void()> showMenu);

 protected:
  void BuildSheet(platform::FormWidget* window) override;
  void ForgetSheet() override;
  void StartBody() override;
  void GradeBody() override;
};

}  // namespace drills
