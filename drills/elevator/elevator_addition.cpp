#include "drills/elevator/elevator_addition.h"

#include <utility>

namespace drills {

Form9::Form9(std::function<void()> showMenu) : DrillWindow(Form9Frame(), std::move(showMenu)) {}

void Form9::BuildSheet(platform::FormWidget*) {}

void Form9::ForgetSheet() {}

void Form9::StartBody() {}

void Form9::GradeBody() {}

}  // namespace drills
