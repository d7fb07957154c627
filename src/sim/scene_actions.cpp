/*
 * Carries out the player's orders at a site of the world map: war, retreat, help for a sect at
 * war, and the fights of a world event. Orders other than a retreat first pass through a WhyNot
 * function, which checks its rules in turn and returns the first message that applies, or nullopt.
 * These checks change nothing, so money is spent and people are moved only after the last of them
 * has passed.
 */
#include "sim/scene_actions.h"

#include <algorithm>
#include "design/game_define.h"
#include "sim/battle.h"
#include "sim/currency.h"
#include "sim/game_tip.h"
#include "sim/npc_queries.h"
#include "sim/relations.h"
#include "sim/sect_power.h"
#include "sim/sect_war.h"
#include "sim/tournament.h"
#include "sim/walking.h"
#include "sim/world_events.h"
#include "state/game_data.h"

using namespace GameData;

namespace {

using GameTip::Refusal;

// Judges the whole party by its first person, so the party must not be empty; callers test for
// that first.
bool IsFighting(const std::vector<int>& party) { return Npc::State[party.front()] == NpcState_Fight; }

bool IsBossEvent() { return Event::WorldEventType == WorldEventKind::Boss; }

Refusal WhyNotWageWar(int school) {
  if (Base::IsSchoolAtWar(PlayerSchool)) return Msg::AlreadyAtWar;
  if (Schools::Relation[PlayerSchool][school] >= GameDefine::RelationLevel_Friend)
    return Msg::CannotAttackFriend;
  if (GameLogic::IsKnockoutRunning()) return Msg::NoWarDuringTournament;
  if (GameLogic::IsWorldEventRunning()) return Msg::NoSneakAttack;
  if (Player::Money < Base::GetSchoolsAttackCost(PlayerSchool, school)) return Msg::NotEnoughMoney;
  if (const int wait = Schools::BattleCoolDown[PlayerSchool]; wait > 0) return Text(Msg::WarCooldown, wait);
  return std::nullopt;
}

Refusal WhyNotStrike(int school) {
  if (!Base::SchoolHaveGodBook(school)) return Msg::TargetHasNoPages;
  // none_of is true of an empty list, so having nobody at the seat gets the same message as having
  // nobody there who is studying.
  if (std::ranges::none_of(GetSchoolNpcsAt(Schools::SceneId[school], PlayerSchool), IsStudying))
    return Msg::SendDisciplesFirst;
  if (Npc::State[Schools::HeadId[PlayerSchool]] == NpcState_Injury) return Msg::MasterInjured;
  return std::nullopt;
}

Refusal WhyNotHelp(int school) {
  if (!Base::IsSchoolAtWar(school)) return Msg::NotAtWar;
  if (Base::GetSchoolBattleState(school) == SchoolBattleState::Siege) return Msg::HelpAfterArrayFalls;
  // The war code sets State for the defending side only, so this stops a player whose own seat is
  // being fought over, not one who is attacking elsewhere.
  if (Schools::State[PlayerSchool] != WarState::None) return Msg::FightOwnWarFirst;
  if (Schools::Help[PlayerSchool][school] == 1) return Msg::AlreadyHelped;
  if (Schools::ZhenState[PlayerSchool] >= ArrayState::Broken) return Msg::RepairArrayBeforeHelping;
  return std::nullopt;
}

Refusal WhyNotSkirmish(int sceneId) {
  if (!Scene::WorldEvent[sceneId]) return Msg::NotStartedYet;
  if (!GameLogic::IsWorldEventGathering()) return IsBossEvent() ? Msg::KillBossFirst : Msg::HuntTreasureFirst;
  const std::vector<int> ours = GetSchoolNpcsAt(sceneId, PlayerSchool);
  if (ours.empty()) return Msg::AttackNeedsDisciples;
  if (IsFighting(ours)) return Msg::OurSideStillFighting;
  return std::nullopt;
}

Refusal WhyNotJoin(int sceneId) {
  if (!Scene::WorldEvent[sceneId]) return Msg::NotStartedYet;
  if (GameLogic::IsWorldEventGathering())
    return IsBossEvent() ? Msg::BossNotAppeared : Msg::TreasureNotAppeared;
  const std::vector<int> ours = GetSchoolNpcsAt(sceneId, PlayerSchool);
  if (ours.empty()) return Msg::EventNeedsDisciples;
  if (IsFighting(ours)) return Msg::EventStillFighting;
  if (Event::WorldEventParam02 <= 0) return Msg::EventOver;
  return std::nullopt;
}

}  // namespace

namespace GameLogic {

void AttackSchool(int school) {
  if (const Refusal refusal = WhyNotWageWar(school)) return GameTip::SystemMsg(*refusal);
  // CanStartSchoolBattle shows its own message when it fails, so none is added here.
  if (!CanStartSchoolBattle(PlayerSchool, school)) return;
  if (const Refusal refusal = WhyNotStrike(school)) return GameTip::SystemMsg(*refusal);
  SetMoney(-Base::GetSchoolsAttackCost(PlayerSchool, school));
  TransferNpc(Schools::HeadId[PlayerSchool], Schools::SceneId[school]);
  SchoolBattle_Start(PlayerSchool, school);
  GameTip::SystemMsg(Msg::WarStarted);
}

// EnemySchoolId is set on both sides of a war, so the second test is what tells an attacking
// player from a defending one.
bool CanRetreatFrom(int school) {
  return Schools::EnemySchoolId[school] == PlayerSchool && Base::IsSchoolAttacking(PlayerSchool);
}

void RetreatFrom(int school) {
  if (!CanRetreatFrom(school)) return GameTip::SystemMsg(Msg::NotAtWar);
  // A retreat is settled as a failed attack: some of the injured may die, and the loser's cooldown
  // applies.
  OffenseSchoolFaild(PlayerSchool);
  GameTip::SystemMsg(Msg::Withdrew);
}

bool CanOfferHelpTo(int school) {
  const int enemy = Schools::EnemySchoolId[school];
  // One comparison drops both a sect at peace, whose enemy is None, and one that fights the
  // player; it counts on None sorting below the sect indices.
  return enemy > PlayerSchool && Base::GetSchoolsRelaitionType(PlayerSchool, enemy) < Relation_Friend;
}

std::string HelpSchool(int school) {
  const Refusal refusal = WhyNotHelp(school);
  std::string report = refusal ? "" : HelpFriendSchool(PlayerSchool, school);
  // An empty report comes either from a refusal, which brings its own message, or from help that
  // struck nobody, which falls back to NoOneToHelp.
  if (report.empty()) GameTip::SystemMsg(refusal.value_or(Msg::NoOneToHelp));
  return report;
}

void FightAtWorldEvent(int sceneId, int school) {
  if (const Refusal refusal = WhyNotSkirmish(sceneId)) return GameTip::SystemMsg(*refusal);
  const std::vector<int> theirs = GetSchoolNpcsAt(sceneId, school);
  if (theirs.empty()) return;
  if (IsFighting(theirs)) return GameTip::SystemMsg(Msg::OpponentStillFighting);
  CreateBattle(GetSchoolNpcsAt(sceneId, PlayerSchool), theirs, true);
}

std::vector<int> GetWorldEventParty(int sceneId) {
  std::vector<int> party = GetSchoolNpcsAt(sceneId, PlayerSchool);
  std::erase_if(party,
                [](int PId) { return !IsStudying(PId) || Npc::OutsideState[PId] != TravelState::AtHome; });
  return party;
}

void JoinWorldEvent(int sceneId) {
  if (const Refusal refusal = WhyNotJoin(sceneId)) return GameTip::SystemMsg(*refusal);
  const std::vector<int> party = GetWorldEventParty(sceneId);
  if (IsBossEvent()) {
    CreateBattle(party, {Event::WorldEventParam01}, true);
    return;
  }
  for (const int PId : party) Npc::State[PId] = NpcState_Treasure;
  // WhyNotJoin asks only that somebody be at the site, not that they be free, so the party can be
  // empty here.
  GameTip::SystemMsg(party.empty() ? Msg::AlreadyHunting : Msg::HuntersSent);
}

}  // namespace GameLogic
