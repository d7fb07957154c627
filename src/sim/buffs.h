#pragma once

#include "design/codes.h"

// Timed conditions: injuries, wounds, laziness and the wait after a pill.
namespace BuffManager {

// Gives the NPC a buff, or restarts and stacks the one that it has. Three wounds become a serious injury.
// The injured lie down at once, unless they walk: then on arrival.
void AddBuff(int PId, BuffType kind);

// One step of every buff's countdown, due once a second of running clock. Fighters' buffs wait.
void CheckBuff();

// Cures the NPC of that buff.
void RemoveNpcBuff(int PId, BuffType kind);

// Cures the NPC of all its buffs.
void RemoveAllBuffs(int PId);

bool IsNpcHaveBuff(int PId, BuffType kind);

// What the NPC does once its walk or its fight is over: it studies, unless it has an injury to nurse.
NpcState GetRestingState(int PId);

// Both are 0 without the buff.
int GetBuffCount(int PId, BuffType kind);
int GetBuffLeftTime(int PId, BuffType kind);

}  // namespace BuffManager
