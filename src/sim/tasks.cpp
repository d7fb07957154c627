/*
 * Carries out the tasks that disciples are picked for. Each order writes the disciple into a seat,
 * list or affair and sets the matching state or position on the NPC; the two sides have to stay in
 * step, since later checks read both. Apart from TakeAffair, which tests its affair, the orders do
 * not check whether the disciple is fit, so WhyNot belongs before them. The remaining functions
 * only answer whether a seat is vacant or a site has its fill.
 */
#include "sim/tasks.h"

#include <algorithm>

#include "design/game_config.h"
#include "design/game_define.h"
#include "sim/allegiance.h"
#include "sim/npc_queries.h"
#include "sim/outside_affairs.h"
#include "sim/posts.h"
#include "sim/record.h"
#include "sim/tournament.h"
#include "sim/travel.h"
#include "sim/walking.h"
#include "state/game_data.h"

using namespace GameData;

namespace Tasks {
namespace {

RecordType RecordOf(Department department) {
  switch (department) {
    case Department::MainHall: return RecordType::MainHall;
    case Department::SkillHall: return RecordType::SkillHall;
    case Department::Forge: return RecordType::Forge;
    case Department::HerbField: return RecordType::HerbField;
    default: return RecordType::SectAffairs;
  }
}

// Returns a reference, so the same lookup serves to test the seat and to fill it. Every Subject
// other than Trader leads to the exorcists, and Index must be valid for the table chosen.
int& WorldlySeat(const Task& task) {
  return (task.Subject == SuShiDuty::Trader ? Business::Businessman : Exorcist::ExorcistId)[task.Index];
}

}  // namespace

void Appoint(const Task& task, int PId) {
  const auto department = static_cast<Department>(task.Subject);
  // The old post is given up before the new seat is filled and the NPC's department changes, so
  // this call meets the old post only.
  NpcManager::VacateSeat(PId);
  Npc::Department[PId] = department;
  // An elder seat must be vacant, because the result of the search is written through without a
  // test. WhyNotAppoint makes sure of it.
  if (task.Type == NpcListType_Elder) {
    *std::ranges::find(NpcManager::ElderSeats(department), None) = PId;
    Npc::Position[PId] = Position::Elder;
  } else {
    NpcManager::HeadSeat(department) = PId;
    Npc::Position[PId] = Position::DepartmentHead;
    // Only a new head goes into the records; the allegiance and the message below are for elders
    // too.
    GameLogic::Record(RecordOf(department),
                      Text(Msg::AppointedToPost, Npc::Name[PId], GetDepartmentName(department),
                           GetDepartmentHeadName(department)));
  }
  NpcManager::AddStudentAllegiance(PId, GameDefine::AddAllegiance_BeHead);
  GameTip::SystemMsg_Special2(Text(Msg::TookOffice, Npc::Name[PId]));
}

bool TakeAffair(int affair, int PId) {
  // A negative index is caught before it reaches the lookup. An affair no longer waiting is turned
  // down with nothing changed.
  if (affair < 0 || !GameLogic::IsAffairWaiting(affair)) return false;

  Belief::State[affair] = AffairState::Taken;
  // A monster hunt has one fixed duration, while other affairs take theirs from the table by their
  // level.
  Belief::LeftTime[affair] = Belief::Type[affair] == AffairType::MonsterHunt
                                 ? GameDefine::Belief_NeedTime2
                                 : GameDefine::Belief_NeedTime[Belief::Level[affair]];
  Belief::NpcId[affair] = PId;
  Npc::State[PId] = NpcState_Belief;
  GameTip::SystemMsg(Text(Msg::SentOnAffair, Npc::Name[PId]));
  return true;
}

void Recall(int PId) {
  // Somebody out travelling has the journey ended instead of being ordered to walk home.
  if (Npc::OutsideState[PId] == TravelState::Out) return GameLogic::StudentOutsideFinish(PId);
  GameLogic::MakeNpcMove(PId, Schools::SceneId[PlayerSchool]);
}

bool IsDispatchLimitPassed(int sceneId) {
  // The limit applies only to scenes that belong to no sect.
  if (Scene::SchoolId[sceneId] != None) return false;
  int sent = 0;
  for (int PId = 0; PId < Npc::Count(); ++PId) {
    if (Npc::School[PId] != PlayerSchool || Npc::OutsideState[PId] != TravelState::AtHome) continue;
    const NpcState state = Npc::State[PId];
    // Those at the site count while they study, fight or hunt treasure. Those still on their way
    // count through TargetSceneId, so that several sent in a row cannot slip past the limit.
    const bool active = state == NpcState_Study || state == NpcState_Fight || state == NpcState_Treasure;
    const int power = GetNpcRealmPower(PId);
    if (active && Npc::SceneId[PId] == sceneId) sent += power;
    if (Npc::TargetSceneId[PId] == sceneId) sent += power;
  }
  // Reaching the limit is allowed, exceeding it is not. With a scale of 0.5 and a sect power of
  // 1001 the cast gives 500, so 500 sent is within the limit and 501 is past it.
  return sent > static_cast<int>(GameDefine::SchoolDispatchScale * Schools::Power[PlayerSchool]);
}

void PostAgent(int PId) {
  Player::Journalists.push_back(PId);
  Npc::State[PId] = NpcState_Journalist;
}

void EnterKnockout(int PId) {
  Event::KnockoutNpcList_Round1.push_back(PId);
  Npc::State[PId] = NpcState_Knockout;
  // Raised last, so that listeners find the entrant in the list and in the new state.
  Signals::KnockoutBracketChanged();
}

// The previous pick is released before the new one is set, so picking the same disciple again
// still ends in NpcState_CloseStudy.
void PickForPageSpace(int PId) {
  // The last pick may long have gone on to other things.
  const int previous = Player::GodBookSpace_StudentId;
  if (previous != None && Npc::State[previous] == NpcState_CloseStudy) Npc::State[previous] = NpcState_Study;
  Player::GodBookSpace_StudentId = PId;
  Npc::State[PId] = NpcState_CloseStudy;
}

bool IsWorldlySeatVacant(const Task& task) { return WorldlySeat(task) == None; }

// Overwrites whoever holds the seat, so IsWorldlySeatVacant has to be asked first. The text
// returned may be empty.
std::string FillWorldlySeat(const Task& task, int PId) {
  WorldlySeat(task) = PId;
  const std::string& name = Npc::Name[PId];
  if (task.Subject == SuShiDuty::Preceptor) {
    Npc::State[PId] = NpcState_Exorcist;
    return Text(task.Index == 0 ? Msg::BecameJinbangPreceptor : Msg::BecameShuiqinPreceptor, name);
  }
  Npc::State[PId] = NpcState_Business;
  if (Business::State == TradeState::Idle) return Text(Msg::TraderReady, name);
  // A new trader resumes a suspended trade. In any state other than Idle or Suspended the seat is
  // filled without a word.
  if (Business::State != TradeState::Suspended) return "";
  Business::State = TradeState::Running;
  return Text(Msg::TraderContinues, name);
}

}  // namespace Tasks
