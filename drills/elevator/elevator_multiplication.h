#pragma once
// The elevator multiplication and division drill.

#include <functional>

#include "drills/common/drill_window.h"

namespace drills {

class Form12 final : public DrillWindow {
 public:
  explicit Form12(std::function<void()> showMenu);

 protected:
  void BuildSheet(platform::FormWidget* window) override;
  void ForgetSheet() override;
  void StartBody() override;
  void GradeBody() override;
};

}  // namespace drills
