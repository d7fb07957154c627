/*
 * Turns typed text into an NPC id and passes it to NpcDie after a range check.
 */
#include "sim/debug_commands.h"

#include <charconv>

#include "sim/npc_progress.h"
#include "state/npc.h"

void GameLogic::Test4(std::string_view num) {
  int PId = None;
  const char* end = num.data() + num.size();
  // Text such as 12x stops the parse early and is refused.
  if (std::from_chars(num.data(), end, PId).ptr != end) return;
  if (PId >= 0 && PId < std::ssize(GameData::Npc::Death)) NpcManager::NpcDie(PId);
}
