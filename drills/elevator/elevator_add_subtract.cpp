/*
 * Ties the window's controls to the addition and subtraction rules. A start empties the sheet's
 * controls, has the rules draw numbers into sheet_ and shows them as captions; a grading hands the
 * box texts and the same sheet_ to the rules and shows the corrections. Controls are reached
 * through controls_, which BuildSheet fills and ForgetSheet clears, so both bodies need an open
 * window.
 */
#include "drills/elevator/elevator_add_subtract.h"

#include <cstddef>
#include <string>
#include <utility>

#include "drills/common/frame_table.h"
#include "drills/common/numbers.h"

namespace drills {
namespace {

constexpr int kSteps = AddSubtractSheet::kSteps;

std::size_t Element(int i) { return static_cast<std::size_t>(i); }

QString Text(float x) { return QString::fromStdString(NumberText(x)); }

}  // namespace

ElevatorAddSubtractDrill::ElevatorAddSubtractDrill(std::function<void()> showMenu)
    : DrillWindow(ElevatorAddSubtractFrame(), std::move(showMenu)) {}

void ElevatorAddSubtractDrill::BuildSheet(platform::WindowWidget* window) {
  controls_.title = AddElevatorTitle(window, "エレベーターたし算、ひき算");
  controls_.instruction = AddElevatorInstruction(window);
  // The order matters: answer boxes 0 to 5 are looked up in element 0 and boxes 6 to 11 in element
  // 1, as the rules number them.
  controls_.elevators[0] = AddElevator(window, LeftElevator());
  controls_.elevators[1] = AddElevator(window, RightElevator());
}

platform::Label* ElevatorAddSubtractDrill::TopNumberLabel(int elevator) const {
  return controls_.elevators.at(Element(elevator)).topNumber;
}
platform::Label* ElevatorAddSubtractDrill::OperandLabel(int elevator, int step) const {
  return controls_.elevators.at(Element(elevator)).operands.at(Element(step - 1));
}
platform::Label* ElevatorAddSubtractDrill::SignLabel(int elevator, int step) const {
  return controls_.elevators.at(Element(elevator)).signs.at(Element(step - 1));
}
// Box 8 is on elevator 8 / 6 = 1, the right one, at element 8 % 6 = 2, its third step. An index
// outside 0 to 11 makes at() throw std::out_of_range.
platform::MultiLineBox* ElevatorAddSubtractDrill::AnswerBox(int k) const {
  return controls_.elevators.at(Element(k / kSteps)).answerBoxes.at(Element(k % kSteps));
}
platform::Label* ElevatorAddSubtractDrill::CorrectionLabel(int k) const {
  return controls_.elevators.at(Element(k / kSteps)).corrections.at(Element(k % kSteps));
}

ElevatorOperation ElevatorAddSubtractDrill::SelectedOperation() const {
  // Every option other than 1 counts as addition.
  return SelectedOption() == 1 ? ElevatorOperation::Subtraction : ElevatorOperation::Addition;
}

void ElevatorAddSubtractDrill::StartBody() {
  // Empty the numbers, then the boxes and corrections; the score label keeps the last score.
  for (const ElevatorControls& e : controls_.elevators) {
    e.topNumber->SetCaption({});
    for (platform::Label* operand : e.operands) operand->SetCaption({});
  }
  for (int k = 0; k < kBoxes; ++k) {
    AnswerBox(k)->SetText({});
    CorrectionLabel(k)->SetCaption({});
  }

  const AddSubtractShown shown = StartAddSubtract(sheet_, SelectedOperation(), SelectedLevel());
  const QString sign = QString::fromUtf8(shown.sign);
  for (std::size_t e = 0; e < controls_.elevators.size(); ++e) {
    const ElevatorControls& c = controls_.elevators[e];
    // The shown numbers are the left elevator's seven, then the right one's.
    const std::size_t first = e * (kSteps + 1);
    // first is 0 or 7, so the right elevator shows number 7 on top and numbers 8 to 13 on its
    // steps.
    c.topNumber->SetCaption(Text(shown.numbers[first]));
    for (std::size_t s = 0; s < Element(kSteps); ++s) {
      c.signs[s]->SetCaption(sign);
      c.operands[s]->SetCaption(Text(shown.numbers[first + 1 + s]));
    }
  }
}

std::int16_t ElevatorAddSubtractDrill::GradeBody() {
  std::array<std::string, kBoxes> boxes;
  for (int k = 0; k < kBoxes; ++k) boxes[Element(k)] = platform::BoxUtf8(AnswerBox(k));

  // The operation is read afresh here, so the option selected now, not the one at the start,
  // decides how the sheet is marked.
  const AddSubtractGrading grading = GradeAddSubtract(sheet_, SelectedOperation(), boxes);
  for (int k = 0; k < kBoxes; ++k) {
    CorrectionLabel(k)->SetCaption(QString::fromStdString(grading.corrections[Element(k)]));
  }
  return grading.points;
}

}  // namespace drills
