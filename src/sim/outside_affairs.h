#pragma once

#include "core/signal.h"

namespace Signals {

// A success has left no outside affair: their list closes.
inline Signal<> LastAffairSettled;

}  // namespace Signals

// Commissions from below the mountain: the rows of GameData::Belief.
namespace GameLogic {

// Tick step: counts the affairs down, settles those whose time is up, and may bring a new one.
void CheckBelief();

// Settles the hunt for a monster as its battle ends.
void MonsterBattleFinish(int monsterId, bool result);

// Whether an affair that is not deleted has this NPC for its monster or its disciple.
bool IsNamedByAnAffair(int PId);

// A monster that no affair names any more leaves the world, once no battle holds it either. At loading this
// also clears the monsters that earlier versions left standing after their affairs.
void RemoveStrayMonster(int PId);
void RemoveStrayMonsters();

// Whether this affair, or any, waits for a disciple.
bool IsAffairWaiting(int beliefId);
bool HasWaitingAffair();

// Every row before this one is deleted, so a walk over the affairs may start here.
int FirstLiveAffair();

// Has FirstLiveAffair look again from the first row, after the table was replaced.
void RewindAffairs();

}  // namespace GameLogic
