#pragma once
// The order-of-operations drill with decimals.

#include <functional>

#include "drills/common/drill_window.h"

namespace drills {

class OrderOfOperationsDrill final : public DrillWindow {
 public:
  explicit OrderOfOperationsDrill(std::function<void()> showMenu);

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
