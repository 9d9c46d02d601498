#pragma once
// What the elevator rules' tests share: the top draw.

#include <cmath>

namespace elevator_test {

// The largest single below 1: the generator's last value, the top of every range.
inline const float kTopDraw = std::nextafter(1.0f, 0.0f);

}  // namespace elevator_test
