#pragma once

#include "core/signal.h"

namespace Signals {

// A research or a replacement has begun, ended or been cancelled, or a skill has a new name.
inline Signal<> SectSkillsChanged;

}  // namespace Signals

namespace GameLogic {

// One tick of the skill hall: its research or replacement, and its lesson.
void CheckSkillHall();

// Lets the sect master keep up with a main skill that the sect has researched.
void CheckStudentStudySkill(int PId, int skillId);

bool HasEldersForLesson();

// Whether the skill hall is staffed for a lesson and none runs or cools down.
bool CanHoldLesson();

// Whether the skill hall's button blinks: nothing is being researched, or a lesson can be held.
bool SkillHallWantsAttention();

}  // namespace GameLogic
