#pragma once

#include <functional>
#include <list>
#include <memory>

// Whatever listens to a signal is, or holds, a Listener: its connections end with it.
class Listener {
 public:
  Listener() = default;
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

  std::weak_ptr<const void> Life() const { return life_; }

 private:
  std::shared_ptr<const void> life_ = std::make_shared<char>();
};

// How a rule tells the screen what happened without knowing it. Calling the signal calls every handler at
// once, in the order in which they were connected.
template <typename... Args>
class Signal {
 public:
  void Connect(const Listener& owner, std::function<void(Args...)> handler) {
    if (depth_ == 0) slots_.remove_if([](const Slot& slot) { return slot.life.expired(); });
    slots_.push_back({owner.Life(), std::move(handler)});
  }

  // A handler that is connected meanwhile hears the next call, not this one.
  void operator()(Args... args) {
    ++depth_;
    auto slot = slots_.begin();
    for (auto left = slots_.size(); left > 0; --left, ++slot) {
      if (!slot->life.expired()) slot->handler(args...);
    }
    --depth_;
  }

 private:
  struct Slot {
    std::weak_ptr<const void> life;
    std::function<void(Args...)> handler;
  };

  std::list<Slot> slots_;
  int depth_ = 0;
};
