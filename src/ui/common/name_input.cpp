#include "ui/common/name_input.h"

#include <algorithm>
#include <vector>

#include "engine/fonts.h"
#include "sim/game_tip.h"
#include "text/text.h"

namespace {

constexpr std::size_t LongestName = 10;  // characters as a person counts them

struct Code {
  char32_t code;
  std::string_view bytes;
};

std::vector<Code> Decode(std::string_view text) {
  std::vector<Code> codes;
  while (!text.empty()) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = std::min<std::size_t>(lead < 0xC0   ? 1
                                                     : lead < 0xE0 ? 2
                                                     : lead < 0xF0 ? 3
                                                                   : 4,
                                                     text.size());
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (const char byte : text.substr(1, length - 1)) code = code << 6 | (byte & 0x3F);
    codes.push_back({code, text.substr(0, length)});
    text.remove_prefix(length);
  }
  return codes;
}

// Also the marks that have no width, break the line or turn the direction of the text that follows, and the
// selectors that only ask for another look of the character before them.
bool IsControl(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c < 0xA0) || (c >= 0x200B && c <= 0x200F) ||
         (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x2069) || (c >= 0xFE00 && c <= 0xFE0F) ||
         c == 0xFEFF;
}

bool IsBlank(char32_t c) { return c == U' ' || c == 0xA0 || (c >= 0x2000 && c <= 0x200A) || c == 0x3000; }

// One character as a person sees it, without its controls.
struct Character {
  std::string bytes;
  bool blank = true;
};

std::vector<Character> Split(std::string_view text) {
  std::vector<Character> characters;
  for (const std::string_view seen : Fonts::Characters(text)) {
    Character character;
    for (const auto& [code, bytes] : Decode(seen)) {
      if (IsControl(code)) continue;
      character.bytes += bytes;
      character.blank = character.blank && IsBlank(code);
    }
    if (!character.bytes.empty()) characters.push_back(std::move(character));
  }
  return characters;
}

// What neither of the game's fonts draws would show as an empty box: an emoji, or a rare script. The fonts
// are fixed, so a name looks the same on every machine and in both scripts. A character is kept or dropped
// whole: a waving hand of one skin or a runner joined to a sign is one character to the person who typed it.
bool IsDrawn(const Character& character) {
  return std::ranges::all_of(Decode(character.bytes),
                             [](const Code& c) { return IsBlank(c.code) || Fonts::IsDrawn(c.code); });
}

std::string Join(auto characters) {
  std::string text;
  for (const Character& character : characters) text += character.bytes;
  return text;
}

void TrimFront(std::vector<Character>& characters) {
  characters.erase(characters.begin(), std::ranges::find_if_not(characters, &Character::blank));
}

// The caret of an input counts in UTF-16 units.
std::size_t Units(std::string_view text) {
  std::size_t units = 0;
  for (const Code& code : Decode(text)) units += code.code >= 0x10000 ? 2 : 1;
  return units;
}

std::size_t BytesBefore(std::string_view text, std::size_t units) {
  std::size_t bytes = 0;
  for (const Code& code : Decode(text)) {
    if (units == 0) break;
    units -= std::min<std::size_t>(units, code.code >= 0x10000 ? 2 : 1);
    bytes += code.bytes.size();
  }
  return bytes;
}

}  // namespace

std::string CleanName(std::string_view typed) {
  std::vector<Character> characters = Split(typed);
  TrimFront(characters);
  characters.resize(std::min(characters.size(), LongestName));
  while (!characters.empty() && characters.back().blank) characters.pop_back();
  return Join(characters);
}

NameInput::NameInput(const Node& dialog, std::function<void(const std::string&)> named)
    : dialog_(dialog), field_(dialog["InputField"]), named_(std::move(named)) {
  field_.On("textChanged", [this] { Correct(); });
  field_.On("accepted", [this] { Confirm(); });
  dialog["btn_confirm"].OnClick([this] { Confirm(); });
  dialog["btn_close"].OnClick([this] { Close(); });
}

void NameInput::Open() const {
  Suggest("");
  dialog_.Show();
}

void NameInput::Suggest(std::string_view name) const {
  shown_ = name;
  field_.SetText(name);
}

// Whatever came in, typed, pasted or committed by an input method, came in just before the caret: what
// follows the caret and what the field began with are as they were.
void NameInput::Correct() const {
  const std::string typed = field_.Text();
  if (typed == shown_) return;
  const std::size_t caret = BytesBefore(typed, static_cast<std::size_t>(field_.Number("cursorPosition")));
  const std::vector<Character> before = Split(shown_);
  const std::vector<Character> after = Split(std::string_view(typed).substr(caret));
  std::vector<Character> added = Split(std::string_view(typed).substr(0, caret));
  std::size_t kept = 0;
  while (kept < added.size() && kept + after.size() < before.size() &&
         added[kept].bytes == before[kept].bytes)
    ++kept;
  std::vector<Character> name(added.begin(), added.begin() + static_cast<std::ptrdiff_t>(kept));
  added.erase(added.begin(), added.begin() + static_cast<std::ptrdiff_t>(kept));

  if (std::erase_if(added, [](const Character& c) { return !IsDrawn(c); }) > 0) {
    GameTip::SystemMsg(Notice::CharacterNotDrawn);
  }
  const std::size_t room = LongestName - std::min(LongestName, name.size() + after.size());
  if (added.size() > room) {
    const auto left = static_cast<int>(added.size() - room);
    GameTip::SystemMsg(room == 0 ? Text(Notice::NameFull) : Text(Notice::NameCut, left));
    added.resize(room);
  }
  name.insert(name.end(), added.begin(), added.end());
  TrimFront(name);  // while typing, a blank at the end may still become the middle of the name
  const std::size_t newCaret = Units(Join(name));
  name.insert(name.end(), after.begin(), after.end());
  TrimFront(name);

  shown_ = Join(name);
  if (shown_ == typed) return;
  field_.SetText(shown_);
  field_.SetNumber("cursorPosition", static_cast<float>(std::min(newCaret, Units(shown_))));
}

void NameInput::Confirm() const {
  const std::string name = CleanName(field_.Text());
  if (name.empty()) return GameTip::SystemMsg(Msg::EnterAName);
  Close();
  named_(name);
}
