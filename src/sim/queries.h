#pragma once

#include <algorithm>
#include <span>
#include <string>

#include "state/player.h"

inline bool Contains(std::span<const int> list, int id) { return std::ranges::find(list, id) != list.end(); }

// Small helpers that many rules and windows share.
namespace Base {

// An index, each with a chance in proportion to its weight. 0 when no weight is above 0.
int GetRandIndexByWeight(std::span<const int> probs);

// "0:45", "12:5" or "1:0:5" for so many seconds; empty when the time is up.
std::string GetCountdown(float t);

// Whole years since the world began.
int GetWorldPastTime();

// How far the rivals' skills have come: a row of GameConfig::SchoolSkillLevel.
int GetOtherSchoolSkillGrade();

// The newest `count` record lines of one type, newest first, one a line.
std::string GetEventRecord(RecordType eventType, int count);

// What a skill gives at that level; empty at level 0.
std::string GetSkillInfo(int skill, int level);

// The same, followed by what the next level would give.
std::string GetSkillInfo_ShowNext(int skill, int level);

// A share as a percentage with one decimal and no sign: "12.5".
std::string Percent(int part, int whole);

}  // namespace Base
