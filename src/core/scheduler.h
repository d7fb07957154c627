#pragma once

#include <coroutine>
#include <functional>

// Delayed calls and step sequences. They run on frame time, so they go on while the world clock stands, and
// they end with their scene.
namespace Scheduler {

// Calls `call` in the first frame that is at least `seconds` later. Calls run in the order of their times.
void After(float seconds, std::function<void()> call);

// One frame: runs what has become due. What those calls schedule waits for a later frame.
void Advance(float seconds);

// The sum of all frame times.
double Now();

// When the first waiting call is due, on the time of Now(); infinity when none waits.
double NextDue();

// Drops every waiting call and sequence.
void Clear();

}  // namespace Scheduler

// The return type of a step sequence: a function that runs at once up to its first `co_await Wait(seconds)`.
// Its arguments must be taken by value, since the caller does not wait for it.
struct Sequence {
  struct promise_type {
    Sequence get_return_object() { return {}; }
    std::suspend_never initial_suspend() { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }
  };
};

class Wait {
 public:
  explicit Wait(float seconds) : seconds_(seconds) {}

  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<> sequence) const;
  void await_resume() const {}

 private:
  float seconds_;
};

// Adds up frame times and says when a period is full. What the frame ran over counts towards the next period,
// so that a second stays a second when frames come seldom; but a long frame counts once.
class Interval {
 public:
  explicit constexpr Interval(float period) : period_(period) {}

  bool Elapsed(float frameTime) {
    timekeeping_ += frameTime;
    if (timekeeping_ < period_) return false;
    timekeeping_ -= period_;
    if (timekeeping_ >= period_) timekeeping_ = 0;
    return true;
  }

  void Restart() { timekeeping_ = 0; }

 private:
  float period_;
  float timekeeping_ = 0;
};
