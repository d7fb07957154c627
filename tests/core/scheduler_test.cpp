#include "core/scheduler.h"

#include <gtest/gtest.h>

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

}  // namespace
