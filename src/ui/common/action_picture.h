#pragma once

// The picture that covers the screen, and blocks it, while an action takes its course. The caller schedules
// the action's result itself.
namespace CATransition {

enum AniType {
  AniType_TeachNewStudent = 0,
  AniType_TrainStudent = 1,
  AniType_RecruitStudent = 2,
  AniType_SchoolBattle_Help = 3,
  AniType_MakeFabao = 4,
  AniType_MakeYao = 5,
  AniType_KillMonster = 6,
  AniType_Lesson = 6,
};

inline constexpr float AniType_Time = 3.0f;

// A result that comes after this time is there already when the picture goes.
inline constexpr float EarlyResultTime = AniType_Time - 0.5f;

void PlayCATransition(AniType anitype);

}  // namespace CATransition
