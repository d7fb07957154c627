#include "ui/common/name_input.h"

#include <algorithm>
#include <vector>

#include "engine/fonts.h"
#include "sim/game_tip.h"

namespace {

constexpr std::size_t LongestName = 10;

struct Character {
  char32_t code;
  std::string_view bytes;
};

std::vector<Character> Decode(std::string_view text) {
  std::vector<Character> characters;
  while (!text.empty()) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = std::min<std::size_t>(lead < 0xC0   ? 1
                                                     : lead < 0xE0 ? 2
                                                     : lead < 0xF0 ? 3
                                                                   : 4,
                                                     text.size());
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (const char byte : text.substr(1, length - 1)) code = code << 6 | (byte & 0x3F);
    characters.push_back({code, text.substr(0, length)});
    text.remove_prefix(length);
  }
  return characters;
}

// Also the marks that have no width, break the line or turn the direction of the text that follows, and the
// selectors that only ask for another look of the character before them.
bool IsControl(const Character& c) {
  return c.code < 0x20 || (c.code >= 0x7F && c.code < 0xA0) || (c.code >= 0x200B && c.code <= 0x200F) ||
         (c.code >= 0x2028 && c.code <= 0x202E) || (c.code >= 0x2060 && c.code <= 0x2069) ||
         (c.code >= 0xFE00 && c.code <= 0xFE0F) || c.code == 0xFEFF;
}

bool IsBlank(const Character& c) {
  return c.code == U' ' || c.code == 0xA0 || (c.code >= 0x2000 && c.code <= 0x200A) || c.code == 0x3000;
}

std::string Encode(const std::vector<Character>& characters) {
  std::string text;
  for (const Character& character : characters) text += character.bytes;
  return text;
}

// While typing, a blank at the end may still become the middle of the name.
std::string Clean(std::string_view typed, bool finished) {
  std::vector<Character> characters = Decode(typed);
  std::erase_if(characters, IsControl);
  characters.erase(characters.begin(), std::ranges::find_if_not(characters, IsBlank));
  characters.resize(std::min(characters.size(), LongestName));
  while (finished && !characters.empty() && IsBlank(characters.back())) characters.pop_back();
  return Encode(characters);
}

// What neither of the game's fonts draws would show as an empty box: an emoji, or a rare script. The
// fonts are fixed, so a name looks the same on every machine and in both scripts. Controls and blanks are
// left to Clean. Returns whether anything was taken out.
bool KeepDrawn(std::string& text) {
  std::vector<Character> characters = Decode(text);
  const auto undrawn = std::erase_if(
      characters, [](const Character& c) { return !IsControl(c) && !IsBlank(c) && !Fonts::IsDrawn(c.code); });
  if (undrawn == 0) return false;
  text = Encode(characters);
  return true;
}

}  // namespace

std::string CleanName(std::string_view typed) { return Clean(typed, true); }

NameInput::NameInput(const Node& dialog, std::function<void(const std::string&)> named)
    : dialog_(dialog), field_(dialog["InputField"]), named_(std::move(named)) {
  field_.On("textChanged", [this] {
    const std::string typed = field_.Text();
    std::string allowed = typed;
    if (KeepDrawn(allowed)) GameTip::SystemMsg(Notice::CharacterNotDrawn);
    allowed = Clean(allowed, false);
    if (allowed != typed) field_.SetText(allowed);
  });
  field_.On("accepted", [this] { Confirm(); });
  dialog["btn_confirm"].OnClick([this] { Confirm(); });
  dialog["btn_close"].OnClick([this] { Close(); });
}

void NameInput::Open() const {
  field_.SetText("");
  dialog_.Show();
}

void NameInput::Confirm() const {
  const std::string name = CleanName(field_.Text());
  if (name.empty()) return GameTip::SystemMsg(Msg::EnterAName);
  Close();
  named_(name);
}
