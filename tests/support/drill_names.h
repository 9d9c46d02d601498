#pragma once
// Tests over the list of the drills print each drill by its name ("FractionAddition"): as the
// name of a parameterised test's case and as the value of its parameter.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "drills/drill_list.h"

namespace drills {

inline void PrintTo(const DrillEntry& entry, std::ostream* os) { *os << entry.name; }

}  // namespace drills

namespace test_support {

// The name generator of INSTANTIATE_TEST_SUITE_P over drills::Drills().
inline std::string DrillName(const ::testing::TestParamInfo<drills::DrillEntry>& info) {
  return info.param.name;
}

}  // namespace test_support
