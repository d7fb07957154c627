#pragma once

#include <array>

namespace GameDefine {

// --- Posts ---

inline constexpr std::array<int, 4> SchoolPositionNameId{50, 51, 52, 53};  // disciple, elder, head, master
// Main hall, skill hall, forge, herb field.
inline constexpr std::array<int, 4> DepartmentsNameId{54, 55, 56, 57};
inline constexpr int ToBeHeadCondition_MinLevel = 5;
inline constexpr float ManagementNpcEffect_Head = 0.1f;  // added to the speed of policy research
inline constexpr float ManagementNpcEffect_Elder = 0.05f;
inline constexpr float SkillNpcEffect_Head = 0.08f;  // added to the speed of skill research
inline constexpr float SkillNpcEffect_Elder = 0.03f;
inline constexpr float WeaponMakerNpcEffect_Head = 5.0f;  // points of luck
inline constexpr float WeaponMakerNpcEffect_Elder = 2.0f;
inline constexpr float HerbNpcEffect_Head = 0.1f;  // added to the speed of growth
inline constexpr float HerbNpcEffect_Elder = 0.04f;
inline constexpr int PolicyId_UnlockWeaponMaker = 0;
inline constexpr int PolicyId_UnlockHerb = 1;
inline constexpr int PolicyId_UnlockSchooldreamland = 2;
inline constexpr int PolicyId_ForbidGoOut = 4;

// --- The skill hall: main methods (M), techniques (S) and ultimates (B) ---

inline constexpr int MaxSchoolSkillCount_M = 1;
inline constexpr int MaxSchoolSkillCount_S = 2;
inline constexpr int MaxSchoolSkillCount_B = 1;
inline constexpr int StudySkillCondition_Skill_B = 2;  // techniques needed before an ultimate
inline constexpr int StudySkill_M_FirstLevel = 4;      // the level that a first research brings
inline constexpr float ReplaceSkillNeedTime = 600.0f;
inline constexpr int Skill_LessonCondition = 3;  // elders needed
inline constexpr float Skill_LessonKeepTime = 30.0f;
inline constexpr float Skill_LessonCoolDownTime = 300.0f;

// --- The forge ---

inline constexpr int WeaponMaker_LuckyItemId = 48;
inline constexpr int WeaponMaker_LuckyItemLimit = 3;
inline constexpr float WeaponMaker_LuckyItemEffect = 20.0f;  // points of luck
inline constexpr float WeaponMaker_MakeNeedTime = 3.0f;

// --- The herb field ---

inline constexpr float Herb_PlantNeedTime = 461.0f;
inline constexpr float Herb_OldtoNewScale = 0.9f;  // share of the stock that survives an upgrade

}  // namespace GameDefine
