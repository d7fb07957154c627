#pragma once

#include <string>
#include <string_view>

// Each line of the text with the number that ends it held to the character before it, as a word joiner does,
// so that a line too long for its label wraps that character over with the number instead of leaving the
// number alone on a line of its own. Nothing that can be seen changes.
std::string HoldEndingNumbers(std::string_view text);
