#pragma once

#include <string>
#include <vector>

// What the player does in the skill hall. None of it costs anything, but the hall works on one skill at a
// time. A refusal is told in a message line, changes nothing and returns false.
namespace GameLogic {

// The skills of a SkillType that the sect has taken up, and those that it has not, in the table's order.
std::vector<int> SectSkills(int type);
std::vector<int> UnknownSkills(int type);

// Whether the sect has a main skill, or at least a research under way.
bool HasBegunResearch();

// Starts the first research of a skill, or that of its next level.
bool StudyNewSkill(int skill);
bool UpgradeSkill(int skill);

// Whether a replacement could start now.
bool MayReplaceSkill();

// Starts to trade a skill of the sect for an unknown one of its type, level for level.
bool ReplaceSkill(int oldSkill, int newSkill);

// Ends the running research or replacement. A skill in its first research is unknown again.
void CancelSkillStudy();

void RenameSkill(int skill, const std::string& name);

// Whether a lesson could start now, and its start.
bool MayHoldLesson();
void StartLesson();

}  // namespace GameLogic
