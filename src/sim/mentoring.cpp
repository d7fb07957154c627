/*
 * Guards and carries out the master's dealings with disciples by editing the per-person columns of
 * Npc, indexed by PId, and the counters in Player and Head. The checks change nothing and return
 * an empty Refusal for consent; the actions then spend, flag and announce without asking again,
 * except CallBack, which tests for itself. Recall rests on two private predicates, one for duty
 * and one for travel, shared by the offer and the call.
 */
#include "sim/mentoring.h"

#include "design/game_config.h"
#include "design/game_define.h"
#include "sim/allegiance.h"
#include "sim/founding.h"
#include "sim/npc_factory.h"
#include "sim/npc_progress.h"
#include "sim/npc_queries.h"
#include "sim/posts.h"
#include "sim/skill_slots.h"
#include "sim/tasks.h"
#include "state/game_data.h"

using namespace GameData;

namespace Mentoring {
namespace {

bool CanOperateStudent(int PId) { return IsStudying(PId) && IsAtHome(PId); }

// The flag is cleared even if no slot is free or the skill is already known, so this lesson is
// given once. With no main skill it would be spent for nothing, which is why WhyNotTeach has to
// pass first.
void GiveFirstLesson(int PId) {
  Npc::NewStudent[PId] = 0;
  const int skill = NpcManager::GetSectMainSkill();
  const int slot = NpcManager::FindSkillSlot(PId, None);
  if (slot != None && NpcManager::FindSkillSlot(PId, skill) == None)
    NpcManager::SetSkillSlot(PId, slot, skill, 0);
}

bool IsOnRecallableDuty(int PId) {
  const NpcState state = Npc::State[PId];
  return state == NpcState_Journalist || state == NpcState_CloseStudy || state == NpcState_SchoolDreamland;
}

// Besides real travellers, this covers a disciple who counts as AtHome and is studying, but stands
// in a scene other than the sect's seat.
bool IsRecallableAfield(int PId) {
  const TravelState travel = Npc::OutsideState[PId];
  return travel == TravelState::Out || (travel == TravelState::AtHome && !IsAtHome(PId) && IsStudying(PId));
}

}  // namespace

Refusal WhyNotRecruit() {
  if (GetStudentNum() >= GameDefine::MaxStudentNum) return Msg::DiscipleLimitReached;
  if (GetStudentNum() >= Player::MaxStudentNum) return Msg::NotEnoughHousing;
  if (Player::SelectStudentTime > 0) return Msg::NotTimeYet;
  return {};
}

std::vector<int> Recruit() {
  Player::SelectStudentTime = GameDefine::SelectStudentNeedTime;
  // The size is fixed before the first CreateNpc call, since each newcomer raises GetStudentNum.
  std::vector<int> recruits(GetStudentNum() == 0 ? GameDefine::SelectStudentCount_FirstTime
                                                 : GameDefine::SelectStudentCount);
  for (int& PId : recruits) PId = NpcManager::CreateNpc(NpcPrefabType_Student, 0, PlayerSchool);
  return recruits;
}

Refusal WhyNotTeach(int PId) {
  // A newcomer skips the tests for place, cooldown and energy, because the first lesson costs
  // nothing.
  if (Npc::NewStudent[PId] == 1)
    return NpcManager::GetSectMainSkill() == None ? Refusal(Msg::SectHasNoMainMethod) : Refusal();
  if (!CanOperateStudent(PId)) return Msg::AwayOrInjured;
  // Idle is -1, so a remaining time of 0 still counts as a recent lesson.
  if (Npc::TeachedTime[PId] > -1) return Msg::TaughtRecently;
  if (Head::Energy < GameDefine::Head_TeachCost) return Msg::NotEnoughEnergy;
  return {};
}

void Teach(int PId) {
  if (Npc::NewStudent[PId] == 1) return GiveFirstLesson(PId);
  Head::Energy -= GameDefine::Head_TeachCost;
  Npc::TeachedTime[PId] = GameDefine::TeachNeedTime;
}

Refusal WhyNotMakeInner(int PId) {
  if (!CanOperateStudent(PId)) return Msg::AwayOrInjured;
  if (std::ssize(GetVipStudent()) >= GameDefine::MaxVip)
    return Text(Msg::InnerDiscipleLimit, GameDefine::MaxVip);
  return {};
}

void SetInner(int PId, bool inner) {
  Npc::Vip[PId] = inner;
  NpcManager::AddStudentAllegiance(
      PId, inner ? GameDefine::AddAllegiance_ToVip : GameDefine::ReduceAllegiance_CancelVip);
  Signals::InnerDisciplesChanged();
  GameTip::SystemMsg(inner ? Msg::BecameInnerDisciple : Msg::BecameOrdinaryDisciple);
}

Refusal WhyNotExpel(int PId) {
  if (Npc::Position[PId] != Position::Disciple) return Msg::ResignBeforeExpelling;
  if (GetNpcPrefabType(PId) == NpcPrefabType_Reward) return Notice::CannotBeExpelled;
  return {};
}

void Expel(int PId) {
  NpcManager::NpcDie(PId);
  // NpcDie refreshes the power while the row still bears the sect; this pass runs after it has
  // left.
  GameLogic::UpdatePower();
  GameTip::SystemMsg(Msg::Expelled);
}

bool OffersCallBack(int PId) { return IsOnRecallableDuty(PId) || IsRecallableAfield(PId); }

void CallBack(int PId) {
  if (!OffersCallBack(PId)) return;
  NpcState& state = Npc::State[PId];
  if (state == NpcState_CloseStudy && PId == Player::GodBookSpace_StudentId) {
    return GameTip::SystemMsg(Notice::InsidePageSpace);
  }
  // A traveller can be drawn into a battle, whose end would cut the walk home short.
  if (state == NpcState_Fight) return GameTip::SystemMsg(Msg::DiscipleFighting);

  if (IsOnRecallableDuty(PId)) {
    state = NpcState_Study;
    NpcManager::EndDuty(PId);
  }
  // Asked only after the state has become Study. A scout standing in a foreign scene with travel
  // state AtHome fails this test while on duty, but passes it now and is sent walking home.
  const bool afield = IsRecallableAfield(PId);
  if (afield) Tasks::Recall(PId);
  GameTip::SystemMsg(afield ? Msg::RecalledOnTheWay : Msg::RecallSucceeded);
}

bool AwaitsResearch(int PId) {
  // None has to be ruled out first, as the skill then indexes two tables.
  const int skill = Npc::Skill[NpcManager::MainSkillSlot][PId];
  return skill != None && Skill::StudyLevel[skill] < GameConfig::Skill[skill].TopLevel() &&
         !NpcManager::CanSkillGrow(PId, NpcManager::MainSkillSlot);
}

}  // namespace Mentoring
