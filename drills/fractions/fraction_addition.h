#pragma once
// FractionAdditionDrill, the fraction addition drill: five sums of two fractions over one
// denominator, answered as an improper fraction (仮分数) or a mixed number (帯分数), 20 points a
// problem. Its rules are in fraction_addition_rules.h.

#include <functional>

#include "drills/fractions/fraction_addition_rules.h"
#include "drills/fractions/fraction_sheet.h"

namespace drills {

class FractionAdditionDrill final : public FractionSheetDrill {
 public:
  explicit FractionAdditionDrill(std::function<void()> showMenu);

  // The window-level fields of the sheet.
  const FractionAdditionSheet& Sheet() const { return sheet_; }

 protected:
  void StartBody() override;
  std::int16_t GradeBody() override;

 private:
  FractionAdditionSheet sheet_;
};

}  // namespace drills
