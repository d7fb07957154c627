#pragma once

#include <string>

// A war is fought over god-book pages: first the siege of the defender's array, then melees at its seat until
// one side has nobody left standing.
namespace GameLogic {

// The rivals' turn to think. At most one of them starts a war.
void CheckSchoolsThink();

// Whether a rival thinks this target worth a war and weak enough for one.
bool CanAttackTargetSchool(int school, int targetSchoolId);

// True when neither sect is at war; otherwise tells the player so.
bool CanStartSchoolBattle(int offenseSchoolId, int targetSchoolId);

// Declares the war. The caller has paid for it and brought the attackers to the target's seat.
void SchoolBattle_Start(int offenseSchoolId, int targetSchoolId);

// One world tick of every sect's war and war cooldown.
void CheckSchools();

// Injures some of the enemies at a friend's seat, once in a war. Returns the report, or "" when nothing came
// of it.
std::string HelpFriendSchool(int school, int friendSchool);

// After a melee of the war that this sect started: ends the war, or lets the next melee come.
void SchoolBattleFinish(int school);

// The attacker is beaten off, or retreats. Does nothing for a sect that is not attacking.
void OffenseSchoolFaild(int offenseSchoolId);

}  // namespace GameLogic
