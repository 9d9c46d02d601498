#pragma once
// FractionSubtractionDrill, the fraction subtraction drill: five differences of two fractions over one denominator,
// answered as an improper fraction (仮分数) or a mixed number (帯分数), 20 points a problem. It
// stands on the addition drill's sheet and grades once per start.

#include <array>
#include <cstdint>
#include <functional>

#include "drills/common/drill_window.h"
#include "drills/fractions/fraction_sheet.h"

namespace drills {

class FractionSubtractionDrill final : public DrillWindow, public FractionFields {
 public:
  explicit FractionSubtractionDrill(std::function<void()> showMenu);

  // Correct whole part of problem k, a 32-bit whole number; 0 at the start of every grading.
  std::array<std::int32_t, 5> CorrectWholes{};

  const FractionSheet& Sheet() const { return sheet_; }

  // The instruction after grading: " スタート を おしてね！".
  static const QString kAfterGradingInstruction;

 protected:
  void BuildSheet(platform::FormWidget* window) override;
  void ForgetSheet() override;
  void StartBody() override;
  void GradeBody() override;

 private:
  void DrawImproper(int level);
  void DrawMixed(int level);
  void GradeImproper();
  void GradeMixed();

  FractionSheet sheet_{FractionSheet::Kind::Subtraction};
};

}  // namespace drills
