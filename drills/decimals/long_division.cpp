#include "drills/decimals/long_division.h"

#include <utility>

namespace drills {

Form5::Form5(std::function<void()> showMenu) : DrillWindow(Form5Frame(), std::move(showMenu)) {}

void Form5::BuildSheet(platform::FormWidget*) {}

void Form5::ForgetSheet() {}

void Form5::StartBody() {}

void Form5::GradeBody() {}

}  // namespace drills
