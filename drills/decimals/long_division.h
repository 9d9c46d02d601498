#pragma once
// The decimal long-division drill.

#include <functional>

#include "drills/common/drill_window.h"

namespace drills {

class LongDivisionDrill final : public DrillWindow {
 public:
  explicit LongDivisionDrill(std::function<void()> showMenu);

 protected:
  void BuildSheet(platform::FormWidget* window) override;
  void ForgetSheet() override;
  void StartBody() override;
  void GradeBody() override;
};

}  // namespace drills
