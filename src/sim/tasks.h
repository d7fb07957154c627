#pragma once

#include <optional>
#include <string>
#include <vector>

#include "design/codes.h"
#include "sim/game_tip.h"

// What the player chooses a disciple for: the modes of the picker.
enum NpcListType : int {
  NpcListType_All = 0,
  NpcListType_Head,
  NpcListType_Elder,
  NpcListType_Belief,
  NpcListType_SchoolDreamland,
  NpcListType_Study,
  NpcListType_Recall,
  NpcListType_Call,
  NpcListType_Search,
  NpcListType_Knockout,
  NpcListType_CloseStudy,
  NpcListType_GodBookSpace,
  NpcListType_SuShi,
};

// The two worldly duties: the subject of a NpcListType_SuShi task.
namespace SuShiDuty {
enum : int { Preceptor, Trader };
}

struct Task {
  NpcListType Type = NpcListType_All;
  int Subject = None;      // a department's code, an affair's row, a scene or a SuShiDuty
  int Index = None;        // the worldly seat; for a post, the department that candidates must belong to
  int Requirement = None;  // the realm of the worldly seat; for a post, the position that they must hold
};

// Who may take a task, and what happens when one does.
namespace Tasks {

struct Refusal {
  GameTip::Words Why;
  bool NeedsFirstLesson = false;  // The player is taken to where it is given.
};

// Alive, of the player's sect, and not its master.
bool IsOurDisciple(int PId);

bool IsCandidate(const Task& task, int PId);
std::vector<int> Candidates(const Task& task);

// The world goes on under an open list, so this also tests again whatever made the disciple a candidate. Each
// action below expects that it has had nothing to say.
std::optional<Refusal> WhyNot(const Task& task, int PId);

void Appoint(const Task& task, int PId);

// False when the affair no longer waits for anybody.
bool TakeAffair(int affair, int PId);

// Sends a disciple home from wherever it stands.
void Recall(int PId);

// Whether the sect has as much of its power at, or on the way to, a wild site as it can spare.
bool IsDispatchLimitPassed(int sceneId);

void PostAgent(int PId);
void EnterKnockout(int PId);
void PickForPageSpace(int PId);

// A preceptor's or a trader's seat.
bool IsWorldlySeatVacant(const Task& task);
// Returns what the player is to be told, which may be nothing.
std::string FillWorldlySeat(const Task& task, int PId);

}  // namespace Tasks
