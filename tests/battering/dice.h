#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <vector>

// Chance of the battering's own. The game's is left alone, so that a script can replay it.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : engine_(seed) {}

  std::uint64_t Seed() { return engine_() >> 32; }
  int Between(int min, int max) { return std::uniform_int_distribution(min, max)(engine_); }
  bool OneIn(int count) { return Between(1, count) == 1; }
  auto Pick(const auto& list) { return list[Between(0, static_cast<int>(std::size(list)) - 1)]; }

  // A place in the list, as likely as its weight.
  int Weighted(const std::vector<double>& weights) {
    return std::discrete_distribution(weights.begin(), weights.end())(engine_);
  }

 private:
  std::mt19937_64 engine_;
};
