#pragma once
// Helpers of the decimal drills' rule tests: scripted draws and exact decimals.

#include <cstdint>
#include <string>

#include "tests/support/scripted_draws.h"

namespace decimal_rules_test {

using test_support::DrawValue;  // the generator value that makes DrawWhole(n, k) give v

// A value a script leaves behind, so that a test sees whether the draws took one too many.
inline constexpr float kSentinel = 0.5f;

// value / 10^places written as a pupil writes it: "14.1", "0.09", "-10.9", "47".
inline std::string Decimal(std::int64_t value, int places) {
  const bool negative = value < 0;
  const std::uint64_t magnitude = static_cast<std::uint64_t>(negative ? -value : value);
  std::uint64_t scale = 1;
  for (int p = 0; p < places; ++p) scale *= 10;
  std::string text = std::to_string(magnitude / scale);
  std::string fraction = std::to_string(magnitude % scale + scale).substr(1);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (!fraction.empty()) text += "." + fraction;
  return (negative && magnitude != 0 ? "-" : "") + text;
}

}  // namespace decimal_rules_test
