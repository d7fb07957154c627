/*
 * Decides who may be given a task, in two ways that share the same state. IsCandidate answers yes
 * or no and fills the list through Candidates; WhyNot judges one disciple and finds the words for
 * a refusal. An empty Verdict means that nothing stands in the way. The small checks build on each
 * other, from within reach to at home to idle to fit for training, and the first that fails gives
 * the reason. Nothing here changes the game; carrying out the task is left to other functions of
 * Tasks.
 */
#include <algorithm>
#include <span>

#include "design/game_config.h"
#include "design/game_define.h"
#include "sim/npc_queries.h"
#include "sim/posts.h"
#include "sim/queries.h"
#include "sim/skill_slots.h"
#include "sim/tasks.h"
#include "sim/tournament.h"
#include "state/game_data.h"

using namespace GameData;
using NpcManager::HasMainSkill;
using NpcManager::MainSkillSlot;

namespace Tasks {
namespace {

using Verdict = std::optional<Refusal>;

Verdict Refuse(GameTip::Words why) { return Refusal{std::move(why)}; }

// Sets the second field of Refusal, which Refuse leaves at its default.
Verdict AskForFirstLesson() { return Refusal{Msg::TeachMainMethodFirst, true}; }

std::string RealmName(int level) { return Text(GameConfig::Level[level].NameId); }

// Subject is the department with the vacancy, while Index and Requirement filter the list by
// present department and position. A negative filter lets everyone pass. With Subject 2 and both
// filters at -1, all are listed except those who already hold this very post in department 2.
bool IsCandidateForPost(const Task& task, Position post, int PId) {
  const int department = static_cast<int>(Npc::Department[PId]);
  if (Npc::Position[PId] == post && department == task.Subject) return false;
  return (task.Index < 0 || department == task.Index) &&
         (task.Requirement < 0 || static_cast<int>(Npc::Position[PId]) == task.Requirement);
}

Verdict WhyOutOfReach(int PId) {
  if (Npc::State[PId] == NpcState_Fight) return Refuse(Msg::DiscipleFighting);
  if (Npc::State[PId] == NpcState_Move) return Refuse(Msg::DiscipleHasLeft);
  return {};
}

// Being away is reported before fighting or moving, so those two reasons are given only for
// somebody at home.
Verdict WhyNotHere(int PId) { return IsAtHome(PId) ? WhyOutOfReach(PId) : Refuse(Msg::NotAtHome); }

Verdict WhyNotIdle(int PId) {
  if (auto refusal = WhyNotHere(PId)) return refusal;
  return IsStudying(PId) ? Verdict{} : Refuse(Msg::NotStudyingAtHome);
}

// The default minLevel of 0 sets no lower bound. The top realm is refused whatever the minimum.
Verdict WhyNotTrain(int PId, int minLevel = 0) {
  if (auto refusal = WhyNotIdle(PId)) return refusal;
  if (Npc::Level[PId] < minLevel) return Refuse(Text(Msg::RealmTooLow, RealmName(minLevel)));
  if (Npc::Level[PId] >= GameConfig::TopRealm) return Refuse(Msg::DiscipleAtTopRealm);
  return {};
}

Verdict WhyNotAppoint(const Task& task, int PId) {
  const NpcState state = Npc::State[PId];
  // Disciples in the Exorcist or Business state are refused as not at home, even if IsAtHome says
  // otherwise.
  if (!IsAtHome(PId) || state == NpcState_Exorcist || state == NpcState_Business)
    return Refuse(Msg::NotAtHome);
  if (!IsStudying(PId)) return Refuse(Msg::NotStudyingAtHome);
  if (Npc::Level[PId] < GameDefine::ToBeHeadCondition_MinLevel) {
    return Refuse(Text(Msg::PostNeedsRealm, RealmName(GameDefine::ToBeHeadCondition_MinLevel)));
  }
  const auto department = static_cast<Department>(task.Subject);
  // The single head seat is wrapped in a span of one, so that heads and elders go through the same
  // two tests below.
  const std::span<const int> seats = task.Type == NpcListType_Head
                                         ? std::span(&NpcManager::HeadSeat(department), 1)
                                         : NpcManager::ElderSeats(department);
  // Somebody who already sits here is told so, even when all seats are taken. The test for a None
  // seat matters to Appoint, which writes into the first one it finds.
  if (Contains(seats, PId)) return Refuse(Notice::AlreadyOnDuty);
  if (!Contains(seats, None)) return Refuse(Msg::NoPlacesLeft);
  return {};
}

Verdict WhyNotEnterDreamland(int PId) {
  // The state of the dreamland comes first, as no choice of disciple could change it.
  if (Event::SchoolDreamland_State != DreamlandState::Ready) return Refuse(Msg::CannotEnterYet);
  if (auto refusal = WhyNotTrain(PId, GameDefine::SchoolDreamland_NeedLevel)) return refusal;
  // Npc::Skill is walked slot by slot, and a skill of any type in any slot is enough. The pool and
  // the page space insist on a main skill instead.
  const bool skilled = std::ranges::any_of(Npc::Skill, [PId](const auto& slot) { return slot[PId] != None; });
  return skilled ? Verdict{} : AskForFirstLesson();
}

Verdict WhyNotDispatch(int sceneId, int PId) {
  if (Npc::SceneId[PId] == sceneId) return Refuse(Msg::AlreadyAtSite);
  return WhyOutOfReach(PId);
}

Verdict WhyNotSearch(int PId) {
  if (auto refusal = WhyNotHere(PId)) return refusal;
  // The limit is tested before the duplicate, so with a full list even an agent already posted is
  // refused with EnoughAgents.
  if (std::ssize(Player::Journalists) >= GameDefine::MaxJournalist) return Refuse(Msg::EnoughAgents);
  if (Contains(Player::Journalists, PId)) return Refuse(Notice::AlreadyOnDuty);
  return {};
}

Verdict WhyNotEnterKnockout(int PId) {
  if (!GameLogic::IsKnockoutRegistrationOpen()) return Refuse(Msg::RegistrationClosed);
  const auto& entrants = Event::KnockoutNpcList_Round1;
  if (!GameLogic::CanEnterKnockout()) return Refuse(Msg::NoPlacesLeft);
  if (Contains(entrants, PId)) return Refuse(Notice::AlreadyEntered);
  return {};
}

// The cooldown holds for everybody and is tested first. After that the disciple must be fit for
// training, have a main skill, and have learned it less far than the sect has researched it: at 4
// of 4 a retreat would bring nothing.
Verdict WhyNotEnterPool(int PId) {
  if (Player::CloseStudy_CoolDownLeft > 0) {
    return Refuse(Text(Msg::SpiritPoolNotReady, Player::CloseStudy_CoolDownLeft));
  }
  if (auto refusal = WhyNotTrain(PId)) return refusal;
  if (!HasMainSkill(PId)) return AskForFirstLesson();
  if (!NpcManager::CanSkillGrow(PId, MainSkillSlot)) return Refuse(Msg::NoNeedForRetreat);
  return {};
}

// Asks the same of the disciple as the pool does, but a missing main skill gets a plain refusal
// without the extra flag of AskForFirstLesson.
Verdict WhyNotEnterPageSpace(int PId) {
  if (Player::GodBookSpace_State != PageSpaceState::Ready) return Refuse(Msg::CannotSwapDiscipleNow);
  if (auto refusal = WhyNotTrain(PId)) return refusal;
  if (!HasMainSkill(PId)) return Refuse(Msg::TeachMainMethodFirst);
  if (!NpcManager::CanSkillGrow(PId, MainSkillSlot)) return Refuse(Msg::NoNeedForSpace);
  return {};
}

Verdict WhyNotGoWorldly(int PId) {
  if (!IsStudying(PId)) return Refuse(Msg::NotStudyingAtHome);
  // Both seat tables are searched, so a preceptor cannot become a trader as well, nor the other
  // way round.
  if (Contains(Exorcist::ExorcistId, PId) || Contains(Business::Businessman, PId)) {
    return Refuse(Notice::AlreadyOnDuty);
  }
  return {};
}

// Gives the reasons peculiar to a task. Types without a case, such as NpcListType_Study, pass here
// and are judged by IsCandidate and the general checks in WhyNot.
Verdict OwnChecks(const Task& task, int PId) {
  switch (task.Type) {
    case NpcListType_Head:
    case NpcListType_Elder: return WhyNotAppoint(task, PId);
    case NpcListType_Belief: return WhyNotIdle(PId);
    case NpcListType_SchoolDreamland: return WhyNotEnterDreamland(PId);
    case NpcListType_Recall: return IsAtHome(PId) ? Refuse(Msg::AlreadyBackHome) : WhyOutOfReach(PId);
    case NpcListType_Call: return WhyNotDispatch(task.Subject, PId);
    case NpcListType_Search: return WhyNotSearch(PId);
    case NpcListType_Knockout: return WhyNotEnterKnockout(PId);
    case NpcListType_CloseStudy: return WhyNotEnterPool(PId);
    case NpcListType_GodBookSpace: return WhyNotEnterPageSpace(PId);
    case NpcListType_SuShi: return WhyNotGoWorldly(PId);
    default: return {};
  }
}

}  // namespace

// The sect master is left out, so no task in this group can be given to the master.
bool IsOurDisciple(int PId) {
  return Npc::School[PId] == PlayerSchool && Npc::Death[PId] == 0 && PId != Schools::HeadId[PlayerSchool];
}

bool IsCandidate(const Task& task, int PId) {
  if (!IsOurDisciple(PId)) return false;
  const int level = Npc::Level[PId];
  // Idle allows for a post, free does not. A department head who studies at home may therefore go
  // on a search or a retreat, but not on an affair or into the page space.
  const bool idle = IsStudying(PId) && IsAtHome(PId);
  const bool free = idle && Npc::Position[PId] == Position::Disciple;
  switch (task.Type) {
    case NpcListType_All: return true;
    case NpcListType_Head: return IsCandidateForPost(task, Position::DepartmentHead, PId);
    case NpcListType_Elder: return IsCandidateForPost(task, Position::Elder, PId);
    case NpcListType_Belief: return free && level >= GameDefine::Belief_NeedStudentLevel;
    case NpcListType_SchoolDreamland: return free && level >= GameDefine::SchoolDreamland_NeedLevel;
    case NpcListType_Recall: return Npc::State[PId] != NpcState_Move && Npc::SceneId[PId] == task.Subject;
    // The level is an upper bound here, unlike in the other cases, and being at home is not asked
    // for.
    case NpcListType_Knockout: return IsStudying(PId) && level <= GameDefine::KnockoutCondition_JoinLevel;
    case NpcListType_SuShi: return free && level >= task.Requirement;
    case NpcListType_Study:
    case NpcListType_Search:
    case NpcListType_CloseStudy: return idle;
    case NpcListType_Call:
    case NpcListType_GodBookSpace: return free;
  }
  return false;
}

std::vector<int> Candidates(const Task& task) {
  std::vector<int> candidates;
  for (int PId = 0; PId < Npc::Count(); ++PId) {
    if (IsCandidate(task, PId)) candidates.push_back(PId);
  }
  return candidates;
}

// The order runs from the particular to the general. IsCandidate has the last word, and the lines
// after it only look for a reason. An elder studying at home who is picked for an affair passes
// WhyNotIdle twice, fails IsCandidate for holding a post, and ends at NoLongerEligible.
std::optional<Refusal> WhyNot(const Task& task, int PId) {
  if (!IsOurDisciple(PId)) return Refuse(Msg::DiscipleIsDead);
  if (auto refusal = OwnChecks(task, PId)) return refusal;
  if (IsCandidate(task, PId)) return {};
  // OwnChecks has already dealt with those at home, fighting or moving, so what is left is a
  // disciple who is no longer at the scene in task.Subject.
  if (task.Type == NpcListType_Recall) return Refuse(Msg::DiscipleHasLeft);
  if (auto refusal = WhyNotIdle(PId)) return refusal;
  return Refuse(Notice::NoLongerEligible);
}

}  // namespace Tasks
