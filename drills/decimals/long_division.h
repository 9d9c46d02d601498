#pragma once
// LongDivisionDrill, the decimal long-division drill: four divisions in a two-by-two grid, each
// a divisor, a bracket and a dividend under a bar, with the pupil's quotient above the bar and
// the working rows below it, every row graded on its own (25 points a problem, out of 100).
// The rules are in long_division_rules.h; this is the window.

#include <array>
#include <functional>

#include "drills/common/drill_window.h"
#include "drills/decimals/long_division_rules.h"
#include "platform/controls.h"

namespace drills {

class LongDivisionDrill final : public DrillWindow {
 public:
  static constexpr int kProblems = LongDivisionSheet::kProblems;

  explicit LongDivisionDrill(std::function<void()> showMenu);

  // The sheet, 0 until the first start; it survives closing.
  const LongDivisionSheet& Sheet() const { return sheet_; }

  // --- sheet controls, nullptr while the window is closed; k is the problem 0 to 3 ---
  platform::Label* DivisorLabel(int k) const { return controls_.divisors.at(At(k)); }
  platform::Label* BracketLabel(int k) const { return controls_.brackets.at(At(k)); }
  platform::Label* DividendLabel(int k) const { return controls_.dividends.at(At(k)); }
  // The pupil's box of a row: the quotient or one of the working rows.
  QLineEdit* PupilBox(DivisionRow row, int k) const;
  // The red box of a row, which grading fills.
  QLineEdit* CorrectBox(DivisionRow row, int k) const;
  platform::Label* InstructionLabel() const override { return controls_.instruction; }
  platform::Label* HintLabel() const { return controls_.hint; }

 protected:
  void BuildSheet(platform::WindowWidget* window) override;
  void ForgetSheet() override { controls_ = {}; }
  void StartBody() override;
  std::int16_t GradeBody() override;

 private:
  static std::size_t At(int k) { return static_cast<std::size_t>(k); }

  // The sheet's controls while the window is open.
  struct Controls {
    platform::Label* instruction = nullptr;
    platform::Label* hint = nullptr;
    std::array<platform::Label*, kProblems> divisors{};
    std::array<platform::Label*, kProblems> brackets{};
    std::array<platform::Label*, kProblems> dividends{};
    std::array<std::array<QLineEdit*, kDivisionRows>, kProblems> pupilBoxes{};
    std::array<std::array<QLineEdit*, kDivisionRows>, kProblems> correctBoxes{};
  };

  LongDivisionSheet sheet_;
  Controls controls_;
};

}  // namespace drills
