#pragma once

#include <array>
#include <vector>

// How far a war has come once the protective array is out of the way.
enum class WarState : int { None = 0, Melee, Battle };

enum class ArrayState : int { Normal = 0, Upgrading, Broken, Repairing, UnderSiege };

// The six sects, by school index: the player's first, then the rivals.
namespace GameData::Schools {

inline std::vector<int> NameId;   // of a rival; the player's sect goes by Player::Name
inline std::vector<int> HeadId;   // the master's PId
inline std::vector<int> Death;    // 1 once destroyed
inline std::vector<int> SceneId;  // the seat; None before the founding
inline std::vector<int> CreateYear;
inline std::vector<int> Power;
inline std::vector<int> PolicyType;   // temperament: a place in GameDefine::SchoolPolicyType
inline std::vector<int> ForbidGoout;  // 1 keeps it out of travellers' encounters

inline std::vector<int> ZhenLevel;  // None without an array
inline std::vector<int> ZhenLife;
inline std::vector<ArrayState> ZhenState;

inline std::vector<WarState> State;
inline std::vector<int> EnemySchoolId;   // set on both sides
inline std::vector<int> BattleCoolDown;  // until it may wage war again

inline std::array<std::vector<int>, 6> Relation;  // [a][b], kept equal both ways
inline std::array<std::vector<int>, 6> Help;      // [a][b]: 1 once a has helped b in b's current war
inline std::array<std::vector<int>, 9> GodBook;   // [page][school]: 1 when known; -1 after the ascension

inline std::vector<int> WorldEvent_Gain;  // damage dealt or treasures found in the running event

// Saved, but read by no rule.
inline std::vector<int> Goodness;
inline std::vector<int> WorldEvent_ArmyPower;
inline std::vector<int> WorldEvent_ArmyState;
inline std::vector<float> WorldEvent_ArmyArriveLeftTime;

inline int Count() { return static_cast<int>(NameId.size()); }

}  // namespace GameData::Schools
