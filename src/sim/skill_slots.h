#pragma once

#include "state/npc.h"

// An NPC's six skill slots.
namespace NpcManager {

inline constexpr int SkillSlotCount = GameData::Npc::Skill.size();
inline constexpr int MainSkillSlot = 0;

// The first slot that holds the skill, or the first empty one for a skill of None; else None.
int FindSkillSlot(int PId, int skill);

// The first slot that holds a skill of that SkillType, or None.
int FindSkillSlotOfType(int PId, int type);

int CountSkillsOfType(int PId, int type);

// False for the untaught.
bool HasMainSkill(int PId);

// The main skill that the sect teaches, or None before its first research is done.
int GetSectMainSkill();

// Whether the slot holds a skill of that SkillType.
bool HoldsSkillOfType(int PId, int slot, int type);

// Whether the slot holds a skill that the sect has researched further than the NPC has learned it.
bool CanSkillGrow(int PId, int slot);

// The progress that the skill in the slot must pass to gain a level.
int GetSkillProgressNeed(int PId, int slot);

// Puts a skill into the slot, at the start of that level.
void SetSkillSlot(int PId, int slot, int skill, int level);

}  // namespace NpcManager
