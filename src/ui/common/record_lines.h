#pragma once

#include <string>
#include <string_view>

// Each line of the text with its last word, the number that ends it or else its last character, held to the
// character before it, as a word joiner does, so that a line too long for its label wraps that character over
// with it instead of leaving it alone on a line of its own. Nothing that can be seen changes.
std::string HoldLineEnds(std::string_view text);
