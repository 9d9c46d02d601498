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

void ElevatorAddSubtractDrill::BuildSheet(platform::FormWidget* window) {
  sheet_.title = AddElevatorTitle(window, "エレベーターたし算、ひき算");
  sheet_.instruction = AddElevatorInstruction(window);
  sheet_.elevators[0] = AddElevator(window, LeftElevator());
  sheet_.elevators[1] = AddElevator(window, RightElevator());
  for (std::size_t n = 0; n < sheet_.elevators.size(); ++n) {
    for (int s = 1; s <= kElevatorSteps; ++s) {
      sheet_.elevators[n].answerBoxes[static_cast<std::size_t>(s - 1)]->setAccessibleName(
          QStringLiteral("%1の%2段目")
              .arg(n == 0 ? QStringLiteral("左") : QStringLiteral("右"))
              .arg(s));
    }
  }
}

void ElevatorAddSubtractDrill::ForgetSheet() { sheet_ = {}; }

platform::Label* ElevatorAddSubtractDrill::TopNumberLabel(int elevator) const {
  return sheet_.elevators.at(Element(elevator)).topNumber;
}
platform::Label* ElevatorAddSubtractDrill::OperandLabel(int elevator, int step) const {
  return sheet_.elevators.at(Element(elevator)).operands.at(Element(step - 1));
}
platform::Label* ElevatorAddSubtractDrill::SignLabel(int elevator, int step) const {
  return sheet_.elevators.at(Element(elevator)).signs.at(Element(step - 1));
}
platform::MultiLineBox* ElevatorAddSubtractDrill::AnswerBox(int k) const {
  return sheet_.elevators.at(Element(k / kSteps)).answerBoxes.at(Element(k % kSteps));
}
platform::Label* ElevatorAddSubtractDrill::CorrectionLabel(int k) const {
  return sheet_.elevators.at(Element(k / kSteps)).corrections.at(Element(k % kSteps));
}

ElevatorOperation ElevatorAddSubtractDrill::SelectedOperation() const {
  return SelectedOption() == 1 ? ElevatorOperation::Subtraction : ElevatorOperation::Addition;
}

void ElevatorAddSubtractDrill::StartBody() {
  // Empty the numbers, then the boxes and corrections; the score label keeps the last score.
  for (const ElevatorControls& e : sheet_.elevators) {
    e.topNumber->SetCaption({});
    for (platform::Label* operand : e.operands) operand->SetCaption({});
  }
  for (int k = 0; k < kBoxes; ++k) {
    AnswerBox(k)->SetText({});
    CorrectionLabel(k)->SetCaption({});
  }

  const AddSubtractShown shown = StartAddSubtract(Sheet, SelectedOperation(), SelectedLevel());
  const QString sign = QString::fromUtf8(shown.sign);
  for (std::size_t e = 0; e < sheet_.elevators.size(); ++e) {
    const ElevatorControls& c = sheet_.elevators[e];
    const std::size_t first = e * (kSteps + 1);  // Label1(0 .. 6), then Label1(7 .. 13)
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

  const AddSubtractGrading grading = GradeAddSubtract(Sheet, SelectedOperation(), boxes);
  for (int k = 0; k < kBoxes; ++k) {
    CorrectionLabel(k)->SetCaption(QString::fromStdString(grading.corrections[Element(k)]));
  }
  return grading.points;
}

}  // namespace drills
