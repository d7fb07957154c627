#pragma once

#include "core/signal.h"

namespace Signals {
// After a pill has taken effect; also for each pill of the head's decree, which shows none of them.
inline Signal<int> PillTaken;  // PId
}  // namespace Signals

namespace ItemManager {

// The NPC takes one pill from the inventory, and a message line tells what it did. False when the pill would
// do no good: a message line tells why, and nothing changes.
bool NpcUseItem(int PId, int itemId);

// Whether whoever takes this pill must wait before the next of its sort.
bool NeedsDigesting(int itemId);

}  // namespace ItemManager
