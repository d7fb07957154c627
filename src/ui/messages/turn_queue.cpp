#include "ui/messages/turn_queue.h"

#include <algorithm>

#include "core/scheduler.h"

float TurnQueue::Join() {
  const double now = Scheduler::Now();
  std::erase_if(members_, [&](const Member& member) { return now >= member.turn + span_; });
  float delay = 0;
  for (const Member& member : members_) {
    // One that had to wait goes on counting that wait, which keeps the end of a burst well apart.
    const double lefttime = now < member.turn ? span_ : member.delay + span_ - (now - member.turn);
    delay += std::min(static_cast<float>(lefttime), longestHold_);
  }
  members_.push_back({now + delay, delay});
  return delay;
}
