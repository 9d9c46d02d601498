#pragma once
// FractionAdditionDrill, the fraction addition drill: five sums of two fractions over one denominator, answered
// as an improper fraction (仮分数) or a mixed number (帯分数), 20 points a problem.

#include <array>
#include <functional>

#include "drills/common/drill_window.h"
#include "drills/fractions/fraction_sheet.h"

namespace drills {

class FractionAdditionDrill final : public DrillWindow, public FractionFields {
 public:
  explicit FractionAdditionDrill(std::function<void()> showMenu);

  // Correct whole part of problem k in the mixed format, shown in Label3(k).
  std::array<float, 5> CorrectWholes{};

  const FractionSheet& Sheet() const { return sheet_; }

 protected:
  void BuildSheet(platform::FormWidget* window) override;
  void ForgetSheet() override;
  void StartBody() override;
  void GradeBody() override;

 private:
  void DrawSheet(bool mixed, int level);
  void GradeImproper();
  void GradeMixed();

  FractionSheet sheet_{FractionSheet::Kind::Addition};
};

}  // namespace drills
