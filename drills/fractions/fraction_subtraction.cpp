/*
 * Joins the subtraction rules to the shared fraction window: a start draws new problems into
 * sheet_, and grading compares the boxes with that same sheet.
 */
#include "drills/fractions/fraction_subtraction.h"

#include <utility>

#include "drills/common/frame_table.h"

namespace drills {

const QString FractionSubtractionDrill::kAfterGradingInstruction =
    QString::fromUtf8(" スタート を おしてね！");

FractionSubtractionDrill::FractionSubtractionDrill(std::function<void()> showMenu)
    : FractionSheetDrill(FractionSubtractionFrame(), Kind::Subtraction, std::move(showMenu)) {}

void FractionSubtractionDrill::StartBody() {
  // Read once, so that the draw and the whole boxes' visibility follow the same format.
  const FractionFormat format = SelectedFormat();
  ShowStart(format, StartFractionSubtraction(sheet_, format, SelectedLevel()));
}

std::int16_t FractionSubtractionDrill::GradeBody() {
  // The format selected now decides the rule, whatever format the sheet was drawn for.
  const FractionGrading grading = GradeFractionSubtraction(sheet_, SelectedFormat(), ReadBoxes());
  ShowGrading(grading);
  InstructionLabel()->SetCaption(kAfterGradingInstruction);
  return grading.points;
}

}  // namespace drills
