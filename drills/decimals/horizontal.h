#pragma once
// The horizontal decimal multiplication and division drill.

#include <functional>

#include "drills/common/drill_window.h"

namespace drills {

class HorizontalMultiplyDivideDrill final : public DrillWindow {
 public:
  explicit HorizontalMultiplyDivideDrill(std::function<void()> showMenu);

 protected:
  void BuildSheet(platform::FormWidget* window) override;
  void ForgetSheet() override;
  void StartBody() override;
  void GradeBody() override;
  platform::Label* InstructionLabel() const override { return label3_; }

 private:
  platform::Label* label3_ = nullptr;  // instruction
};

}  // namespace drills
