/*
 * Takes people out of posts and duties by changing the seat tables and the NPC's own fields
 * together, so that the two agree. NpcLeave tries ReleasePost first and turns to RecallFromDuty
 * only if there was no post. Signals go out after the fields have changed.
 */
#include "sim/posts.h"

#include <algorithm>

#include "design/game_define.h"
#include "sim/allegiance.h"
#include "sim/game_tip.h"
#include "state/game_data.h"
#include "text/text.h"

using namespace GameData;

namespace NpcManager {
namespace {

struct Seats {
  // A reference into the live table: writing to it changes the department itself, even through a
  // const Seats.
  int& head;
  std::span<int> elders;
};

Seats SeatsOf(Department department) {
  switch (department) {
    case Department::SkillHall: return {Skill::HeadId, Skill::ElderId};
    case Department::Forge: return {WeaponMaker::HeadId, WeaponMaker::ElderId};
    case Department::HerbField: return {Herb::HeadId, Herb::ElderId};
    default: return {Management::HeadId, Management::ElderId};
  }
}

bool Unseat(std::span<int> seats, int PId) {
  const auto seat = std::ranges::find(seats, PId);
  if (seat == seats.end()) return false;
  *seat = None;
  return true;
}

}  // namespace

int& HeadSeat(Department department) { return SeatsOf(department).head; }

std::span<int> ElderSeats(Department department) { return SeatsOf(department).elders; }

void VacateSeat(int PId) {
  const Seats seats = SeatsOf(Npc::Department[PId]);
  if (seats.head == PId) seats.head = None;
  Unseat(seats.elders, PId);
  Npc::Department[PId] = Department::None;
  Npc::Position[PId] = Position::Disciple;
}

bool ReleasePost(int PId) {
  if (Npc::Position[PId] == Position::Disciple) return false;
  // Kept aside because VacateSeat sets the NPC's department to None, and the signal must name the
  // old one.
  const Department department = Npc::Department[PId];
  VacateSeat(PId);
  AddStudentAllegiance(PId, GameDefine::ReduceAllegiance_DeposeHead);
  Signals::PostVacated(department);
  return true;
}

bool EndDuty(int PId) {
  // All three removals run before the test, so the NPC leaves each list that it is on.
  const bool wasAgent = std::erase(Player::Journalists, PId) > 0;
  const bool wasPreceptor = Unseat(Exorcist::ExorcistId, PId);
  const bool wasTrader = Unseat(Business::Businessman, PId);
  if (!wasAgent && !wasPreceptor && !wasTrader) return false;

  if (wasTrader && Business::State == TradeState::Running) Business::State = TradeState::Suspended;
  // A state that has meanwhile become something else, such as a fight, is kept.
  if (IsDutyState(Npc::State[PId])) Npc::State[PId] = NpcState_Study;
  Signals::DutyVacated();
  return true;
}

bool NpcLeave(int PId) {
  if (Skill::HeadId == PId && Skill::LessonState == LessonState::Running) {
    GameTip::SystemMsg(Msg::CannotResignDuringLesson);
    return false;
  }
  // With both a post and a duty, this call ends the post and a second one the duty.
  if (ReleasePost(PId)) {
    GameTip::SystemMsg_Special2(Text(Msg::NamedResigned, Npc::Name[PId]));
  } else {
    RecallFromDuty(PId);
  }
  return true;
}

void RecallFromDuty(int PId) {
  if (EndDuty(PId)) GameTip::SystemMsg_Special2(Text(Msg::NamedRecalled, Npc::Name[PId]));
}

}  // namespace NpcManager
