/*
 * Looks for contradictions between the global game tables and returns the first as a sentence, or
 * an empty string. Several facts are stored twice, such as a seat and its holder's rank, and are
 * compared from both sides: CheckPosts() and CheckDuties() go from a list to the people, while
 * IsSeated() and WillBeReleased() go from a person back to the list.
 */
#include "support/invariants.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>
#include <vector>

#include "sim/battle.h"
#include "sim/buffs.h"
#include "sim/npc_queries.h"
#include "sim/outside_affairs.h"
#include "sim/posts.h"
#include "state/field.h"
#include "state/game_data.h"

using namespace GameData;

namespace {

constexpr std::array Departments{Department::MainHall, Department::SkillHall, Department::Forge,
                                 Department::HerbField};

bool Holds(std::span<const int> list, int PId) { return std::ranges::find(list, PId) != list.end(); }

bool IsOurs(int PId) { return Npc::Death[PId] == 0 && Npc::School[PId] == PlayerSchool; }

std::string Blame(int PId, std::string_view fault) {
  return fmt::format("NPC {} (sect {}, state {}, scene {}) {}", PId, Npc::School[PId],
                     static_cast<int>(Npc::State[PId]), Npc::SceneId[PId], fault);
}

std::string CheckColumns() {
  for (const auto& field : Fields()) {
    if (!field->HasValidLength()) return field->Key + " has the wrong length";
  }
  return "";
}

std::string CheckPurse() {
  if (Player::Money < 0 || Player::Gem < 0) return "the sect is in debt";
  if (std::ranges::min(Player::OurItemsCount) < 0) return "an item's stock is negative";
  return "";
}

std::string CheckPosts() {
  for (const Department department : Departments) {
    // An empty seat passes. Anyone in a seat must be alive, in the player's sect, and have this
    // department and rank in their own row.
    const auto misplaced = [department](int PId, Position position) {
      return PId != None &&
             !(IsOurs(PId) && Npc::Department[PId] == department && Npc::Position[PId] == position);
    };
    const int head = NpcManager::HeadSeat(department);
    if (misplaced(head, Position::DepartmentHead)) return Blame(head, "sits as a head but is none");
    for (const int elder : NpcManager::ElderSeats(department)) {
      if (misplaced(elder, Position::Elder)) return Blame(elder, "sits as an elder but is none");
    }
  }
  return "";
}

std::string CheckDuties() {
  const struct {
    std::span<const int> holders;
    NpcState state;
  } duties[] = {{Player::Journalists, NpcState_Journalist},
                {Exorcist::ExorcistId, NpcState_Exorcist},
                {Business::Businessman, NpcState_Business}};
  for (const auto& [holders, state] : duties) {
    for (const int PId : holders) {
      // Only one direction is tested here: a holder must be in the matching state. Someone in the
      // state but on no list is caught by WillBeReleased().
      if (PId != None && !(IsOurs(PId) && Npc::State[PId] == state))
        return Blame(PId, "holds a duty but is not on it");
    }
  }
  const int pick = Player::GodBookSpace_StudentId;
  if (pick != None && !IsOurs(pick)) return Blame(pick, "is picked for the page space but is not ours");
  return "";
}

bool IsOnAnAffair(int PId) {
  for (int affair = GameLogic::FirstLiveAffair(); affair < Belief::Count(); ++affair) {
    if (Belief::State[affair] == AffairState::Taken && Belief::NpcId[affair] == PId) return true;
  }
  return false;
}

// Whether anything will ever bring the NPC back to its studies.
bool WillBeReleased(int PId) {
  // Each state needs its own proof that something can still end it, such as a running battle or a
  // place on a duty list. A state without a case falls through to false and is reported as stuck.
  switch (Npc::State[PId]) {
    case NpcState_Study: return true;
    case NpcState_Fight: return GameLogic::IsNpcRowInUse(PId);
    case NpcState_SchoolDreamland: return Event::SchoolDreamland_State != DreamlandState::Closed;
    case NpcState_Belief: return IsOnAnAffair(PId);
    case NpcState_Move: return Npc::TargetSceneId[PId] != None;
    case NpcState_Injury: return BuffManager::IsNpcHaveBuff(PId, BuffType_Injury);
    case NpcState_Treasure: return Event::WorldEventType == WorldEventKind::TreasureHunt;
    case NpcState_Journalist: return Holds(Player::Journalists, PId);
    case NpcState_Knockout:
      return Event::KnockoutState == TournamentState::Running && Holds(Event::KnockoutNpcList_Round1, PId);
    case NpcState_CloseStudy: return Player::GodBookSpace_StudentId == PId;
    case NpcState_Exorcist: return Holds(Exorcist::ExorcistId, PId);
    case NpcState_Business: return Holds(Business::Businessman, PId);
  }
  return false;
}

// The reverse of CheckPosts(): starts from the rank in the NPC's row and looks for the seat. Ranks
// without a seat must have no department.
bool IsSeated(int PId) {
  const Department department = Npc::Department[PId];
  switch (Npc::Position[PId]) {
    case Position::Elder: return Holds(NpcManager::ElderSeats(department), PId);
    case Position::DepartmentHead: return NpcManager::HeadSeat(department) == PId;
    case Position::Master: return Npc::School[PId] != None && Schools::HeadId[Npc::School[PId]] == PId;
    default: return department == Department::None;
  }
}

std::string CheckPeople() {
  // Counts how often each row is listed, so that the second pass can find living people whom no
  // scene lists.
  std::vector<int> listings(Npc::Count());
  for (int scene = 0; scene < std::ssize(Scene::NpcList); ++scene) {
    for (const int PId : Scene::NpcList[scene]) {
      if (Npc::Death[PId] == 1 || Npc::SceneId[PId] != scene) return Blame(PId, "is listed where it is not");
      // Since the NPC's own scene had to match first, a second listing can only come from the same
      // scene's list.
      if (++listings[PId] > 1) return Blame(PId, "is listed twice");
    }
  }
  for (int PId = 0; PId < Npc::Count(); ++PId) {
    const NpcState state = Npc::State[PId];
    if (Npc::Death[PId] == 1) {
      // A dead row rests in CloseStudy and belongs to another sect or none, which is why code that
      // picks the player's people can go without a death test.
      if (state != NpcState_CloseStudy || Npc::School[PId] == PlayerSchool)
        return Blame(PId, "is dead but active");
      continue;
    }
    // Walkers are exempt, so they may be listed or not. They need a target scene instead, which
    // WillBeReleased() tests; the next check forbids a target to everyone else.
    if (state != NpcState_Move && listings[PId] == 0) return Blame(PId, "is missing from its scene's list");
    if (state != NpcState_Move && Npc::TargetSceneId[PId] != None) return Blame(PId, "has dropped a walk");
    if (!WillBeReleased(PId)) return Blame(PId, "is stuck in its state");
    if (!IsSeated(PId)) return Blame(PId, "has a rank without a seat");
    if (Npc::CurLife[PId] < 0 || Npc::CurLife[PId] > Npc::MaxLife[PId])
      return Blame(PId, "has impossible life");
    if (GetNpcPrefabType(PId) == NpcPrefabType_Monster && !GameLogic::IsNamedByAnAffair(PId) &&
        !GameLogic::IsNpcRowInUse(PId))
      return Blame(PId, "is a monster that no affair names");
  }
  return "";
}

std::string CheckBuffs() {
  long held = 0;
  // Counts the filled slots over all rows. Together with the loop below this proves a one-to-one
  // match: each live buff has a slot, so with two live buffs a third filled slot must hold a
  // discarded buff or a duplicate, and breaks the count.
  for (const auto& slot : Npc::Buff) held += Npc::Count() - std::ranges::count(slot, None);
  if (held != std::ranges::count(Buff::Discard, 0))
    return "the buff slots and the live buffs differ in number";

  for (int buff = 0; buff < Buff::Count(); ++buff) {
    if (Buff::Discard[buff] == 1) continue;
    const int PId = Buff::NpcId[buff];
    if (Npc::Death[PId] == 1) return Blame(PId, "is dead but has a buff");
    if (std::ranges::none_of(Npc::Buff, [&](const auto& slot) { return slot[PId] == buff; })) {
      return Blame(PId, "has lost track of a buff");
    }
  }
  return "";
}

std::string CheckWars() {
  for (int school = 0; school < Schools::Count(); ++school) {
    const int enemy = Schools::EnemySchoolId[school];
    const auto blame = [school](std::string_view fault) { return fmt::format("sect {} {}", school, fault); };
    // None is handled before it could serve as an index. Otherwise a war must be mutual: if sect 2
    // names 5, sect 5 must name 2.
    if (enemy == None) {
      if (Schools::State[school] != WarState::None) return blame("fights without an enemy");
    } else if (enemy == school || Schools::EnemySchoolId[enemy] != school) {
      return blame("is in a war that is not mutual");
    } else if (Schools::State[school] == WarState::Battle && !GameLogic::IsWarBattleRunning(school)) {
      return blame("waits for a battle that does not run");
    }
  }
  return "";
}

}  // namespace

std::string FindBrokenInvariant() {
  if (auto damage = FindDamage()) return *damage;
  return FindBrokenRule();
}

std::string FindBrokenRule() {
  // CheckColumns() has to stay first, because the others index the columns by row and would read
  // past the end of a short one.
  for (const auto check :
       {CheckColumns, CheckPurse, CheckPosts, CheckDuties, CheckPeople, CheckBuffs, CheckWars}) {
    if (std::string fault = check(); !fault.empty()) return fault;
  }
  return "";
}
