/*
 * Searches and fills the skill slots of an NPC, which lie in parallel tables indexed by slot first
 * and PId second. A slot's skill, level and progress belong together, and None in Npc::Skill marks
 * it empty.
 */
#include "sim/skill_slots.h"

#include "design/game_config.h"
#include "state/departments.h"

using namespace GameData;

namespace NpcManager {

int FindSkillSlot(int PId, int skill) {
  for (int slot = 0; slot < SkillSlotCount; ++slot) {
    if (Npc::Skill[slot][PId] == skill) return slot;
  }
  return None;
}

int FindSkillSlotOfType(int PId, int type) {
  for (int slot = 0; slot < SkillSlotCount; ++slot) {
    if (HoldsSkillOfType(PId, slot, type)) return slot;
  }
  return None;
}

int CountSkillsOfType(int PId, int type) {
  int count = 0;
  for (int slot = 0; slot < SkillSlotCount; ++slot) count += HoldsSkillOfType(PId, slot, type);
  return count;
}

bool HasMainSkill(int PId) { return Npc::Skill[MainSkillSlot][PId] != None; }

// The table's order decides if several main skills are mastered. One at level 0 is passed over.
int GetSectMainSkill() {
  for (const GameConfig::SkillRow& skill : GameConfig::Skill) {
    if (skill.Type == SkillType::Main && Skill::StudyLevel[skill.SkillId] >= 1) return skill.SkillId;
  }
  return None;
}

bool HoldsSkillOfType(int PId, int slot, int type) {
  const int skill = Npc::Skill[slot][PId];
  return skill != None && GameConfig::Skill[skill].Type == type;
}

// An empty slot must be ruled out before its skill is used as an index. Learned to 3 with the sect
// at 5, a skill can grow; at 5 it cannot.
bool CanSkillGrow(int PId, int slot) {
  const int skill = Npc::Skill[slot][PId];
  return skill != None && Npc::SkillLevel[slot][PId] < Skill::StudyLevel[skill];
}

// The slot must hold a skill, since both the skill and its level serve as indices.
int GetSkillProgressNeed(int PId, int slot) {
  return GameConfig::Skill[Npc::Skill[slot][PId]].Progress[Npc::SkillLevel[slot][PId]];
}

// Progress is cleared too, or the new skill would start with what the former one had gathered.
void SetSkillSlot(int PId, int slot, int skill, int level) {
  Npc::Skill[slot][PId] = skill;
  Npc::SkillLevel[slot][PId] = level;
  Npc::SkillProgress[slot][PId] = 0;
}

}  // namespace NpcManager
