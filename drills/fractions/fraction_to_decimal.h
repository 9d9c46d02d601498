#pragma once
// FractionToDecimalDrill, the fraction-to-decimal drill: ten fractions written as decimals
// (single fractions, two sums and two mixed numbers, twelve boxes of 7 points) and one applied
// ratio or percentage problem worth 16 points. Its rules are in fraction_to_decimal_rules.h.

#include <QLineEdit>
#include <array>
#include <functional>

#include "drills/common/drill_window.h"
#include "drills/fractions/fraction_to_decimal_rules.h"
#include "platform/controls.h"

namespace drills {

class FractionToDecimalDrill final : public DrillWindow {
 public:
  explicit FractionToDecimalDrill(std::function<void()> showMenu);

  // The window-level fields of the sheet.
  const FractionToDecimalSheet& Sheet() const { return sheet_; }

  // --- sheet controls, nullptr while the window is closed ---
  platform::Label* NumeratorLabel(int i) const { return controls_.numerators[i]; }      // 0 to 9
  platform::Label* DenominatorLabel(int i) const { return controls_.denominators[i]; }  // 0 to 9
  // The whole parts beside fractions 6 and 7 (n = 0, 1).
  platform::Label* WholePartLabel(int n) const { return controls_.wholes[n]; }
  QLineEdit* AnswerBox(int j) const { return controls_.answerBoxes[j]; }                 // 0 to 12
  platform::Label* CorrectAnswerLabel(int j) const { return controls_.corrections[j]; }  // red
  platform::Label* AppliedProblemLabel() const { return controls_.appliedProblem; }

 protected:
  void BuildSheet(platform::WindowWidget* window) override;
  void ForgetSheet() override { controls_ = {}; }
  void StartBody() override;
  std::int16_t GradeBody() override;

 private:
  // The sheet's controls while the window is open.
  struct Controls {
    std::array<platform::Label*, kDecimalFractions> numerators{};
    std::array<platform::Label*, kDecimalFractions> denominators{};
    std::array<platform::Label*, 2> wholes{};
    std::array<QLineEdit*, kDecimalBoxes> answerBoxes{};
    std::array<platform::Label*, kDecimalBoxes> corrections{};
    platform::Label* appliedProblem = nullptr;
  };

  FractionToDecimalSheet sheet_;
  Controls controls_;
};

}  // namespace drills
