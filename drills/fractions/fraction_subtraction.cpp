/*
 * Joins the shared sheet to the subtraction rules: a start draws into sheet_ and shows the result,
 * and a grading compares the boxes with that same sheet_.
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
  const FractionFormat format = SelectedFormat();
  ShowStart(format, StartFractionSubtraction(sheet_, format, SelectedLevel()));
}

void FractionSubtractionDrill::GradeBody() {
  // The format selected now decides the rule, whatever format the sheet was drawn for.
  const FractionGrading grading = GradeFractionSubtraction(sheet_, SelectedFormat(), ReadBoxes());
  // The sum is computed as int and narrowed back to 16 bits.
  Score = static_cast<std::int16_t>(Score + grading.points);
  ShowGrading(grading);
  // Stays until the next ShowStart writes the format's text.
  InstructionLabel()->SetCaption(kAfterGradingInstruction);
}

}  // namespace drills
