#pragma once
// HorizontalMultiplyDivideDrill, the horizontal decimal multiplication and division drill:
// twenty problems in two columns of ten lines, each a first operand, a sign, a second operand,
// "＝" and the pupil's answer box, with the correct answer in red after grading (5 points each).
// The operation group chooses multiplication or division. The rules are in horizontal_rules.h;
// this is the window.

#include <array>
#include <functional>

#include "drills/common/drill_window.h"
#include "drills/decimals/horizontal_rules.h"
#include "platform/controls.h"

namespace drills {

class HorizontalMultiplyDivideDrill final : public DrillWindow {
 public:
  static constexpr int kProblems = HorizontalSheet::kProblems;

  explicit HorizontalMultiplyDivideDrill(std::function<void()> showMenu);

  // --- window-level fields: the sheet, 0 until the first start; it survives closing ---
  HorizontalSheet Sheet;

  // --- sheet controls, nullptr while the window is closed; i is the problem 0 to 19 ---
  platform::Label* FirstOperandLabel(int i) const { return sheet_.firsts.at(At(i)); }    // Label1
  platform::Label* SignLabel(int i) const { return sheet_.signs.at(At(i)); }             // × or ÷
  platform::Label* SecondOperandLabel(int i) const { return sheet_.seconds.at(At(i)); }  // Label2
  platform::Label* EqualsLabel(int i) const { return sheet_.equals.at(At(i)); }          // ＝
  platform::MultiLineBox* AnswerBox(int i) const { return sheet_.answers.at(At(i)); }    // Text1
  platform::Label* CorrectAnswerLabel(int i) const { return sheet_.corrects.at(At(i)); }  // Label11
  platform::Label* InstructionLabel() const override { return sheet_.instruction; }       // Label3

 protected:
  void BuildSheet(platform::FormWidget* window) override;
  void ForgetSheet() override;
  void StartBody() override;
  std::int16_t GradeBody() override;

 private:
  static std::size_t At(int i) { return static_cast<std::size_t>(i); }
  // The operation selected now: Option1 multiplication, Option2 division.
  Operation SelectedOperation() const;

  struct SheetControls {
    platform::Label* instruction = nullptr;
    std::array<platform::Label*, kProblems> firsts{};
    std::array<platform::Label*, kProblems> signs{};
    std::array<platform::Label*, kProblems> seconds{};
    std::array<platform::Label*, kProblems> equals{};
    std::array<platform::MultiLineBox*, kProblems> answers{};
    std::array<platform::Label*, kProblems> corrects{};
  };
  SheetControls sheet_;
};

}  // namespace drills
