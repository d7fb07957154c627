/*
 * Tests the actions offered at a scene: attacking, retreating, helping a sect at war, and fighting
 * or hunting at a world event. Most tests raise every obstacle at once and hand ExpectInOrder a
 * list of refusals, each with the step that removes its cause. One list thus checks the wording,
 * the order of the checks, and that nothing else stands in the way at the end.
 */
#include "sim/scene_actions.h"

#include <gtest/gtest.h>

#include <functional>

#include "sim/relations.h"
#include "sim/sect_power.h"
#include "sim/walking.h"
#include "sim/world_events.h"
#include "state/game_data.h"
#include "support/rivals.h"
#include "support/world.h"

using namespace GameData;
using namespace GameLogic;

namespace {

constexpr int Target = 1;
constexpr int Site = 6;

// All obstacles stand at first. Each is named in its turn, and then cleared away.
struct Obstacle {
  GameTip::Words named;
  std::function<void()> clear;
};

// The log is new in each round, so one attempt has to produce exactly one line. The state carries
// over from round to round, so rows cannot be reordered freely. A last row with an empty step
// holds the message of success.
void ExpectInOrder(const std::function<void()>& attempt, const std::vector<Obstacle>& obstacles) {
  for (const Obstacle& obstacle : obstacles) {
    const TipLog said;
    attempt();
    EXPECT_EQ(said.lines, std::vector{obstacle.named.text});
    obstacle.clear();
  }
}

int DiscipleAt(int sceneId) {
  const int PId = AddDisciple();
  // Puts the disciple there at once, without a walk.
  TransferNpc(PId, sceneId);
  return PId;
}

TEST(SceneActions, AnAttackIsRefusedInOrderAndPaidToTheLastStone) {
  FoundWorld();
  const int master = Schools::HeadId[PlayerSchool];
  const int vanguard = DiscipleAt(Schools::SceneId[Target]);
  // Two separate obstacles: with the vanguard injured nobody fit stands at the target, and the
  // master's injury is named only after that.
  Npc::State[vanguard] = Npc::State[master] = NpcState_Injury;
  // Both sides are at war with a third sect. The player's own war is named early and the target's
  // much later, so they are cleared in different rows.
  Schools::EnemySchoolId[PlayerSchool] = Schools::EnemySchoolId[Target] = 2;
  // One point below this an attack is allowed, and the second row takes off just that point.
  Schools::Relation[PlayerSchool][Target] = 200;
  Event::KnockoutState = TournamentState::Running;
  Event::WorldEventType = WorldEventKind::TreasureHunt;
  // One short of the two million that a war costs at this relation. The fifth row adds the missing
  // stone, and the war must then leave exactly 0.
  Player::Money = 1'999'999;
  Schools::BattleCoolDown[PlayerSchool] = 7;
  // The target's own page lies with sect 2, so there is nothing to win until the eighth row
  // returns it.
  World::GodBook_School[Target] = 2;

  ExpectInOrder([] { AttackSchool(Target); },
                {{Msg::AlreadyAtWar, [] { Schools::EnemySchoolId[PlayerSchool] = None; }},
                 {Msg::CannotAttackFriend, [] { --Schools::Relation[PlayerSchool][Target]; }},
                 {Msg::NoWarDuringTournament, [] { Event::KnockoutState = TournamentState::Over; }},
                 {Msg::NoSneakAttack, [] { Event::WorldEventType = WorldEventKind::None; }},
                 {Msg::NotEnoughMoney, [] { ++Player::Money; }},
                 {Text(Msg::WarCooldown, 7), [] { Schools::BattleCoolDown[PlayerSchool] = 0; }},
                 {Msg::BadTimeForWar, [] { Schools::EnemySchoolId[Target] = None; }},
                 {Msg::TargetHasNoPages, [] { World::GodBook_School[Target] = Target; }},
                 {Msg::SendDisciplesFirst, [&] { Npc::State[vanguard] = NpcState_Study; }},
                 {Msg::MasterInjured, [&] { Npc::State[master] = NpcState_Study; }},
                 {Msg::WarStarted, [] {}}});
  EXPECT_EQ(Player::Money, 0);
  // The master was never sent there, so it is the start of the war that brings him to the target.
  EXPECT_EQ(Npc::SceneId[master], Schools::SceneId[Target]);
  EXPECT_TRUE(Base::IsSchoolAttacking(PlayerSchool));
}

TEST(SceneActions, ADefenderCannotCallOffAnInvasion) {
  FoundWorld();
  // The rival is the attacker here. Retreating is for the side that marched out, so the player is
  // told that there is no war of that kind, and the invasion goes on.
  Invade(Target, PlayerSchool);
  EXPECT_FALSE(CanRetreatFrom(Target));
  ExpectInOrder([] { RetreatFrom(Target); }, {{Msg::NotAtWar, [] {}}});
  EXPECT_TRUE(Base::IsSchoolAttacking(Target));
}

TEST(SceneActions, HelpIsRefusedInOrder) {
  FoundWorld();
  Npc::State[Schools::HeadId[PlayerSchool]] = NpcState_Injury;
  Schools::ZhenLevel[Target] = 0;
  Schools::State[PlayerSchool] = WarState::Melee;
  Schools::Help[PlayerSchool][Target] = 1;
  Schools::ZhenState[PlayerSchool] = ArrayState::Repairing;
  // Help is accepted only after the array has fallen, which shows in two places: the array's own
  // state and the stage of the war. Both are set, as in a real war.
  const auto breakArray = [] {
    Schools::ZhenState[Target] = ArrayState::Broken;
    Schools::State[Target] = WarState::Melee;
  };

  ExpectInOrder(
      [] { EXPECT_EQ(HelpSchool(Target), ""); },
      {{Msg::NotAtWar, [] { Invade(2, Target); }},
       {Msg::HelpAfterArrayFalls, breakArray},
       {Msg::FightOwnWarFirst, [] { Schools::State[PlayerSchool] = WarState::None; }},
       {Msg::AlreadyHelped, [] { Schools::Help[PlayerSchool][Target] = 0; }},
       {Msg::RepairArrayBeforeHelping, [] { Schools::ZhenState[PlayerSchool] = ArrayState::Upgrading; }},
       {Msg::NoOneToHelp, [] {}}});

  EXPECT_TRUE(CanOfferHelpTo(Target));
  // Sect 2 is the attacker, so friendship with it withdraws the offer even though the target still
  // needs help.
  Camp::RelationChange(PlayerSchool, 2, 400);
  EXPECT_FALSE(CanOfferHelpTo(Target)) << "not against a friend";
}

TEST(SceneActions, RivalsAreFoughtOnlyWhileTheSectsGather) {
  FoundWorld();
  const int theirs = Schools::HeadId[Target];
  TransferNpc(theirs, Site);
  Npc::State[theirs] = NpcState_Fight;
  int ours = None;
  const auto start = [] {
    CreateWorldEvent(WorldEventKind::Boss, 0, Site);
    // At 549 the boss or the treasure is out. From 550 upwards the sects are still gathering, and
    // only then may they fight each other, as the fourth row shows.
    Event::WorldEventLeftTime = 549;
  };

  ExpectInOrder([] { FightAtWorldEvent(Site, Target); },
                {{Msg::NotStartedYet, start},
                 {Msg::KillBossFirst, [] { Event::WorldEventType = WorldEventKind::TreasureHunt; }},
                 {Msg::HuntTreasureFirst, [] { Event::WorldEventLeftTime = 550; }},
                 {Msg::AttackNeedsDisciples, [&] { Npc::State[ours = DiscipleAt(Site)] = NpcState_Fight; }},
                 {Msg::OurSideStillFighting, [&] { Npc::State[ours] = NpcState_Study; }},
                 {Msg::OpponentStillFighting, [&] { Npc::State[theirs] = NpcState_Study; }},
                 {Msg::BattleStarted, [] {}}});
}

TEST(SceneActions, TheHuntTakesOnlyIdleDisciplesWhoAreNotPassingThrough) {
  FoundWorld();
  int hunter = None;
  int wanderer = None;
  const auto arrive = [&] {
    // Two disciples arrive together. The hunter is busy fighting, while the wanderer is only
    // passing through and must not be counted at any point.
    Npc::State[hunter = DiscipleAt(Site)] = NpcState_Fight;
    Npc::OutsideState[wanderer = DiscipleAt(Site)] = TravelState::Out;
    // With this at 0 nothing is left to hunt. It is named only after the fighting disciple, and a
    // later row sets it to 1.
    Event::WorldEventParam02 = 0;
  };

  ExpectInOrder([] { JoinWorldEvent(Site); },
                {{Msg::NotStartedYet, [] { CreateWorldEvent(WorldEventKind::Boss, 0, Site); }},
                 {Msg::BossNotAppeared, [] { Event::WorldEventType = WorldEventKind::TreasureHunt; }},
                 {Msg::TreasureNotAppeared, [] { Event::WorldEventLeftTime = 549; }},
                 {Msg::EventNeedsDisciples, arrive},
                 {Msg::EventStillFighting, [&] { Npc::State[hunter] = NpcState_Study; }},
                 {Msg::EventOver, [] { Event::WorldEventParam02 = 1; }},
                 {Msg::HuntersSent, [] {}},
                 {Msg::AlreadyHunting, [] {}}});
  EXPECT_EQ(Npc::State[hunter], NpcState_Treasure);
  EXPECT_EQ(Npc::State[wanderer], NpcState_Study);
}

}  // namespace
