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

  // --- window-level fields: the sheet, 0 until the first start; it survives closing ---
  OrderOfOperationsSheet Sheet;

  // --- sheet controls, nullptr while the window is closed; i is the row 0 to 9 ---
  platform::Label* FirstOperandLabel(int i) const { return sheet_.firsts.at(At(i)); }     // Label1
  platform::Label* SecondOperandLabel(int i) const { return sheet_.seconds.at(At(i)); }   // Label2
  platform::Label* ThirdOperandLabel(int i) const { return sheet_.thirds.at(At(i)); }     // Label12
  platform::MultiLineBox* AnswerBox(int i) const { return sheet_.answers.at(At(i)); }     // Text1
  platform::Label* CorrectAnswerLabel(int i) const { return sheet_.corrects.at(At(i)); }  // Label11
  platform::Label* InstructionLabel() const override { return sheet_.instruction; }       // Label3

 protected:
  void BuildSheet(platform::FormWidget* window) override;
  void ForgetSheet() override;
  void StartBody() override;
  std::int16_t GradeBody() override;

 private:
  static std::size_t At(int i) { return static_cast<std::size_t>(i); }

  struct SheetControls {
    platform::Label* instruction = nullptr;
    std::array<platform::Label*, kRows> firsts{};
    std::array<platform::Label*, kRows> seconds{};
    std::array<platform::Label*, kRows> thirds{};
    std::array<platform::MultiLineBox*, kRows> answers{};
    std::array<platform::Label*, kRows> corrects{};
  };
  SheetControls sheet_;
};

}  // namespace drills
