#include "drills/decimals/long_division.h"

#include <utility>

namespace drills {

LongDivisionDrill::LongDivisionDrill(std::function<void()> showMenu) : DrillWindow(LongDivisionFrame(), std::move(showMenu)) {}

void LongDivisionDrill::BuildSheet(platform::FormWidget*) {}

void LongDivisionDrill::ForgetSheet() {}

void LongDivisionDrill::StartBody() {}

void LongDivisionDrill::GradeBody() {}

}  // namespace drills
