/*
 * Turns a tap on a disciple in the picker into the change it stands for. SelectNpc may hold the
 * tap back for a confirmation; otherwise it goes to Assign, which checks the disciple against the
 * open task and then either finishes the pick and closes the picker, or hands over to the method
 * for that kind of task. The methods read task_ for the kind and the subject. State is changed
 * before the signal is sent, so that a listening window redraws from the new state.
 */
#include "sim/battle.h"
#include "sim/mentoring.h"
#include "sim/walking.h"
#include "state/affairs.h"
#include "ui/common/action_picture.h"
#include "ui/common/guide_tip.h"
#include "ui/disciples/disciple_window.h"
#include "ui/disciples/picker.h"

namespace Belief = GameData::Belief;
namespace Npc = GameData::Npc;

void NpcList::SelectNpc(int PId) {
  const NpcListType type = task_.Type;
  if (PId < 0 || type == NpcListType_All || type == NpcListType_Study) return;
  const bool forPost = type == NpcListType_Head || type == NpcListType_Elder;
  // Only one of our disciples who already holds a position gets the question. The tip is given the
  // text alone, so curPId_ keeps whom it is about until the answer comes.
  if (!forPost || !Tasks::IsOurDisciple(PId) || Npc::Position[PId] == Position::Disciple) return Assign(PId);
  curPId_ = PId;
  GameTip::SystemTip_ChangePosition(Text(Msg::ConfirmChangePost, Npc::Name[PId]));
}

void NpcList::Assign(int PId) {
  // A refusal leaves the picker open for another choice. The exception is a disciple who needs a
  // first lesson: the picker then makes way for that disciple's own window.
  if (const auto refusal = Tasks::WhyNot(task_, PId)) {
    GameTip::SystemMsg(refusal->Why);
    if (!refusal->NeedsFirstLesson) return;
    CloseWindow();
    return Scene::Get<UI_NpcInfo>().OpenWindow2(PId);
  }
  switch (task_.Type) {
    case NpcListType_Head:
    case NpcListType_Elder:
      Tasks::Appoint(task_, PId);
      Signals::PostFilled(static_cast<Department>(task_.Subject));
      break;
    case NpcListType_Search:
      Tasks::PostAgent(PId);
      Signals::AgentPosted();
      break;
    case NpcListType_GodBookSpace:
      Tasks::PickForPageSpace(PId);
      Signals::PageSpacePicked();
      break;
    case NpcListType_Knockout: Tasks::EnterKnockout(PId); break;
    // Nothing is changed here for these two: the listener does the work with the PId that the
    // signal carries.
    case NpcListType_SchoolDreamland: Signals::DreamlandPicked(PId); break;
    case NpcListType_CloseStudy: Signals::SpiritPoolPicked(PId); break;

    // These may leave the picker open.
    case NpcListType_Recall: Tasks::Recall(PId); return ReportWalk(Msg::DiscipleRecalled);
    case NpcListType_Call: return CallNpc(PId);
    case NpcListType_Belief: return NpcGotoDealBelief(PId);
    case NpcListType_SuShi: return MakeNpcToDealSuShi(PId);
    default: return;
  }
  CloseWindow();
}

void NpcList::NpcGotoDealBelief(int PId) {
  const int affair = task_.Subject;
  const bool taken = Tasks::TakeAffair(affair, PId);
  // Sent even if the affair could not be taken, because the asking window then has an outdated
  // affair on show. The picker stays open in that case.
  Signals::AffairPicked();
  if (!taken) return;
  CloseWindow();
  if (Belief::Type[affair] != AffairType::MonsterHunt) return;
  CATransition::PlayCATransition(CATransition::AniType_KillMonster);
  // The result comes later, so the PId and the monster are copied now and do not depend on what
  // the picker or the affair holds by then.
  Scheduler::After(CATransition::EarlyResultTime, [PId, monster = Belief::MonsterId[affair]] {
    GameLogic::CreateBattle({PId}, {monster}, true);
  });
}

void NpcList::CallNpc(int PId) {
  const int scene = task_.Subject;
  if (scene < 0) return;
  if (Tasks::IsDispatchLimitPassed(scene)) return GameTip::SystemMsg(Msg::SectNeedsGuards);
  GameLogic::DetachStudent(PId, scene);
  ReportWalk(Msg::DiscipleSent);
}

void NpcList::CalAllNpc() {
  const int scene = task_.Subject;
  if (scene < 0) return;
  // Goes from the top of the list, so the order on screen decides who leaves first. The limit is
  // asked again before each one: if it is passed after four have gone, those four stay dispatched
  // and the report is EliteSent instead of AllSent.
  for (const int PId : list_curnpcs_) {
    if (Tasks::WhyNot(task_, PId)) continue;
    if (Tasks::IsDispatchLimitPassed(scene)) return ReportWalk(Msg::EliteSent);
    GameLogic::DetachStudent(PId, scene);
  }
  ReportWalk(Msg::AllSent);
}

void NpcList::RecallAllNpc() {
  for (const int PId : list_curnpcs_) {
    if (!Tasks::WhyNot(task_, PId)) Tasks::Recall(PId);
  }
  ReportWalk(Msg::AllRecalled);
}

void NpcList::ReportWalk(Msg report) {
  GameTip::SystemMsg(report);
  // Opens the same list again, so that it is built from the new whereabouts. The seat and realm
  // can be left out, because only _Call and _Recall come here.
  OpenWindow(task_.Type, task_.Subject);
  Signals::DisciplesWalking();
}

void NpcList::MakeNpcToDealSuShi(int PId) {
  if (task_.Subject != SuShiDuty::Preceptor && task_.Subject != SuShiDuty::Trader) return CloseWindow();
  // A seat filled in the meantime ends the tap with nothing changed and the picker still open.
  if (!Tasks::IsWorldlySeatVacant(task_)) return;
  const std::string news = Tasks::FillWorldlySeat(task_, PId);
  Signals::WorldlyDutyFilled();
  if (!news.empty()) GameTip::SystemTip(news);
  CloseWindow();
}

void NpcList::SelectStudent() {
  if (const auto refusal = Mentoring::WhyNotRecruit()) return GameTip::SystemMsg(*refusal);
  CATransition::PlayCATransition(CATransition::AniType_RecruitStudent);
  // Recruit() runs while the lambda is being made, so the recruits join at once and only the news
  // waits for the animation. The list is then opened anew as _All, with the last recruit's window
  // over it.
  Scheduler::After(CATransition::EarlyResultTime, [this, recruits = Mentoring::Recruit()] {
    GameTip::SystemMsg(Text(Msg::Recruited, recruits.size()));
    CloseWindow();
    OpenWindow(NpcListType_All);
    Scene::Get<UI_NpcInfo>().OpenWindow2(recruits.back());
    GuideTip::CloseGuideTip(GuideStep::Recruit);
  });
}
