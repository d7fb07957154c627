#pragma once

#include <span>

#include "core/signal.h"
#include "state/npc.h"

namespace Signals {
// A head or elder of that department has left the post, by release or by death.
inline Signal<Department> PostVacated;
// An agent, a preceptor or a trader has left the duty.
inline Signal<> DutyVacated;
}  // namespace Signals

// A post is a department's head or elder; a duty is that of an agent, a state preceptor or a trader.
namespace NpcManager {

// The seats of a department hold PIds, None where vacant.
int& HeadSeat(Department department);
std::span<int> ElderSeats(Department department);

// Makes a head or elder an ordinary disciple without a word or a grudge: the first half of a change of post.
void VacateSeat(int PId);

// Makes a head or elder an ordinary disciple, at a cost in allegiance. False when the NPC holds no post.
bool ReleasePost(int PId);

// Calls an agent, preceptor or trader back to its studies. False when the NPC has no duty.
bool EndDuty(int PId);

// The same, and says so. A post that the NPC also holds is kept.
void RecallFromDuty(int PId);

constexpr bool IsDutyState(NpcState state) {
  return state == NpcState_Journalist || state == NpcState_Exorcist || state == NpcState_Business;
}

// The release button: frees the NPC from its post, or else from its duty, and says so. False when it is
// refused because the NPC is giving a lesson.
bool NpcLeave(int PId);

}  // namespace NpcManager
