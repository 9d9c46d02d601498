#include "drills/fractions/fraction_addition.h"

#include <utility>

#include "drills/common/frame_table.h"

namespace drills {

FractionAdditionDrill::FractionAdditionDrill(std::function<void()> showMenu)
    : FractionSheetDrill(FractionAdditionFrame(), Kind::Addition, std::move(showMenu)) {}

void FractionAdditionDrill::StartBody() {
  const FractionFormat format = SelectedFormat();
  ShowStart(format, StartFractionAddition(sheet_, format, SelectedLevel()));
}

std::int16_t FractionAdditionDrill::GradeBody() {
  // The format selected now decides the rule, whatever format the sheet was drawn for.
  const FractionGrading grading = GradeFractionAddition(sheet_, SelectedFormat(), ReadBoxes());
  ShowGrading(grading);
  return grading.points;
}

}  // namespace drills
