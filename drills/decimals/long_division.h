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

  // --- window-level fields: the sheet, 0 until the first start; it survives closing ---
  LongDivisionSheet Sheet;

  // --- sheet controls, nullptr while the window is closed; k is the problem 0 to 3 ---
  platform::Label* DivisorLabel(int k) const { return sheet_.divisors.at(At(k)); }    // Label11
  platform::Label* BracketLabel(int k) const { return sheet_.brackets.at(At(k)); }    // Label1
  platform::Label* DividendLabel(int k) const { return sheet_.dividends.at(At(k)); }  // Label10
  // The pupil's box of a row: Text9 (quotient), Text10 to Text15 (the working rows).
  QLineEdit* PupilBox(DivisionRow row, int k) const;
  // The red box of a row, which grading fills: Text22 (quotient), Text16 to Text21.
  QLineEdit* CorrectBox(DivisionRow row, int k) const;
  platform::Label* InstructionLabel() const override { return sheet_.instruction; }  // Label9
  platform::Label* HintLabel() const { return sheet_.hint; }                         // Label7(1)

 protected:
  void BuildSheet(platform::FormWidget* window) override;
  void ForgetSheet() override;
  void StartBody() override;
  std::int16_t GradeBody() override;

 private:
  static std::size_t At(int k) { return static_cast<std::size_t>(k); }

  struct SheetControls {
    platform::Label* instruction = nullptr;
    platform::Label* hint = nullptr;
    std::array<platform::Label*, kProblems> divisors{};
    std::array<platform::Label*, kProblems> brackets{};
    std::array<platform::Label*, kProblems> dividends{};
    std::array<std::array<QLineEdit*, kDivisionRows>, kProblems> pupilBoxes{};
    std::array<std::array<QLineEdit*, kDivisionRows>, kProblems> correctBoxes{};
  };
  SheetControls sheet_;
};

}  // namespace drills
