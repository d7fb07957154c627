#include "core/scheduler.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

namespace {

Sequence Drum(std::shared_ptr<std::string> heard) {
  for (const char beat : {'a', 'b', 'c'}) {
    *heard += beat;
    co_await Wait(2);
  }
}

TEST(Scheduler, CallsRunByTimeThenByOrderAndNewOnesWaitAFrame) {
  std::string heard;
  Scheduler::After(2, [&] { heard += "c"; });
  Scheduler::After(1, [&] {
    heard += "a";
    Scheduler::After(0, [&] { heard += "d"; });
  });
  Scheduler::After(1, [&] { heard += "b"; });
  Scheduler::Advance(0.5f);
  EXPECT_EQ(heard, "");
  Scheduler::Advance(5);
  EXPECT_EQ(heard, "abc");
  Scheduler::Advance(0);
  EXPECT_EQ(heard, "abcd");
}

TEST(Scheduler, ASequenceStepsOnTimeAndIsFreedWithItsScene) {
  const auto heard = std::make_shared<std::string>();
  Drum(heard);
  EXPECT_EQ(*heard, "a");
  Scheduler::Advance(2);
  EXPECT_EQ(*heard, "ab");
  Scheduler::Clear();
  EXPECT_EQ(heard.use_count(), 1);
  Scheduler::Advance(10);
  EXPECT_EQ(*heard, "ab");
}

TEST(Scheduler, TellsWhenTheFirstCallIsDue) {
  Scheduler::Clear();
  EXPECT_EQ(Scheduler::NextDue(), std::numeric_limits<double>::infinity());
  const double now = Scheduler::Now();
  Scheduler::After(3, [] {});
  Scheduler::After(0.5f, [] {});
  EXPECT_DOUBLE_EQ(Scheduler::NextDue(), now + 0.5);
  Scheduler::Advance(0.5f);
  EXPECT_DOUBLE_EQ(Scheduler::NextDue(), now + 3);
  Scheduler::Clear();
}

// The world's second must stay a second whether the game draws sixty frames a second or wakes at the beat.
TEST(Interval, KeepsItsPeriodAtAnyFrameRateAndCountsALongFrameOnce) {
  struct Case {
    float frame;
    int frames;
    int periods;
  };
  for (const auto& [frame, frames, periods] :
       {Case{1.0f / 60, 6000, 100}, Case{1.0f / 12, 1200, 100}, Case{0.07f, 1429, 100}, Case{5.0f, 3, 3}}) {
    Interval second(1);
    int elapsed = 0;
    for (int i = 0; i < frames; ++i) elapsed += second.Elapsed(frame);
    EXPECT_NEAR(elapsed, periods, 1) << "frames of " << frame << " s";
  }
}

}  // namespace
