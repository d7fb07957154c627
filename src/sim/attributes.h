#pragma once

#include <array>
#include <span>

// The formulas that turn an NPC's row into the numbers that the rules need.
namespace GameData {

// Life, mana, attack, defence, speed and critical as the NPC fights. Every call rolls for a critical strike.
std::array<int, 6> GetNpcAttribute(int PId);

// The attack that counts in battles and sieges. Every call rolls for a critical strike.
int GetRealAttack(int PId);

// The trait's effect when the NPC has the trait, else 0.
float GetNpcCharacterEffect(int PId, int character);

// What a department's head, or all its elders, add to its work.
enum class Staff { Head, Elders };
float GetNpcManagementSpeedUp(Staff npcType);
float GetNpcSkillSpeedUp(Staff npcType);
float GetNpcMakeFabaoLuckyUp(Staff npcType);
float GetNpcHerbSpeedUp(Staff npcType);

// How much of the world the agents cover, in percent.
float GetAllJournalistEffect();

// Map units in a tick.
float GetNpcMoveSpeed(int PId);

// Both add up to a cap and return what was really added.
int SetNpcCurLife(int PId, int add);
float SetNpcTalent(int PId, float add);

// The force of a group: the realms and artefacts of those who are not seriously injured.
int GetNpcsPower(std::span<const int> PIds);

}  // namespace GameData

namespace Base {

// Recomputes maximum life, attack and defence after a change of skills, realm or artefact.
void SetNpcRealAttribute(int PId);

// An artefact's share of the sect's power.
int GetFabaoPower(int itemId);

}  // namespace Base

namespace NpcManager {

bool IsHaveTheCharacter(int PId, int character);

}  // namespace NpcManager
