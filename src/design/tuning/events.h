#pragma once

#include <array>

namespace GameDefine {

// --- The dreamland trial ---

inline constexpr std::array<int, 2> SchoolDreamland_StartTime{8, 30};  // calendar
inline constexpr int SchoolDreamland_NpcCount = 2;
inline constexpr int SchoolDreamland_NeedLevel = 4;
inline constexpr float SchoolDreamland_NeedTime = 60.0f;
inline constexpr float SchoolDreamland_AddExp = 0.1f;  // share of the realm's experience
inline constexpr std::array<float, 2> SchoolDreamland_AddTalentProb{100.0f, 20.0f};
inline constexpr float SchoolDreamland_AddTalent = 0.1f;  // share of the way to MaxTalent

// --- World bosses and treasure hunts ---

inline constexpr int WorldEventStartYear = 25;
inline constexpr std::array<float, 2> WorldEvent_Prob{10000.0f, 16.6f};  // each tick while none runs
inline constexpr std::array<int, 2> WorldEvent_Weight{600, 400};         // {boss, treasure hunt}
inline constexpr std::array<int, 20> WorldEvent_Condition{
    0, 60, 120, 180, 240, 300, 360, 420, 480, 540, 600, 660, 720, 780, 840, 900, 960, 1020, 1080, 1140};
inline constexpr std::array<int, 20> WorldEvent_BossLevel{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                                          10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
inline constexpr std::array<int, 20> WorldEvent_TreasureLevel{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                                              10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
inline constexpr std::array<int, 20> WorldEvent_DropId{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                                       10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
inline constexpr float WorldEventKeepTime = 600.0f;
inline constexpr float WorldEventStartTime = 550.0f;  // ticks left when the action begins
inline constexpr int WorldEventTreasureCount = 30;
// Ticks in which all treasures are expected to be found.
inline constexpr float WorldEventKeepTime_Sim = 300.0f;
inline constexpr int WorldEventTreasureIconId = 2;

// --- The tournament ---

inline constexpr int KnockoutStartYear = 15;
inline constexpr std::array<int, 2> Knockout_StartTime{15, 10};  // calendar
inline constexpr int Knockout_NeedTime = 150;
// Ticks left when entries close, at each of the three bouts, and at the end.
inline constexpr std::array<int, 5> Knockout_RoundTimePoint{40, 30, 20, 10, 0};
// Places in each column of the bracket.
inline constexpr std::array<int, 4> Knockout_RoundNpcCount{12, 6, 3, 1};
inline constexpr int KnockoutCondition_JoinLevel = 4;  // the highest realm admitted
inline constexpr int KnockoutCondition_JoinCount = 2;  // for each sect
inline constexpr std::array<int, 20> KnockoutReward_Condition{
    0, 60, 120, 180, 240, 300, 360, 420, 480, 540, 600, 660, 720, 780, 840, 900, 960, 1020, 1080, 1140};
inline constexpr std::array<int, 20> KnockoutReward_ItemsId{57, 58, 59, 60, 61, 62, 63, 64, 65, 66,
                                                            67, 68, 69, 70, 71, 72, 73, 74, 75, 76};
inline constexpr int KnockoutReward_ItemCount = 5;
// Share of the realm's experience, for a finalist.
inline constexpr float KnockoutReward_StudentGetExpScale = 0.2f;
inline constexpr int KnockoutReward_OtherPower = 15;  // for each finalist of a rival

// --- Random events ---

inline constexpr std::array<float, 2> RandomEvent_HelpStudy_BaseProb{10000.0f, 20.0f};
inline constexpr int RandomEvent_HelpStudy_MinLevel = 4;         // the teacher's realm lies above this
inline constexpr int RandomEvent_HelpStudy_BeHelpMaxLevel = 10;  // the pupil's below this
inline constexpr float RandomEvent_HelpStudy_Effect = 0.1f;      // share of the main skill's level
inline constexpr std::array<float, 2> RandomEvent_SelfStudy_BaseProb{10000.0f, 20.0f};
inline constexpr int RandomEvent_SelfStudy_MinLevel = 2;  // the realm lies above this
inline constexpr float RandomEvent_SelfStudy_Effect = 0.1f;
inline constexpr std::array<float, 2> RandomEvent_Freestyle_GetGemProb{100000.0f, 139.0f};
inline constexpr std::array<int, 2> RandomEvent_Freestyle_GetGemCountRange{6, 9};
inline constexpr std::array<float, 2> RandomEvent_WeaponMake_GetGemProb{10000.0f, 676.0f};
inline constexpr std::array<int, 2> RandomEvent_WeaponMake_GetGemCountRange{18, 23};

// --- God-book pages and the ascension ---

inline constexpr int GodBook_AppearStartIndex = 6;  // the pages before it belong to the sects from the start
// Each later page appears after its first year if some sect holds the count, and after its last anyway.
inline constexpr std::array<int, 3> GodBook_AppearMinYear{60, 120, 180};
inline constexpr std::array<int, 3> GodBook_AppearMinCount{2, 3, 4};
inline constexpr std::array<int, 3> GodBook_AppearMaxYear{120, 240, 480};
inline constexpr std::array<int, 3> GodBook_AppearDesc{893, 894, 895};
inline constexpr int GodBook_AppearRewardLevel = 11;  // the realm that the last page lifts its finder to
inline constexpr int Feisheng_NeedGodbookCount = 9;
inline constexpr int Feisheng_NeedLevel = 12;
inline constexpr int Feisheng_NeedNpcCount = 49;

// --- The sea-monster ladder ---

// Templates, from the lowest step up.
inline constexpr std::array<int, 24> KunList{57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68,
                                             69, 70, 71, 72, 73, 74, 75, 76, 90, 91, 92, 93};
inline constexpr int KunSceneId = 11;  // the whirlpool

}  // namespace GameDefine
