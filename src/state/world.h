#pragma once

#include <array>
#include <string>
#include <vector>

#include "design/codes.h"

enum class DreamlandState : int { Closed = 0, Ready, Running };

enum class WorldEventKind : int { None = -1, Boss, TreasureHunt };

enum class TournamentState : int { NeverHeld = -1, Over, Running };

namespace GameData::World {

inline constexpr int TicksPerYear = 60;

inline std::array<int, 2> Time{1, 1};                                          // year and tick, both from 1
inline std::array<int, 9> GodBook_School{0, 1, 2, 3, 4, 5, None, None, None};  // by page: its owner

inline int Year() { return Time[0]; }
inline int Tick() { return Time[1]; }

}  // namespace GameData::World

// The sites of the world map, by scene id.
namespace GameData::Scene {

inline std::vector<int> SchoolId;    // the sect seated there
inline std::vector<int> WorldEvent;  // 1 while the world event takes place there

// Who stands there, in order of arrival. Not saved: rebuilt from the NPC rows.
inline std::vector<std::vector<int>> NpcList;

}  // namespace GameData::Scene

// The dreamland, the world event and the tournament.
namespace GameData::Event {

inline DreamlandState SchoolDreamland_State = DreamlandState::Closed;
inline float SchoolDreamland_LeftTime = -1;

inline WorldEventKind WorldEventType = WorldEventKind::None;
inline int WorldEventSceneId = 0;
inline int WorldEventParam01 = 0;  // the boss's PId, or the level of the treasure hunt
inline int WorldEventParam02 = 0;  // the boss's life as last counted, or the treasures left
inline float WorldEventLeftTime = -1;

inline TournamentState KnockoutState = TournamentState::NeverHeld;
inline int KnockoutLeftTime = -1;
inline std::vector<int> KnockoutNpcList_Round1;  // every entrant
inline std::vector<int> KnockoutNpcList_Round2;
inline std::vector<int> KnockoutNpcList_Round3;
inline std::vector<int> KnockoutNpcList_Final;  // the winner

}  // namespace GameData::Event

// One row for each piece of news that was sent.
namespace GameData::News {

inline std::vector<std::string> Info;
inline std::vector<int> State;  // 1 once dealt with, or when taken from the news table
inline std::vector<int> EffectType;
inline std::vector<int> Effect;
inline std::vector<std::string> CreateTime;  // UTC
inline std::vector<float> EffectiveTime;

inline int Count() { return static_cast<int>(Info.size()); }

// Adds a blank row to every column and returns its index.
int AppendRow();

}  // namespace GameData::News

// Saved, but read by no rule: the shop sells fixed goods.
namespace GameData::RandomShop {

inline int State = 0;
inline float LeftTime = 0;
inline std::vector<int> ItemPrefabId;
inline std::vector<int> Discount;
inline std::vector<int> Sold;

}  // namespace GameData::RandomShop
