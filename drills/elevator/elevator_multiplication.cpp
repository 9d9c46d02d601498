/*
 * Passes the elevator frame and the menu callback to the DrillWindow base; the four sheet
 * overrides have empty bodies and do no work themselves.
 */
#include "drills/elevator/elevator_multiplication.h"

#include <utility>

namespace drills {

ElevatorMultiplyDivideDrill::ElevatorMultiplyDivideDrill(std::function<void()> showMenu) : DrillWindow(ElevatorMultiplyDivideFrame(), std::move(showMenu)) {}

void ElevatorMultiplyDivideDrill::BuildSheet(platform::FormWidget*) {}

void ElevatorMultiplyDivideDrill::ForgetSheet() {}

void ElevatorMultiplyDivideDrill::StartBody() {}

void ElevatorMultiplyDivideDrill::GradeBody() {}

}  // namespace drills
