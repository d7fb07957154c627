#include "core/scheduler.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <utility>

namespace Scheduler {
namespace {

// Delays are floats: 0.1f is a hair more than 0.1 s and must not cost a frame more.
constexpr double Tolerance = 1e-6;

double now = 0;
std::uint64_t nextTicket = 0;
std::map<std::pair<double, std::uint64_t>, std::function<void()>> waiting;

}  // namespace

void After(float seconds, std::function<void()> call) {
  waiting.emplace(std::pair{now + std::max(seconds, 0.0f), nextTicket++}, std::move(call));
}

void Advance(float seconds) {
  now += seconds;
  const std::uint64_t firstNewTicket = nextTicket;
  for (auto next = waiting.begin(); next != waiting.end() && next->first.first <= now + Tolerance;) {
    if (next->first.second >= firstNewTicket) {
      ++next;
      continue;
    }
    waiting.extract(next).mapped()();
    next = waiting.begin();
  }
}

double Now() { return now; }

double NextDue() {
  return waiting.empty() ? std::numeric_limits<double>::infinity() : waiting.begin()->first.first;
}

void Clear() { waiting.clear(); }

}  // namespace Scheduler

namespace {

// Owns a sequence while it waits, so that one that is never resumed is still freed.
class Suspended {
 public:
  explicit Suspended(std::coroutine_handle<> sequence) : sequence_(sequence) {}
  Suspended(const Suspended&) = delete;
  Suspended& operator=(const Suspended&) = delete;
  ~Suspended() {
    if (sequence_) sequence_.destroy();
  }

  void Resume() { std::exchange(sequence_, nullptr).resume(); }

 private:
  std::coroutine_handle<> sequence_;
};

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> sequence) const {
  Scheduler::After(seconds_, [suspended = std::make_shared<Suspended>(sequence)] { suspended->Resume(); });
}
