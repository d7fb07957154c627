#pragma once

#include <string>
#include <vector>

#include "state/npc.h"

// Questions about people: what they are called, where they are and how many there are.
namespace GameData {

// The kind of template that the NPC was made from.
NpcPrefabType GetNpcPrefabType(int PId);

// Whether the NPC is of the player's sect and at its seat.
bool IsAtHome(int PId);

// Whether the NPC is cultivating, wherever it stands, and so free for anything else.
bool IsStudying(int PId);

// What the NPC's realm adds to the power of a sect.
int GetNpcRealmPower(int PId);

std::string GetNpcPositionName(int PId);
std::string GetNpcLevelName(int PId);
std::string GetNpcStateName(int PId);
std::string ShowNpcTalent(int PId);

// A gain as a percentage of what the NPC's realm asks for, with one decimal.
std::string ShowRealmShare(int PId, int gain);

std::string GetSkillLessonStateName();

// Empty for the main hall, whose posts go by their bare names.
std::string GetDepartmentName(Department department);
std::string GetDepartmentHeadName(Department department);

// Empty for no sect.
std::string GetSchoolName(int school);

// The player's disciples, with and without those who are only a number.
int GetStudentNum();
int GetStudentNum_ExceptNormal();

// The player's inner disciples.
std::vector<int> GetVipStudent();

// How many skills of that type the sect has taken up.
int GetSchoolStudySkillCount(int type);

// Rebuilds every scene's list from the living who do not walk.
void InitSceneNpcList();

// For each sect, its people who stand at the scene, in the order of their arrival.
std::vector<std::vector<int>> GetSchoolNpcListByScene(int sceneId);

// The same for one sect.
std::vector<int> GetSchoolNpcsAt(int sceneId, int school);

// The player's people who stand at the scene, apart from agents, preceptors and traders.
int GetStudentCountInScene(int sceneId);

}  // namespace GameData

namespace Base {

// Where the disciple list says that the NPC is, and the key that it sorts places by.
std::string GetNpcAtSceneName(int PId);
int GetNpcAtSceneIdToSort(int PId);

// How many traits the NPC has.
int GetNpcCharacterCount(int PId);

// Whether some idle disciple at home is fit for that preceptor's seat, or for trade.
bool HaveStudentCanBeExorcist(int index);
bool HaveStudentCanBeBusiness(int index);

}  // namespace Base
