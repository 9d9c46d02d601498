#pragma once
// Scripted draws: the generator values that make DrawWhole give exactly the sheet a test needs.

#include <gtest/gtest.h>

#include <vector>

#include "platform/random.h"

namespace test_support {

// The generator value that makes DrawWhole(n, k) give v (the middle of v's interval).
inline float DrawValue(int v, int n, int k) { return static_cast<float>((v - k + 0.5) / n); }

// One draw of a script: DrawWhole(n, k) is to give v.
struct Draw {
  int v;
  int n;
  int k;
};

// Scripts the next draws, in order.
inline void ScriptDraws(const std::vector<Draw>& draws) {
  std::vector<float> values;
  values.reserve(draws.size());
  for (const Draw& d : draws) values.push_back(DrawValue(d.v, d.n, d.k));
  platform::ScriptRandom(std::move(values));
}

// Every test starts from an empty script and must use up what it scripts.
class ScriptedTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::ClearRandomScript(); }
  void TearDown() override {
    EXPECT_EQ(platform::ScriptedRandomLeft(), 0u) << "a sheet drew fewer values than scripted";
    platform::ClearRandomScript();
  }
};

}  // namespace test_support
