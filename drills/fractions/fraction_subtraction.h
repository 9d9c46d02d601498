#pragma once
// FractionSubtractionDrill, the fraction subtraction drill: five differences of two fractions
// over one denominator, answered as an improper fraction (仮分数) or a mixed number (帯分数), 20
// points a problem. It stands on the addition drill's sheet and grades once per start. Its rules
// are in fraction_subtraction_rules.h.

#include <QString>
#include <functional>

#include "drills/fractions/fraction_sheet.h"
#include "drills/fractions/fraction_subtraction_rules.h"

namespace drills {

class FractionSubtractionDrill final : public FractionSheetDrill {
 public:
  explicit FractionSubtractionDrill(std::function<void()> showMenu);

  // The window-level fields of the sheet.
  const FractionSubtractionSheet& Sheet() const { return sheet_; }

  // The instruction after grading: " スタート を おしてね！".
  static const QString kAfterGradingInstruction;

 protected:
  void StartBody() override;
  std::int16_t GradeBody() override;

 private:
  FractionSubtractionSheet sheet_;
};

}  // namespace drills
