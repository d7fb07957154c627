#pragma once

#include <array>

namespace GameDefine {

// --- Outside affairs: type 0 is a monster to slay, type 1 an errand ---

inline constexpr int Belief_MinStudent = 4;
inline constexpr std::array<float, 2> Belief_CreateProb{10000.0f, 150.0f};
inline constexpr float Belief_CreateProbAdd_PerStudent = 1.0f;  // widens the draw, so affairs grow rarer
// The years in which affairs reach each level.
inline constexpr std::array<int, 10> Belief_CreateCondtion{0, 12, 26, 51, 95, 161, 260, 408, 616, 888};
inline constexpr std::array<int, 2> Belief_TypeWeight{80, 20};
// By level of affair, the realms of its monster, both ends included.
inline constexpr std::array<std::array<int, 2>, 10> Belief_MonsterLevel{
    {{1, 1}, {1, 3}, {2, 4}, {3, 5}, {4, 6}, {5, 7}, {6, 8}, {7, 9}, {8, 10}, {9, 11}}};
// By type, the texts to choose from.
inline constexpr std::array<std::array<int, 3>, 2> Belief_Info{{{615, 616, 617}, {618, 619, 620}}};
inline constexpr float Belief_ValidTime = 180.0f;  // how long an affair stays on offer
inline constexpr int Belief_NeedStudentLevel = 1;
// An errand, by level.
inline constexpr std::array<float, 10> Belief_NeedTime{120.0f, 120.0f, 120.0f, 120.0f, 120.0f,
                                                       120.0f, 120.0f, 120.0f, 120.0f, 120.0f};
inline constexpr float Belief_NeedTime2 = 60.0f;  // a monster
// By level, the range of spirit stones.
inline constexpr std::array<std::array<int, 2>, 10> Belief_Award{{{21250, 28750},
                                                                  {21250, 28750},
                                                                  {21250, 28750},
                                                                  {21250, 28750},
                                                                  {24901, 33690},
                                                                  {29181, 39480},
                                                                  {34196, 46265},
                                                                  {40073, 54216},
                                                                  {46960, 63535},
                                                                  {55031, 74454}}};
inline constexpr std::array<int, 3> AwardNameId{100, 100, 803};
inline constexpr float Belief_AddSkillExpScale = 0.15f;  // share of a skill's level, for slaying the monster
inline constexpr std::array<int, 2> Belief_TypeIconId{18, 19};

// --- Travels ---

inline constexpr float OutSide_Condition_MinNum = 3.0f;  // disciples that the sect must have
inline constexpr float OutSide_MaxNumScale = 0.34f;      // share of them that may be away
inline constexpr int OutSide_Condition_MinLevel = 1;     // a traveller's realm lies above this
inline constexpr int OutSide_Condition_MaxLevel = 11;    // and is at most this
inline constexpr float OutSide_GoOutBaseProb = 100000.0f;
// Out of the base, each tick, shared among the candidates.
inline constexpr float OutSide_GoOutProb = 1667.0f;
inline constexpr std::array<float, 2> OutSide_TimeRange{90.0f, 120.0f};
inline constexpr int OutSide_JoinOtherSchoolCondition = 80;  // below this allegiance a traveller may defect
inline constexpr std::array<float, 2> OutSide_JoinOtherSchoolProb{100.0f, 10.0f};
// How a travel ends: a tale, a find, a meeting, nothing, more talent, an injury.
inline constexpr std::array<int, 6> OutSide_RandomEventWeight{300, 100, 100, 50, 40, 10};
inline constexpr std::array<int, 20> OutSide_RandomEventAwardCondition{
    0, 60, 120, 180, 240, 300, 360, 420, 480, 540, 600, 660, 720, 780, 840, 900, 960, 1020, 1080, 1140};
inline constexpr std::array<int, 20> OutSide_RandomEventAwardItemId{77, 78, 79, 80, 81, 82, 83, 84, 85, 86,
                                                                    87, 88, 89, 90, 91, 92, 93, 94, 95, 96};
// Range of the change of relation.
inline constexpr std::array<int, 2> OutSide_RandomEventFriend_Param{5, 11};
inline constexpr std::array<int, 2> OutSide_RandomEventConflict_Param{-11, -5};
inline constexpr std::array<float, 2> OutSide_RandomEvent_School_RewardProb{100.0f, 30.0f};
inline constexpr float OutSide_RandomEventTalentParam = 0.1f;

// --- Intelligence agents ---

inline constexpr int MaxJournalist = 3;
inline constexpr float JournalistEffect = 34.0f;  // coverage, out of 100
// The coverage that reveals a rival's power, its relations, and its array and pages.
inline constexpr std::array<float, 3> JournalistCondition{34.0f, 68.0f, 100.0f};

// --- State preceptors and the herb trade ---

inline constexpr std::array<int, 2> ExorcistNeedLevel{5, 7};  // by post
inline constexpr float ExorcistNeedTime = 300.0f;             // between two payments
inline constexpr std::array<int, 2> ExorcistGetMoney{41600, 83000};
inline constexpr int BusinessNeedLevel = 1;
inline constexpr int BusinessCost = 200'000;
inline constexpr float BusinessTime = 180.0f;
inline constexpr std::array<float, 2> BusinessSuccessProb{100.0f, 85.0f};
inline constexpr std::array<float, 2> BusinessBigSuccessProb{100.0f, 1.0f};  // within a success
inline constexpr float BusinessAddBigSuccessParam = 10.0f;  // added to those odds by each trader
inline constexpr int BusinessBigSuccessGetMoney = 500'000;
inline constexpr int BusinessSuccessGetMoney = 280'000;
inline constexpr int BusinessFaildGetMoney = 140'000;

}  // namespace GameDefine
