#include "core/clock.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(Clock, TheLocalDateTurnsAtTheDevicesMidnight) {
  setenv("TZ", "CST-8", 1);
  tzset();
  Clock::Set(Clock::ParseUtc("2030-12-31 15:59:59").value());
  EXPECT_EQ(Clock::LocalDate(), "2030-12-31");

  Clock::Advance(1);
  EXPECT_EQ(Clock::LocalDate(), "2031-01-01");
  EXPECT_EQ(Clock::UtcText(), "2030-12-31 16:00:00");
  unsetenv("TZ");
  tzset();
}

TEST(Clock, OnlyAWholeTimeTextIsRead) {
  for (const char* text : {"", "soon", "2030-01-01", "2030-13-01 00:00:00", "2030-01-01 12:00:00Z",
                           "9999-01-01 00:00:00", "0001-01-01 00:00:00"}) {
    EXPECT_FALSE(Clock::ParseUtc(text)) << text;
  }
}

}  // namespace
