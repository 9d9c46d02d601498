#pragma once
// The word-problem board.

#include <functional>

#include "drills/common/drill_window.h"

namespace drills {

class WordProblemBoard final : public DrillWindow {
 public:
  explicit WordProblemBoard(std::function<void()> showMenu);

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
