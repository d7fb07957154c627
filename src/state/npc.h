#pragma once

#include <array>
#include <string>
#include <vector>

#include "design/codes.h"

enum class Position : int { Disciple = 0, Elder, DepartmentHead, Master };

enum class Department : int { None = 0, MainHall = 101, SkillHall, Forge, HerbField };

enum class TravelState : int { AtHome = -1, Out, Returning };

// Of an NPC's artefact slots, the one whose artefact counts in its attributes and its sect's power.
inline constexpr int WornArtefactSlot = 0;

// Every person and monster of the world, one row for each PId. Rows are never removed: a dead one may be
// reused. Numbered slots are read as Skill[slot][PId], and an empty slot holds None.
namespace GameData::Npc {

inline std::vector<std::string> Name;
inline std::vector<std::string> Info;
inline std::vector<int> Sex;                      // 1 male, 0 female
inline std::vector<int> IconId;                   // None: the portrait is made of the HeadIcon pieces
inline std::array<std::vector<int>, 7> HeadIcon;  // icon ids
inline std::vector<int> PrefabId;

inline std::vector<NpcState> State;
inline std::vector<int> Death;   // 1 dead
inline std::vector<int> School;  // None for the dead and for those of no sect
inline std::vector<::Department> Department;
inline std::vector<::Position> Position;
inline std::vector<int> Vip;         // 1 for a favoured disciple
inline std::vector<int> NewStudent;  // 1 until first taught
inline std::vector<int> Allegiance;

inline std::vector<int> Level;  // the realm
inline std::vector<int> Exp;
inline std::vector<float> Talent;
inline std::vector<int> Lifespan;  // years left
inline std::vector<int> Age;
inline std::vector<int> CurLife;
inline std::vector<int> CurMana;

// The NPC's own share of its attributes: realm, buffs and traits come on top.
inline std::vector<int> MaxLife;
inline std::vector<int> MaxMana;
inline std::vector<int> Attack;
inline std::vector<int> Defence;
inline std::vector<int> Speed;
inline std::vector<int> Critical;

inline std::array<std::vector<int>, 3> Fabao;  // item ids; a disciple uses WornArtefactSlot only
inline std::array<std::vector<int>, 6> Skill;  // slot 0 holds the main skill
inline std::array<std::vector<int>, 6> SkillLevel;
inline std::array<std::vector<int>, 6> SkillProgress;
inline std::array<std::vector<int>, 3> Character;  // slot k holds a trait of type k
inline std::array<std::vector<int>, 6> Buff;       // rows of GameData::Buff

inline std::vector<int> SceneId;
inline std::vector<int> TargetSceneId;  // where it is walking
inline std::vector<float> Pos_X;
inline std::vector<float> Pos_Y;
inline std::vector<float> TeachedTime;  // ticks left of the master's teaching; -1 when not taught
inline std::vector<TravelState> OutsideState;
inline std::vector<float> OutsideTime;  // the length of the travel
inline std::vector<float> OutsideLeftTime;

// Saved, but read by no rule.
inline std::vector<int> MapShow;
inline std::vector<int> FightExp;

inline int Count() { return static_cast<int>(Name.size()); }

// Adds a blank row to every column and returns its PId.
int AppendRow();

// Makes a row blank: a living, studying disciple at home, of no sect and with empty slots. IconId, School,
// TargetSceneId, TeachedTime, HeadIcon, Fabao, Skill, Character and Buff hold -1; all other numbers are 0.
void ResetRow(int PId);

}  // namespace GameData::Npc

// The pool of buffs that Npc::Buff points into.
namespace GameData::Buff {

inline std::vector<float> LeftTime;
inline std::vector<int> BuffCount;  // stacks
inline std::vector<BuffType> PrefabId;
inline std::vector<int> NpcId;    // the holder
inline std::vector<int> Discard;  // 1 when the row is free

inline int Count() { return static_cast<int>(Discard.size()); }

// Adds a blank row to every column and returns its index.
int AppendRow();

}  // namespace GameData::Buff
