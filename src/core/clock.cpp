/*
 * Gives the time as UTC text or a local date and reads the UTC text back; formatting and advancing
 * both start from Now, so a set time governs them too.
 */
#include "core/clock.h"

#include <ctime>

namespace Clock {
namespace {

using std::chrono::system_clock;

constexpr const char* DateAndTime = "%Y-%m-%d %H:%M:%S";

std::optional<Time> setTime;

std::string Format(const char* form, std::tm* (*split)(const std::time_t*, std::tm*), int daysAhead = 0) {
  const std::time_t now = system_clock::to_time_t(Now());
  std::tm fields{};
  split(&now, &fields);
  // Days are counted on the calendar, since not every local day has 24 hours.
  fields.tm_mday += daysAhead;
  // Called only to carry surplus days in place: 32 January becomes 1 February. Taking the fields
  // as UTC keeps daylight saving out of it.
  if (daysAhead != 0) timegm(&fields);
  char text[32];
  return {text, std::strftime(text, sizeof text, form, &fields)};
}

}  // namespace

Time Now() { return setTime ? *setTime : system_clock::now(); }

std::string UtcText() { return Format(DateAndTime, gmtime_r); }

std::string LocalDate(int daysAhead) { return Format("%Y-%m-%d", localtime_r, daysAhead); }

std::optional<Time> ParseUtc(std::string_view text) {
  const std::string terminated(text);
  std::tm fields{};
  const char* end = strptime(terminated.c_str(), DateAndTime, &fields);
  if (!end || *end != '\0') return std::nullopt;
  const std::time_t seconds = timegm(&fields);
  // Refuses times before 1970, timegm's -1 for failure, and seconds beyond what Time can hold.
  if (seconds < 0 || seconds >= system_clock::to_time_t(Time::max())) return std::nullopt;
  return system_clock::from_time_t(seconds);
}

void Set(Time time) { setTime = time; }

void Advance(double seconds) {
  // Without an earlier Set this also stops the clock, at the real time plus `seconds`.
  setTime = Now() + std::chrono::duration_cast<Time::duration>(std::chrono::duration<double>(seconds));
}

}  // namespace Clock
