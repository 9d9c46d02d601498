#include "drills/elevator/elevator_multiplication.h"

#include <utility>

namespace drills {

Form12::Form12(std::function<void()> showMenu) : DrillWindow(Form12Frame(), std::move(showMenu)) {}

void Form12::BuildSheet(platform::FormWidget*) {}

void Form12::ForgetSheet() {}

void Form12::StartBody() {}

void Form12::GradeBody() {}

}  // namespace drills
