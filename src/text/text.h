#pragma once

#include <fmt/core.h>

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

// A text of the numbered table. Its value is the string id that the design tables hold.
enum class Msg : int {
#define QM_TEXT(id, name, simplified, traditional) name = id,
#include "text/strings.inc"
#undef QM_TEXT
};

// A text that has no string id.
enum class Notice : int {
#define QM_NOTICE(name, simplified, traditional) name,
#include "text/notices.inc"
#undef QM_NOTICE
};

inline constexpr int MsgCount = 1289;

// Any text of either table. The notices are numbered on from the last string id.
class TextId {
 public:
  constexpr TextId(int id) : value_(id) {}
  constexpr TextId(Msg msg) : value_(static_cast<int>(msg)) {}
  constexpr TextId(Notice notice) : value_(MsgCount + static_cast<int>(notice)) {}

  constexpr int Value() const { return value_; }
  friend constexpr bool operator==(TextId, TextId) = default;

 private:
  int value_;
};

namespace LanguageBase {

inline constexpr int Simplified = 0;
inline constexpr int Traditional = 1;

// The settings key of the player's choice.
inline constexpr std::string_view LanguageKey = "Language";

// The active row. Every text of any other row than the two above is empty.
inline int Language = Simplified;

// The text in the active language, good for the life of the program; empty for an unknown id.
std::string_view GetString(TextId id);

}  // namespace LanguageBase

// Seven significant digits without trailing zeros: "0.3333333", "1234567", "1.234568E+07", "1E-05".
std::string GeneralText(float value);
// The same at `at`, which has room for `GeneralTextLength` letters; returns where it ends.
constexpr std::size_t GeneralTextLength = 16;
char* WriteGeneralText(char* at, float value);

// Exactly `decimals` decimals, halves rounded away from zero. A float is first cut to 7 significant
// digits and a double to 15, so that 2.675f shows as "2.68" although it is stored a little below.
std::string FixedText(float value, int decimals);
std::string FixedText(double value, int decimals);

namespace text_detail {

std::string Format(TextId id, fmt::format_args arguments);

template <typename T>
decltype(auto) Printable(const T& argument) {
  if constexpr (std::is_same_v<T, float>) {
    return GeneralText(argument);
  } else if constexpr (std::is_same_v<T, Msg> || std::is_same_v<T, Notice> || std::is_same_v<T, TextId>) {
    return LanguageBase::GetString(argument);
  } else {
    return (argument);
  }
}

}  // namespace text_detail

// The text as it stands, placeholders and all.
inline std::string Text(TextId id) { return std::string(LanguageBase::GetString(id)); }

// The text with {0} to {5} filled in. A float prints as GeneralText and a Msg, Notice or TextId as its
// text. Surplus arguments are ignored, a missing one is blank, and none is ever read as a format.
template <typename... Args>
std::string Text(TextId id, const Args&... arguments) {
  return [id](const auto&... printable) {
    return text_detail::Format(id, fmt::make_format_args(printable...));
  }(text_detail::Printable(arguments)...);
}

// The scenes look texts up by the names of the enumerators.
struct NamedText {
  std::string_view Name;
  TextId Id;
};

std::span<const NamedText> MsgNames();
std::span<const NamedText> NoticeNames();
