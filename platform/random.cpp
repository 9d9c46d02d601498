/*
 * Hands out single-precision numbers from one engine that the whole process shares, with a queue
 * of scripted values that goes first while it holds anything. Taking a scripted value leaves the
 * engine untouched, so its own sequence later resumes where it stopped. Nothing here locks, so
 * callers must not overlap across threads.
 */
#include "platform/random.h"

#include <chrono>
#include <cmath>
#include <deque>
#include <random>

namespace platform {
namespace {

struct Generator {
  std::mt19937_64 engine{0x5eedULL};
  std::deque<float> script;
};

Generator& TheGenerator() {
  static Generator generator;
  return generator;
}

// Largest single below 1.
constexpr float kBelowOne = 0.99999994f;

}  // namespace

float NextRandom() {
  Generator& g = TheGenerator();
  if (!g.script.empty()) {
    float r = g.script.front();
    g.script.pop_front();
    // Written as a negated test because every comparison with NaN is false: -0.5 and NaN both
    // become 0.
    if (!(r >= 0.0f)) r = 0.0f;  // NaN and negatives
    if (r > kBelowOne) r = kBelowOne;
    return r;
  }
  // 24 random bits give every single of the form k / 2^24 in [0, 1), all exactly representable.
  const std::uint64_t bits = g.engine() >> 40;
  // The largest draw, 16777215, gives 16777215 / 16777216, so 1 is never reached.
  return static_cast<float>(bits) * (1.0f / 16777216.0f);
}

void ReseedRandomFromClock() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  ReseedRandom(static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

void ReseedRandom(std::uint64_t seed) { TheGenerator().engine.seed(seed); }

void ScriptRandom(std::vector<float> values) {
  Generator& g = TheGenerator();
  g.script.assign(values.begin(), values.end());
}

void ClearRandomScript() { TheGenerator().script.clear(); }

std::size_t ScriptedRandomLeft() { return TheGenerator().script.size(); }

}  // namespace platform
