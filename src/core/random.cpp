#include "core/random.h"

#include <algorithm>
#include <random>

namespace Random {
namespace {

// The standard fixes this engine's output but not that of its distributions, so those are done here.
std::mt19937_64 engine;

}  // namespace

void Seed(std::uint64_t seed) { engine.seed(seed); }

int Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(engine() % span));
}

float Range(float min, float max) {
  constexpr int Bits = 24;
  const float share = static_cast<float>(engine() >> (64 - Bits)) / static_cast<float>((1 << Bits) - 1);
  return std::clamp(min + (max - min) * share, std::min(min, max), std::max(min, max));
}

}  // namespace Random
