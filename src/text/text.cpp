/*
 * Expands the string lists into constant tables and finds texts in them by one number. Ids below
 * MsgCount index the first table; higher ones, less MsgCount, index the second. Formatting uses
 * the same lookup, so it follows the active language too.
 */
#include "text/text.h"

#include <fmt/format.h>

#include <array>
#include <iterator>

namespace {

using Scripts = std::array<std::string_view, 2>;

constexpr Scripts Texts[] = {
#define QM_TEXT(id, name, simplified, traditional) {simplified, traditional},
#include "text/strings.inc"
#undef QM_TEXT
};
// Rows are found by position and only their number is checked here: strings.inc must also list its
// ids in order from 0.
static_assert(std::size(Texts) == MsgCount);

constexpr Scripts Notices[] = {
#define QM_NOTICE(name, simplified, traditional) {simplified, traditional},
#include "text/notices.inc"
#undef QM_NOTICE
};

constexpr NamedText NamedMsgs[] = {
#define QM_TEXT(id, name, simplified, traditional) {#name, Msg::name},
#include "text/strings.inc"
#undef QM_TEXT
};

constexpr NamedText NamedNotices[] = {
#define QM_NOTICE(name, simplified, traditional) {#name, Notice::name},
#include "text/notices.inc"
#undef QM_NOTICE
};

constexpr int MostArguments = 6;

}  // namespace

std::string_view LanguageBase::GetString(TextId id) {
  if (Language != Simplified && Language != Traditional) return "";
  const int index = id.Value();
  if (index >= 0 && index < MsgCount) return Texts[index][Language];
  const int notice = index - MsgCount;
  if (index >= MsgCount && notice < std::ssize(Notices)) return Notices[notice][Language];
  return "";
}

std::string text_detail::Format(TextId id, fmt::format_args arguments) {
  // {fmt} throws at a missing argument, and a gap in a line is no reason to end the game.
  const auto blank = fmt::make_format_args("");
  // Arguments past the sixth are dropped and empty slots print as nothing: "{0}{1}" given only 5
  // yields "5". Texts must keep to {0} to {5}, the slots filled here.
  std::array<fmt::format_args::format_arg, MostArguments> padded;
  for (int i = 0; i < MostArguments; ++i) {
    padded[i] = arguments.get(i) ? arguments.get(i) : fmt::format_args(blank).get(0);
  }
  return fmt::vformat(LanguageBase::GetString(id), fmt::format_args(padded.data(), MostArguments));
}

std::span<const NamedText> MsgNames() { return NamedMsgs; }

std::span<const NamedText> NoticeNames() { return NamedNotices; }
