#pragma once

#include <array>

namespace GameDefine {

// --- Places and recruiting ---

inline constexpr int InitMaxStudentNum = 10;
inline constexpr int MaxStudentNum = 100;
inline constexpr int AddMaxStudentNum_Cost = 200'000;
inline constexpr float AddMaxStudentNum_NeedTime = 200.0f;
inline constexpr int AddMaxStudentNum_Add = 10;
inline constexpr float SelectStudentNeedTime = 200.0f;  // cooldown of recruiting
inline constexpr int SelectStudentCount = 1;
inline constexpr int SelectStudentCount_FirstTime = 3;  // while the sect has no disciple
inline constexpr int MaxVip = 3;                        // inner disciples

// --- Age and talent of a newcomer ---

inline constexpr std::array<float, 2> NewStudentAgeRange{0.8f, 1.1f};  // times the template's age
// The classes of talent; their upper bounds also mark the stars shown.
inline constexpr std::array<std::array<float, 2>, 4> StudentTalentRange_Normal{
    {{1.0f, 1.2f}, {1.2f, 1.54f}, {1.54f, 2.0f}, {2.0f, 2.5f}}};
inline constexpr std::array<int, 4> StudentTalentRangeWeight_Normal{40, 40, 17, 3};
inline constexpr std::array<float, 2> StudentTalentRange_Chou{2.0f, 2.5f};
// The classes that the master's pill order chooses by.
inline constexpr std::array<std::array<float, 2>, 5> StudentTalentRange_Normal_All{
    {{1.0f, 1.2f}, {1.2f, 1.54f}, {1.54f, 2.0f}, {2.0f, 2.5f}, {2.5f, 2.6f}}};
inline constexpr float MaxTalent = 2.5f;

// --- Allegiance ---

inline constexpr int StudentMaxAllegiance = 100;
inline constexpr int StudentLowAllegiance_Lazy = 80;  // below this a disciple slackens
inline constexpr int StudentLowAllegiance_Out = 50;   // below this one may desert
inline constexpr std::array<float, 2> StudentLowAllegiance_OutProb{1000.0f, 2.0f};  // each tick
inline constexpr int AddAllegiance_GiveFB = 5;  // an artefact into an empty slot
inline constexpr int ReduceAllegiance_GiveBackFB = -5;
inline constexpr int AddAllegiance_BeHead = 20;
inline constexpr int ReduceAllegiance_DeposeHead = -20;
inline constexpr int ReduceAllegiance_Hurt = -12;  // a severe injury left to heal by itself
inline constexpr int AddAllegiance_GiveItem = 5;
inline constexpr int AddAllegiance_ToVip = 5;
inline constexpr int ReduceAllegiance_CancelVip = -5;

// --- Life and lifespan ---

inline constexpr float CurLifeRecoverSpeed = 0.03f;    // share of full life, each tick at rest
inline constexpr float LifeRecoverReduceScale = 0.1f;  // times that, when not at rest
inline constexpr int ShowWillDieTip_Param1 = 15;       // years left at the first warning
inline constexpr int ShowWillDieTip_Param2 = 5;        // and at the second

// --- Cultivating and picking up skills ---

inline constexpr float MainSkillPerAddBase = 100.0f;  // progress each tick, in every slot, before all factors
inline constexpr std::array<float, 4> SkillPerAddScale_Position{1.0f, 1.1f, 1.2f, 1.25f};
inline constexpr float VipStudentSkillPerAddFactor = 1.15f;
inline constexpr float LearnSkillSpeedAdd_Level = 1.0f;  // for each realm that the main skill lags behind
inline constexpr float Skill_LessonEffect = 1.25f;
inline constexpr int LearnSkillProbAdd_Level_Min = 3;   // the realm from which one picks up skills unaided
inline constexpr int LearnSkillProbAdd_Level_Max = 10;  // above this realm the odds grow no more
inline constexpr std::array<float, 2> LearnSkillProb_S{10000.0f, 1.0f};  // a technique
inline constexpr float LearnSkillProbAdd_Talent_S = 14.81f;
inline constexpr float LearnSkillProbAdd_Level_S = 13.4f;
inline constexpr std::array<float, 2> LearnSkillProb_B{10000.0f, 1.0f};  // an ultimate
inline constexpr float LearnSkillProbAdd_Talent_B = 1.15f;
inline constexpr float LearnSkillProbAdd_Level_B = 0.39f;

// --- The master's teaching ---

inline constexpr int Head_MaxEnergy = 200;
inline constexpr int Head_EnergyRecover = 1;
inline constexpr int Head_TeachCost = 150;  // energy
inline constexpr float TeachNeedTime = 60.0f;
inline constexpr float TeachEffect = 0.15f;  // share of the realm's experience, times talent

// --- The spirit-pool retreat and the page space ---

inline constexpr float CloseStudy_ClickCoolDown = 0.2f;  // seconds
inline constexpr int CloseStudy_NeedClickCount = 60;
// Main-skill progress, by realm.
inline constexpr std::array<int, 13> CloseStudy_Effect{12000, 15000, 18750, 23437,   29296,   36620,  45775,
                                                       57218, 71522, 89402, 111'752, 139'690, 139'690};
inline constexpr int CloseStudy_CoolDown = 180;
inline constexpr float GodBookSpace_ClickCoolDown = 0.2f;  // seconds
inline constexpr int GodBookSpace_NeedTime = 100;
inline constexpr int GodBookSpace_CoolDown = 600;
inline constexpr std::array<int, 2> GodBookSpace_RewardMoneyRange{80000, 120'000};

}  // namespace GameDefine
