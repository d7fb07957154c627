#include "sim/pending.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>

#include "core/scheduler.h"

namespace {

struct Entry {
  const PendingResult* owner;
  std::function<void()> result;
};

// By ticket, and so oldest first.
std::map<std::uint64_t, Entry> waiting;
std::uint64_t nextTicket = 0;

// The entry goes before its result runs, so a result that saves is not paid again by its own save.
void Pay(std::uint64_t ticket) {
  if (const auto entry = waiting.extract(ticket)) entry.mapped().result();
}

}  // namespace

PendingResult::~PendingResult() {
  std::erase_if(waiting, [this](const auto& entry) { return entry.second.owner == this; });
}

void PendingResult::Schedule(float delay, std::function<void()> result) {
  const std::uint64_t ticket = nextTicket++;
  waiting.emplace(ticket, Entry{this, std::move(result)});
  Scheduler::After(delay, [ticket] { Pay(ticket); });
}

bool PendingResult::IsWaiting() const {
  return std::ranges::any_of(waiting, [this](const auto& entry) { return entry.second.owner == this; });
}

bool PendingResult::AnyWaiting() { return !waiting.empty(); }

void PendingResult::PayAll() {
  while (AnyWaiting()) Pay(waiting.begin()->first);
}

void PendingResult::DropAll() { waiting.clear(); }
