#pragma once

#include <string>
#include <string_view>

#include "core/signal.h"
#include "state/player.h"

namespace Signals {

// A line was appended to Player::EventRecord.
inline Signal<RecordType> RecordAdded;

}  // namespace Signals

namespace GameLogic {

// Appends `content`, behind the current year, to the sect's event record.
void Record(RecordType index, std::string_view content);

// The main screen's log: the last 100 lines of every type, oldest first, joined by line feeds.
std::string RecentRecord();

}  // namespace GameLogic
