#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <string>

#include "text/text.h"

namespace {

constexpr int FloatDigits = 7;
constexpr int DoubleDigits = 15;

// Adds one to a run of decimal digits.
void Increment(std::string& digits) {
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    if (*digit != '9') {
      ++*digit;
      return;
    }
    *digit = '0';
  }
  digits.insert(0, "1");
}

// Rounds the printed digits, since the binary value of a decimal half is seldom exactly a half.
std::string Fixed(double value, int significant, int decimals) {
  if (!std::isfinite(value)) return fmt::format("{}", value);

  const std::string scientific = fmt::format("{:.{}e}", std::abs(value), significant - 1);
  const auto mark = scientific.find('e');
  const int exponent = std::stoi(scientific.substr(mark + 1));
  std::string digits = scientific.substr(0, mark).erase(1, 1);

  const int kept = exponent + 1 + decimals;
  const bool round_up = kept >= 0 && kept < significant && digits[kept] >= '5';
  digits.resize(std::max(kept, 0), '0');
  if (round_up) Increment(digits);

  const bool negative = value < 0 && digits.find_first_not_of('0') != std::string::npos;
  digits = fmt::format("{:0>{}}", digits, decimals + 1);
  if (decimals > 0) digits.insert(digits.size() - decimals, ".");
  return negative ? "-" + digits : digits;
}

}  // namespace

char* WriteGeneralText(char* at, float value) {
  if (value == 0) {  // Never "-0".
    *at = '0';
    return at + 1;
  }
  // As printf's "%.7G", several times faster: a save writes some thousands of these. Most are whole, and
  // below ten million those print as they are.
  if (std::abs(value) < 1e7f && value == std::trunc(value))
    return std::to_chars(at, at + GeneralTextLength, static_cast<int>(value)).ptr;
  char* end = std::to_chars(at, at + GeneralTextLength, static_cast<double>(value),
                            std::chars_format::general, FloatDigits)
                  .ptr;
  std::transform(at, end, at, [](char letter) { return letter >= 'a' ? letter - 'a' + 'A' : letter; });
  return end;
}

std::string GeneralText(float value) {
  char text[GeneralTextLength];
  return {text, WriteGeneralText(text, value)};
}

std::string FixedText(float value, int decimals) { return Fixed(value, FloatDigits, decimals); }

std::string FixedText(double value, int decimals) { return Fixed(value, DoubleDigits, decimals); }
