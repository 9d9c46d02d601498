#pragma once
// OrderOfOperationsDrill, the order-of-operations drill with decimals: ten rows, each an
// expression of three drawn numbers A, B and C in a fixed shape whose operators and brackets are
// printed in the window, with the pupil's answer box and the correct value in red after grading
// (10 points a row). The rules are in order_of_operations_rules.h; this is the window.

#include <array>
#include <functional>

#include "drills/common/drill_window.h"
#include "drills/decimals/order_of_operations_rules.h"
#include "platform/controls.h"

namespace drills {

class OrderOfOperationsDrill final : public DrillWindow {
 public:
  static constexpr int kRows = OrderOfOperationsSheet::kRows;

  explicit OrderOfOperationsDrill(std::function<void()> showMenu);

  // The sheet, 0 until the first start; it survives closing.
  const OrderOfOperationsSheet& Sheet() const { return sheet_; }

  // --- sheet controls, nullptr while the window is closed; i is the row 0 to 9 ---
  platform::Label* FirstOperandLabel(int i) const { return controls_.firsts.at(At(i)); }
  platform::Label* SecondOperandLabel(int i) const { return controls_.seconds.at(At(i)); }
  platform::Label* ThirdOperandLabel(int i) const { return controls_.thirds.at(At(i)); }
  platform::MultiLineBox* AnswerBox(int i) const { return controls_.answers.at(At(i)); }
  platform::Label* CorrectAnswerLabel(int i) const { return controls_.corrects.at(At(i)); }
  platform::Label* InstructionLabel() const override { return controls_.instruction; }

 protected:
  void BuildSheet(platform::WindowWidget* window) override;
  void ForgetSheet() override { controls_ = {}; }
  void StartBody() override;
  std::int16_t GradeBody() override;

 private:
  static std::size_t At(int i) { return static_cast<std::size_t>(i); }

  // The sheet's controls while the window is open.
  struct Controls {
    platform::Label* instruction = nullptr;
    std::array<platform::Label*, kRows> firsts{};
    std::array<platform::Label*, kRows> seconds{};
    std::array<platform::Label*, kRows> thirds{};
    std::array<platform::MultiLineBox*, kRows> answers{};
    std::array<platform::Label*, kRows> corrects{};
  };

  OrderOfOperationsSheet sheet_;
  Controls controls_;
};

}  // namespace drills
