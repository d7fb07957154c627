/*
 * Pins down how floats become text. GeneralText is checked against a table of chosen values, then
 * against snprintf over edge cases, small whole numbers and random bit patterns; FixedText has a
 * table for its rounding, plus one double. The large comparison stops at the first wrong value and
 * prints it.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <utility>
#include <vector>

#include "text/text.h"

namespace {

TEST(NumberText, GeneralFormKeepsSevenDigits) {
  const std::pair<float, const char*> cases[] = {
      {0.0f, "0"},
      {-0.0f, "0"},
      {3, "3"},
      {-12.25f, "-12.25"},
      {1.0f / 3, "0.3333333"},
      {0.0001f, "0.0001"},
      {0.00001f, "1E-05"},
      {1234567, "1234567"},
      {1e7f, "1E+07"},
      {12345678, "1.234568E+07"},
      {-2.5e8f, "-2.5E+08"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(GeneralText(value), text);
}

// Saves hold floats in this form, so it must not drift from printf's "%.7G", which wrote them first.
TEST(NumberText, GeneralFormIsPrintfs) {
  // The fixed seed brings back the same values on each run.
  std::mt19937 bits(7);
  std::vector<float> values = {std::numeric_limits<float>::infinity(),
                               -std::numeric_limits<float>::infinity(),
                               std::numeric_limits<float>::quiet_NaN(),
                               std::numeric_limits<float>::max(),
                               std::numeric_limits<float>::denorm_min(),
                               9999999.5f,
                               0.00009999999f,
                               9999999,
                               -9999999,
                               1e7f,
                               -1e7f,
                               16777216};
  // Whole numbers, which take a path of their own.
  for (int whole = -3000; whole <= 3000; ++whole) values.push_back(static_cast<float>(whole));
  for (int i = 0; i < 20'000; ++i) {
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits()));
    // Negative zero has to stay out: printf writes "-0" where GeneralText gives "0".
    if (value != 0) values.push_back(value);
  }
  for (float value : values) {
    char expected[40];
    std::snprintf(expected, sizeof expected, "%.7G", static_cast<double>(value));
    ASSERT_EQ(GeneralText(value), expected) << value;
  }
}

// A float is first brought to seven significant digits, then rounded to its decimals. 1.005f is
// stored a little below 1.005, but its seven digits are 1.005000, so two decimals give 1.01;
// 12345678 becomes 12345680 before its one decimal is added. A result that rounds to zero carries
// no minus sign.
TEST(NumberText, FixedFormRoundsTheSevenDigitsHalfAwayFromZero) {
  const struct {
    float value;
    int decimals;
    const char* text;
  } cases[] = {
      {0, 2, "0.00"},      {2.5f, 0, "3"},       {-2.5f, 0, "-3"},     {0.5f, 0, "1"},
      {0.125f, 2, "0.13"}, {1.005f, 2, "1.01"},  {1.0049f, 2, "1.00"}, {99.995f, 2, "100.00"},
      {0.005f, 2, "0.01"}, {0.0005f, 2, "0.00"}, {-0.001f, 2, "0.00"}, {12345678, 1, "12345680.0"},
  };
  for (const auto& [value, decimals, text] : cases) EXPECT_EQ(FixedText(value, decimals), text);
  // A double keeps digits beyond the seventh.
  EXPECT_EQ(FixedText(12345678.905, 2), "12345678.91");
}

}  // namespace
