#include "ui/common/record_lines.h"

#include <algorithm>

namespace {

constexpr std::string_view WordJoiner = "\u2060";

// Where the character that ends before `end` begins.
std::size_t StartOfCharacterBefore(std::string_view line, std::size_t end) {
  std::size_t start = end - 1;
  while (start > 0 && (static_cast<unsigned char>(line[start]) & 0xC0) == 0x80) --start;
  return start;
}

char32_t Decode(std::string_view character) {
  const auto lead = static_cast<unsigned char>(character[0]);
  if (lead < 0x80) return lead;
  const int trailing = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  char32_t point = lead & (0x3F >> trailing);
  for (int byte = 1; byte <= trailing && byte < std::ssize(character); ++byte) {
    point = (point << 6) | (static_cast<unsigned char>(character[byte]) & 0x3F);
  }
  return point;
}

bool IsIdeograph(char32_t point) {
  return (point >= 0x3400 && point <= 0x9FFF) || (point >= 0xF900 && point <= 0xFAFF) ||
         (point >= 0x20000 && point <= 0x3FFFF);
}

// The full stops and closing brackets that may not begin a line, and so already stay with what they follow.
bool ClosesPhrase(char32_t point) {
  constexpr char32_t Closing[] = {U'。', U'，', U'、', U'！', U'？', U'）',
                                  U'」', U'』', U'】', U'；', U'：'};
  return std::ranges::find(Closing, point) != std::end(Closing);
}

bool IsPrintableAscii(char32_t point) { return point > 0x20 && point < 0x7F; }

char32_t CharacterBefore(std::string_view line, std::size_t end) {
  const std::size_t start = StartOfCharacterBefore(line, end);
  return Decode(line.substr(start, end - start));
}

// Where the last word of the line begins, if it is to be held to the ideograph before it: the number that
// ends the line, or else its last ideograph, which would otherwise be left alone on a line of its own.
std::size_t WhereToJoin(std::string_view line) {
  std::size_t end = line.size();
  while (end > 0 && ClosesPhrase(CharacterBefore(line, end))) end = StartOfCharacterBefore(line, end);
  std::size_t word = end;
  bool hasDigit = false;
  for (; word > 0 && IsPrintableAscii(static_cast<unsigned char>(line[word - 1])); --word) {
    hasDigit = hasDigit || (line[word - 1] >= '0' && line[word - 1] <= '9');
  }
  if (word == end && end > 0 && IsIdeograph(CharacterBefore(line, end))) {
    word = StartOfCharacterBefore(line, end);
  } else if (!hasDigit) {
    return std::string_view::npos;
  }
  return word > 0 && IsIdeograph(CharacterBefore(line, word)) ? word : std::string_view::npos;
}

}  // namespace

std::string HoldLineEnds(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 8);
  while (true) {
    const std::size_t newline = text.find('\n');
    const std::string_view line = text.substr(0, newline);
    const std::size_t join = WhereToJoin(line);
    if (join == std::string_view::npos) {
      out += line;
    } else {
      out.append(line.substr(0, join)).append(WordJoiner).append(line.substr(join));
    }
    if (newline == std::string_view::npos) return out;
    out += '\n';
    text.remove_prefix(newline + 1);
  }
}
