#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "design/codes.h"

// The window whose record panel shows a line.
enum class RecordType : int { SectAffairs = 0, MainHall, SkillHall, Forge, HerbField, WorldlyAffairs };

enum class PageSpaceState : int { Ready = 0, Open, CoolingDown };

// The timers that an ad can speed up: places in Player::AdViewMark.
enum AdMark : int { AdMark_SkillResearch = 0, AdMark_PolicyResearch, AdMark_ArrayUpgrade };

// The player's sect. Timers count world ticks.
namespace GameData::Player {

inline int FirstEnter = 0;  // 1 once the sect is founded
inline std::string Name = "修仙第一门";
inline int AllDone = 0;           // 1 once the master has ascended
inline int Feisheng_Time = None;  // the year of the first ascension
inline int Max_Power = -1;
inline int GuideTipIndex = 0;  // the current tutorial step
inline int KnockoutWinCount = 0;
inline std::vector<int> Goal;          // by goal
inline std::vector<int> killKunState;  // by sea monster: 1 once beaten

// Currencies change only through their setters, which keep the caps.
inline std::int64_t Money = 0;
inline std::int64_t AllMoney = 0;  // gained in this game
inline std::int64_t EarnMoney = 0;
inline std::int64_t MonthMoney = 0;
inline std::int64_t YearMoney = 0;
inline int Gem = 0;
inline int Belief = 0;

inline std::string ADAward_Time;        // UTC time of the last daily ad award; empty while it is offered
inline std::string ADAward_TimeRecord;  // the local date that ADAward_Count counts
inline int ADAward_Count = 0;
inline int ViewADCount = 0;
inline int ShareAwardLeft = 3;
inline int GetFocusAward = 0;         // 1 once the follow-us award is paid
inline std::string RechargeReward01;  // "get" once taken
inline std::string RechargeReward02;
inline std::array<int, 5> AdViewMark{};  // by AdMark: 1 once an ad has sped up the running timer

inline int ChouLeftTime = 300;       // until the next paid item draw
inline int Chou_Ad_Cooldown = 180;   // until the next ad item draw; runs on below 0
inline int Chou2_Ad_Cooldown = 180;  // the same for the ad disciple draw

inline std::vector<std::string> EventRecord;  // oldest first, never shortened
inline std::vector<RecordType> EventRecordType;

inline std::vector<int> OurItemsCount;  // by item
inline int NormalStudent = 0;           // disciples without an NPC row
inline float RecruitStudentTime = 0;
inline float SelectStudentTime = 0;     // until the next recruitment
inline std::vector<int> Journalists;    // the intelligence agents' PIds
inline int MaxStudentNum = 0;           // room in the sect's houses
inline int AddMaxStudentNum_State = 0;  // 1 while a house is being built
inline float AddMaxStudentNum_LeftTime = 0;

inline float ZhenUpgrade_LeftTime = 0;
inline int CloseStudy_CoolDownLeft = 0;  // until the spirit pool takes a disciple again
inline PageSpaceState GodBookSpace_State = PageSpaceState::Ready;
inline int GodBookSpace_LeftTime = 0;  // of the opening or the cool-down
inline int GodBookSpace_ClickCount = 0;
inline int GodBookSpace_StudentId = None;

// Saved, but read by no rule.
inline std::int64_t LastYearMoney = 0;
inline int AllGem = 0;
inline int Power = 0;
inline int AwardLeftTime = 180;
inline std::string LeaveGame_Time;
inline float TrainParam = 1;
inline float MortalInfluence = 1;
inline std::string Chou_Ad_TimeRecord;
inline std::string Chou2_Ad_TimeRecord;
inline int Chou_FirstFree_Record = 0;
inline int Chou2_FirstFree_Record = 0;

// Not saved.
inline int SceneIndex = None;
inline std::vector<int> BattleIndex;  // by battle of this scene: 1 once the player has stopped it

}  // namespace GameData::Player

// The sect master as the player's avatar.
namespace GameData::Head {

inline std::string Name = "???";
inline int Energy = 100;  // spent on teaching

}  // namespace GameData::Head
