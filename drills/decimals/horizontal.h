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

  // The sheet, 0 until the first start; it survives closing.
  const HorizontalSheet& Sheet() const { return sheet_; }

  // --- sheet controls, nullptr while the window is closed; i is the problem 0 to 19 ---
  platform::Label* FirstOperandLabel(int i) const { return controls_.firsts.at(At(i)); }
  platform::Label* SignLabel(int i) const { return controls_.signs.at(At(i)); }  // × or ÷
  platform::Label* SecondOperandLabel(int i) const { return controls_.seconds.at(At(i)); }
  platform::Label* EqualsLabel(int i) const { return controls_.equals.at(At(i)); }  // ＝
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
  // The operation selected now: the first option multiplication, the second division.
  Operation SelectedOperation() const;

  // The sheet's controls while the window is open.
  struct Controls {
    platform::Label* instruction = nullptr;
    std::array<platform::Label*, kProblems> firsts{};
    std::array<platform::Label*, kProblems> signs{};
    std::array<platform::Label*, kProblems> seconds{};
    std::array<platform::Label*, kProblems> equals{};
    std::array<platform::MultiLineBox*, kProblems> answers{};
    std::array<platform::Label*, kProblems> corrects{};
  };

  HorizontalSheet sheet_;
  Controls controls_;
};

}  // namespace drills
