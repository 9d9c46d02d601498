#pragma once
// The process's one random generator, shared by every drill window.
// Standard C++ only, so the number rules built on it can be tested and fuzzed without Qt.

#include <cstdint>
#include <vector>

namespace platform {

// Next value of the generator: a single-precision number uniform in [0, 1).
float NextRandom();

// Reseeds the generator from the system clock (every drill window does this when it opens).
void ReseedRandomFromClock();

// Reseeds the generator with a fixed seed.
void ReseedRandom(std::uint64_t seed);

// For tests: the next NextRandom() calls return these values, in order, before the generator
// takes over again. Reseeding does not discard a script. Values outside [0, 1) are clamped into it.
void ScriptRandom(std::vector<float> values);
void ClearRandomScript();
// How many scripted values are still waiting.
std::size_t ScriptedRandomLeft();

}  // namespace platform
