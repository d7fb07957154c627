#include "core/random.h"

#include <gmock/gmock.h>

#include <array>
#include <set>

namespace {

TEST(Random, ASeedGivesTheSameDrawsEverywhere) {
  // The standard fixes the 10,000th value of this engine from this seed: 9981545732273789042.
  Random::Seed(5489);
  for (int draw = 1; draw < 10'000; ++draw) Random::Range(0, 10);
  EXPECT_EQ(Random::Range(0, 1'000'000'000), 273'789'042);
}

TEST(Random, IntsStopBelowTheirUpperBound) {
  std::set<int> seen;
  for (int draw = 0; draw < 200; ++draw) seen.insert(Random::In(std::array{-2, 2}));
  EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1));
  EXPECT_EQ(Random::Range(7, 7), 7);
  EXPECT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(Random, FloatsFillTheirRange) {
  std::set<float> seen;
  for (int draw = 0; draw < 2000; ++draw) seen.insert(Random::Range(0.8f, 1.1f));
  EXPECT_THAT(*seen.begin(), testing::AllOf(testing::Ge(0.8f), testing::Lt(0.81f)));
  EXPECT_THAT(*seen.rbegin(), testing::AllOf(testing::Gt(1.09f), testing::Le(1.1f)));
}

TEST(Random, OddsComeUpAsOftenAsTheySay) {
  Random::Seed(1);
  const auto hits = [](const auto& odds) {
    int count = 0;
    for (int draw = 0; draw < 10'000; ++draw) count += Random::Happens(odds);
    return count;
  };
  EXPECT_NEAR(hits(std::array{4, 1}), 2500, 200);
  EXPECT_NEAR(hits(std::array{2.0f, 0.5f}), 2500, 200);
  EXPECT_EQ(hits(std::array{100, 100}), 10'000);
  EXPECT_EQ(hits(std::array{100, 0}), 0);
}

}  // namespace
