#pragma once

#include "core/signal.h"

namespace Signals {

// Every tick: whether the spirit pool, and whether a recruitment, waits for the player.
inline Signal<bool> SpiritPoolChecked;
inline Signal<bool> RecruitingChecked;

// A policy has opened the forge, the herb field or the dreamland.
inline Signal<> FacilityUnlocked;

// A research or a replacement has changed the sect's skills.
inline Signal<> SectSkillsChanged;

}  // namespace Signals

namespace GameLogic {

// Tick step: counts down and completes everything that the sect has running.
void CheckSchoolAffair();

// Lets the sect master keep up with a main skill that the sect has researched.
void CheckStudentStudySkill(int PId, int skillId);

// Whether the skill hall is staffed for a lesson and none runs or cools down.
bool CanHoldLesson();

// Whether the skill hall's button blinks: nothing is being researched, or a lesson can be held.
bool SkillHallWantsAttention();

// Whether the herb field's button blinks: it has a head, and the sect can afford its next level.
bool HerbFieldWantsAttention();

}  // namespace GameLogic
