#pragma once

#include <array>

namespace GameDefine {

// --- The dreamland trial ---

inline constexpr std::array<int, 2> SchoolDreamland_StartTime{8, 30};
inline constexpr int SchoolDreamland_NpcCount = 2;
inline constexpr int SchoolDreamland_NeedLevel = 4;
inline constexpr float SchoolDreamland_NeedTime = 60.0f;
inline constexpr float SchoolDreamland_AddExp = 0.1f;
inline constexpr std::array<float, 2> SchoolDreamland_AddTalentProb{100.0f, 20.0f};
inline constexpr float SchoolDreamland_AddTalent = 0.1f;

// --- World bosses and treasure hunts ---

inline constexpr int WorldEventStartYear = 25;
inline constexpr std::array<float, 2> WorldEvent_Prob{10000.0f, 16.6f};
inline constexpr std::array<int, 2> WorldEvent_Weight{600, 400};
inline constexpr std::array<int, 20> WorldEvent_Condition{
    0, 60, 120, 180, 240, 300, 360, 420, 480, 540, 600, 660, 720, 780, 840, 900, 960, 1020, 1080, 1140};
inline constexpr std::array<int, 20> WorldEvent_BossLevel{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                                          10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
inline constexpr std::array<int, 20> WorldEvent_TreasureLevel{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                                              10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
inline constexpr std::array<int, 20> WorldEvent_DropId{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                                       10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
inline constexpr float WorldEventKeepTime = 600.0f;
inline constexpr float WorldEventStartTime = 550.0f;
inline constexpr int WorldEventTreasureCount = 30;
inline constexpr float WorldEventKeepTime_Sim = 300.0f;
inline constexpr int WorldEventTreasureIconId = 2;

// --- The tournament ---

inline constexpr int KnockoutStartYear = 15;
inline constexpr std::array<int, 2> Knockout_StartTime{15, 10};
inline constexpr int Knockout_NeedTime = 150;
inline constexpr std::array<int, 5> Knockout_RoundTimePoint{40, 30, 20, 10, 0};
inline constexpr std::array<int, 4> Knockout_RoundNpcCount{12, 6, 3, 1};
inline constexpr int KnockoutCondition_JoinLevel = 4;
inline constexpr int KnockoutCondition_JoinCount = 2;
inline constexpr std::array<int, 20> KnockoutReward_Condition{
    0, 60, 120, 180, 240, 300, 360, 420, 480, 540, 600, 660, 720, 780, 840, 900, 960, 1020, 1080, 1140};
inline constexpr std::array<int, 20> KnockoutReward_ItemsId{57, 58, 59, 60, 61, 62, 63, 64, 65, 66,
                                                            67, 68, 69, 70, 71, 72, 73, 74, 75, 76};
inline constexpr int KnockoutReward_ItemCount = 5;
inline constexpr float KnockoutReward_StudentGetExpScale = 0.2f;
inline constexpr int KnockoutReward_OtherPower = 15;

// --- Random events ---

inline constexpr std::array<float, 2> RandomEvent_HelpStudy_BaseProb{10000.0f, 20.0f};
inline constexpr int RandomEvent_HelpStudy_MinLevel = 4;
inline constexpr int RandomEvent_HelpStudy_BeHelpMaxLevel = 10;
inline constexpr float RandomEvent_HelpStudy_Effect = 0.1f;
inline constexpr std::array<float, 2> RandomEvent_SelfStudy_BaseProb{10000.0f, 20.0f};
inline constexpr int RandomEvent_SelfStudy_MinLevel = 2;
inline constexpr float RandomEvent_SelfStudy_Effect = 0.1f;
inline constexpr std::array<float, 2> RandomEvent_Freestyle_GetGemProb{100000.0f, 139.0f};
inline constexpr std::array<int, 2> RandomEvent_Freestyle_GetGemCountRange{6, 9};
inline constexpr std::array<float, 2> RandomEvent_WeaponMake_GetGemProb{10000.0f, 676.0f};
inline constexpr std::array<int, 2> RandomEvent_WeaponMake_GetGemCountRange{18, 23};

// --- God-book pages and the ascension ---

inline constexpr int GodBook_AppearStartIndex = 6;
inline constexpr std::array<int, 3> GodBook_AppearMinYear{60, 120, 180};
inline constexpr std::array<int, 3> GodBook_AppearMinCount{2, 3, 4};
inline constexpr std::array<int, 3> GodBook_AppearMaxYear{120, 240, 480};
inline constexpr std::array<int, 3> GodBook_AppearDesc{893, 894, 895};
inline constexpr int GodBook_AppearRewardLevel = 11;
inline constexpr int Feisheng_NeedGodbookCount = 9;
inline constexpr int Feisheng_NeedLevel = 12;
inline constexpr int Feisheng_NeedNpcCount = 49;

// --- The sea-monster ladder ---

inline constexpr std::array<int, 24> KunList{57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68,
                                             69, 70, 71, 72, 73, 74, 75, 76, 90, 91, 92, 93};
inline constexpr int KunSceneId = 11;

}  // namespace GameDefine
