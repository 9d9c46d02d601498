/*
 * Defines a drill window whose constructor passes a frame and the menu callback to DrillWindow,
 * while its four overrides have empty bodies.
 */
#include "drills/elevator/elevator_addition.h"

#include <utility>

namespace drills {

ElevatorAddSubtractDrill::ElevatorAddSubtractDrill(std::function<void()> showMenu) : DrillWindow(ElevatorAddSubtractFrame(), std::move(showMenu)) {}

void ElevatorAddSubtractDrill::BuildSheet(platform::FormWidget*) {}

void ElevatorAddSubtractDrill::ForgetSheet() {}

void ElevatorAddSubtractDrill::StartBody() {}

void ElevatorAddSubtractDrill::GradeBody() {}

}  // namespace drills
