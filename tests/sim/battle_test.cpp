/*
 * Plays battles from their creation to the spoils, on fighters whose life and attack are set by
 * hand. CreateBattle gathers two sides, RunBattles moves time on, and the outcome is read from the
 * disciples' rows, the message log and the signals. The first exchange comes within two steps, and
 * a battle decided by it is over after four. A world boss is different: its life is shared through
 * Event::WorldEventParam02, so several battles wear down the same number. The sea ladder tests add
 * monsters made for one battle.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "design/game_config.h"
#include "design/game_define.h"
#include "sim/battle.h"
#include "sim/buffs.h"
#include "sim/items.h"
#include "sim/npc_factory.h"
#include "sim/npc_progress.h"
#include "sim/npc_queries.h"
#include "sim/sea_ladder.h"
#include "sim/walking.h"
#include "sim/world_events.h"
#include "state/game_data.h"
#include "support/rivals.h"
#include "support/world.h"

using namespace GameData;
using namespace GameLogic;

namespace {

class BattleTest : public testing::Test {
 protected:
  BattleTest() { FoundWorld(); }

  static int Ours(int life, int attack) { return MakeFighter(AddDisciple(), life, attack); }
  // Uses the same row at every call, the head of sect 1, so a second call in one test resets that
  // fighter and does not add another.
  static int Theirs(int life, int attack) { return MakeFighter(Schools::HeadId[1], life, attack); }
  static int Boss(int life, int attack) {
    CreateWorldEvent(WorldEventKind::Boss, 0, 6);
    // The shared life has to match the life given to the boss's own row, because battles with the
    // boss draw on this number.
    Event::WorldEventParam02 = life;
    return MakeFighter(Event::WorldEventParam01, life, attack);
  }

  TipLog log;
};

TEST_F(BattleTest, BothSidesSufferAQuarterOfTheDefendersAttack) {
  const HitDamage even = GetHitDamage({.Defence = 30, .Attack = 10}, {.Defence = 8, .Attack = 40});
  // Half of attack less defence, plus a quarter of the defenders' attack: (40 - 30) / 2 + 40 / 4 =
  // 15. The other way it is (10 - 8) / 2 + 10 = 11.
  EXPECT_EQ(even.ToAttackers, 15);
  EXPECT_EQ(even.ToDefenders, 11);
  // An attack far below the defence still does 1, on top of the quarter of 40.
  EXPECT_EQ(GetHitDamage({.Attack = 1}, {.Defence = 99, .Attack = 40}).ToDefenders, 11);
}

TEST_F(BattleTest, AFighterAtItsLastBreathAddsNothingAndTakesNothingAway) {
  const int spent = Ours(100, 70);
  // One point of life marks a fighter as spent: its life still enters the sums, giving 101 of 200,
  // but its attack of 70 does not.
  Npc::CurLife[spent] = 1;
  const BattleAttribute sum = GetBattleAttributeByPIds({MakeFighter(AddDisciple(), 100, 30, 5), spent});
  EXPECT_EQ(sum.CurLife, 101);
  EXPECT_EQ(sum.MaxLife, 200);
  EXPECT_EQ(sum.Attack, 30);
  EXPECT_EQ(sum.Defence, 10);
}

TEST_F(BattleTest, IsWatchedFromItsStartThroughEachExchangeToItsEnd) {
  const int ours = Ours(1000, 80);
  const int theirs = Theirs(100, 40);
  Listener listener;
  std::vector<float> theirBar;
  int finishes = 0;
  const auto note = [&](const Battle& battle) { theirBar.push_back(battle.DefendersLifeShare()); };
  Signals::BattleStarted.Connect(listener, note);
  Signals::BattleExchanged.Connect(listener, note);
  Signals::BattleFinished.Connect(listener, [&](const Battle&) { ++finishes; });

  ASSERT_TRUE(CreateBattle({ours}, {theirs}, true));
  RunBattles(5);
  // Each exchange costs them 80 / 2 + 40 / 4 = 50 of their 100.
  EXPECT_THAT(theirBar, testing::ElementsAre(1, 0.5f, 0));
  EXPECT_EQ(Npc::State[ours], NpcState_Fight);
  // The battle counts on its own totals; the losses reach the fighters' rows when it ends.
  EXPECT_EQ(Npc::CurLife[theirs], 100);

  RunBattles(1);
  EXPECT_EQ(finishes, 1);
  EXPECT_TRUE(log.Has(Msg::BattleWon));
  EXPECT_EQ(Npc::State[ours], NpcState_Study);
  // Two exchanges cost 40 / 2 + 40 / 4 = 30 each, which leaves 940. The range allows for a small
  // further loss at the end.
  EXPECT_THAT(Npc::CurLife[ours], testing::AllOf(testing::Le(940), testing::Gt(928)));
  EXPECT_EQ(Npc::CurLife[theirs], 0);
  EXPECT_TRUE(BuffManager::IsNpcHaveBuff(theirs, BuffType_Hurt));
  EXPECT_EQ(Schools::Relation[0][1], -10);
  EXPECT_FALSE(IsNpcRowInUse(ours));
}

TEST_F(BattleTest, AttackersWinWhenBothFallUnlessTheyGaveUp) {
  for (const bool stopped : {false, true}) {
    log.Clear();
    CreateBattle({Ours(10, 100)}, {Theirs(10, 100)}, true);
    // The battle just created is the last in the list, whatever the earlier pass left there.
    if (stopped) StopBattle(static_cast<int>(Player::BattleIndex.size()) - 1);
    RunBattles(4);
    EXPECT_TRUE(log.Has(stopped ? Msg::BattleLost : Msg::BattleWon)) << stopped;
  }
}

TEST_F(BattleTest, OnlyThoseStillFightingAreRestored) {
  const int injured = Ours(1000, 50), walker = Ours(1000, 50), dead = Ours(1000, 50), fit = Ours(1000, 50);
  CreateBattle({dead, injured, walker, fit}, {Theirs(10, 4)}, true);
  BuffManager::AddBuff(injured, BuffType_Injury);
  MakeNpcMove(walker, 7);
  NpcManager::NpcDie(dead);
  // The battle still refers to this row, so it must not be given to anyone else before the end.
  EXPECT_TRUE(IsNpcRowInUse(dead));

  RunBattles(4);
  EXPECT_EQ(Npc::State[injured], NpcState_Injury);
  EXPECT_EQ(Npc::State[walker], NpcState_Move);
  // The end of the battle must not put the dead, the injured or the walking back to study.
  EXPECT_EQ(Npc::State[dead], NpcState_CloseStudy);
  EXPECT_EQ(Npc::State[fit], NpcState_Study);
  EXPECT_TRUE(log.Has(Msg::BattleWon)) << "the side is still the player's though its leader is dead";
}

TEST_F(BattleTest, ARefusalNamesTheEmptySideButNotForRivalsBattles) {
  const int spent = Ours(0, 10);
  EXPECT_FALSE(CreateBattle({spent}, {Theirs(10, 10)}, false));
  EXPECT_THAT(log.lines, testing::IsEmpty());
  // The last argument marks the battle as the player's, and only then is a refusal put into words:
  // our side is unfit, or theirs has fled or died.
  EXPECT_FALSE(CreateBattle({spent}, {Theirs(10, 10)}, true));
  EXPECT_FALSE(CreateBattle({Ours(10, 10)}, {Theirs(0, 10)}, true));
  EXPECT_THAT(log.lines, testing::ElementsAre("我方无力参战", "对方逃跑或死亡"));
}

TEST_F(BattleTest, AMonsterDiesWhenBeatenAndHealsWhenNot) {
  const int monster = MakeFighter(NpcManager::CreateNpc(NpcPrefabType_Monster, 1, None), 1000, 100);
  Belief::AppendRow();
  Belief::MonsterId[0] = monster;
  CreateBattle({Ours(10, 10)}, {monster}, true);
  RunBattles(4);
  // The monster lost 10 / 2 + 100 / 4 = 30 and gets it back.
  EXPECT_EQ(Npc::CurLife[monster], 1000);
  CreateBattle({Ours(1000, 5000)}, {monster}, true);
  RunBattles(4);
  EXPECT_EQ(Npc::Death[monster], 1);
}

TEST_F(BattleTest, SectsShareTheBossesLifeAndAllItsBattlesEndWithIt) {
  const int boss = Boss(1000, 0);
  const int slow = Theirs(1000, 20);
  // Started first, so it strikes first for 20 / 2 = 10. Our blow is worth 2500, but we are
  // credited with just the 990 that remained.
  CreateBattle({slow}, {boss}, false);
  CreateBattle({Ours(1000, 5000)}, {boss}, true);
  RunBattles(2);
  EXPECT_EQ(Npc::Death[boss], 1);
  EXPECT_THAT(Schools::WorldEvent_Gain, testing::ElementsAre(990, 10, 0, 0, 0, 0));

  // The event closes while the rival's battle is still open; that battle must nevertheless end and
  // release its fighters.
  Event::WorldEventType = WorldEventKind::None;
  RunBattles(4);
  EXPECT_FALSE(IsNpcRowInUse(slow));
  EXPECT_EQ(Npc::State[boss], NpcState_CloseStudy);
}

TEST_F(BattleTest, TheBattleInWhichTheBossDiesIsWonByWhoeverKilledIt) {
  for (const bool oursFirst : {false, true}) {
    log.Clear();
    const int boss = Boss(1000, 0);
    const int ours = Ours(1000, 400), theirs = Theirs(1000, 1800);
    // The first to be started strikes first: the rival's 900 leave 100 of the boss for our 200, or our 200
    // leave 800 for the rival's 900.
    if (oursFirst) CreateBattle({ours}, {boss}, true);
    CreateBattle({theirs}, {boss}, false);
    if (!oursFirst) CreateBattle({ours}, {boss}, true);
    RunBattles(6);
    EXPECT_EQ(Npc::Death[boss], 1);
    EXPECT_EQ(log.Has(Msg::BattleWon), !oursFirst) << oursFirst;
    EXPECT_EQ(log.Has(Msg::BattleLost), oursFirst) << oursFirst;
    // Clears the event and the gains, so that the second pass starts with a fresh boss and no
    // earlier credit.
    Event::WorldEventType = WorldEventKind::None;
    Schools::WorldEvent_Gain.assign(Schools::WorldEvent_Gain.size(), 0);
  }
}

TEST_F(BattleTest, TheBossCanDieOfItsUncreditedLossAtABattlesEnd) {
  const int boss = Boss(1000, 0);
  // The fighter with one point of life adds no attack, so the exchange takes 1200 / 2 = 600 and
  // leaves 400.
  CreateBattle({Ours(1, 0), Ours(1000, 1200)}, {boss}, true);
  StopBattle(0);
  RunBattles(2);
  EXPECT_EQ(Event::WorldEventParam02, 400);
  RunBattles(2);
  EXPECT_EQ(Event::WorldEventParam02, 0);
  EXPECT_EQ(Npc::Death[boss], 1);
  // The last 400 went at the end of the battle and are credited to nobody.
  EXPECT_EQ(Schools::WorldEvent_Gain[0], 600);
}

TEST_F(BattleTest, OurFallenSideWinsWhenItsLossAtTheEndKillsTheBoss) {
  const int boss = Boss(1000, 400);
  // The boss loses 1200 / 2 + 400 / 4 = 700 and has 300 left, while our 200 cannot bear 400 / 2 +
  // 400 / 4 = 300. The loss at the end then takes the rest of the boss.
  CreateBattle({Ours(200, 1200)}, {boss}, true);
  RunBattles(2);
  ASSERT_EQ(Npc::Death[boss], 0) << "our side fell first";
  RunBattles(4);
  EXPECT_EQ(Npc::Death[boss], 1);
  EXPECT_TRUE(log.Has(Msg::BattleWon));
  EXPECT_FALSE(log.Has(Msg::BattleLost));
}

TEST_F(BattleTest, ASideIsShownByItsMasterOrElseItsFirstOfTheHighestRealm) {
  const int low = AddDisciple(2), high = AddDisciple(9), alsoHigh = AddDisciple(9);
  EXPECT_EQ(GetBestNpcInList({low, high, alsoHigh}), high);
  // Row 0 is the master, who comes before any realm and any place in the list.
  EXPECT_EQ(GetBestNpcInList({low, high, 0}), 0);
}

class SeaLadderTest : public BattleTest {
 protected:
  SeaLadderTest() {
    Signals::RewardPaid.Connect(listener, [this](const RewardList&) { ++drops; });
  }

  static int AtWhirlpool(int PId) {
    TransferNpc(PId, GameDefine::KunSceneId);
    return PId;
  }
  // Strong enough to win at the first exchange, so these battles are over within four steps.
  static int Champion() { return AtWhirlpool(Ours(100'000'000, 100'000'000)); }

  static int LivingMonsters() {
    int count = 0;
    // Monsters of the ladder belong to no sect, hence the search among the members of None.
    for (const int PId : MembersOf(None)) count += GetNpcPrefabType(PId) == NpcPrefabType_KunBoss;
    return count;
  }

  Listener listener;
  int drops = 0;
};

TEST_F(SeaLadderTest, IsClimbedInOrder) {
  // The five attacks meet, in turn, a locked step, an empty whirlpool, a start, a battle under way
  // and a step already beaten.
  AttackKun(1);
  AttackKun(0);
  Champion();
  AttackKun(0);
  AttackKun(0);
  RunBattles(4);
  AttackKun(0);
  EXPECT_THAT(log.lines, testing::ElementsAre(Text(Msg::BeatPreviousKunFirst), Text(Msg::KunNeedsDisciples),
                                              Text(Msg::BattleStarted), Text(Msg::KunStillFighting),
                                              Text(Msg::BattleWon), Text(Msg::KunAlreadyBeaten)));
  EXPECT_FALSE(IsKunLocked(1));
  EXPECT_EQ(drops, 1);
  EXPECT_EQ(LivingMonsters(), 0);
}

TEST_F(SeaLadderTest, TwoWinsOverOneStepPayOnce) {
  for (int battle = 0; battle < 2; ++battle) {
    // Creates both battles directly, because AttackKun would refuse the second while the first is
    // going on.
    CreateBattle({Champion()}, {NpcManager::CreateNpc_(GameDefine::KunList[0], None)}, true);
  }
  RunBattles(4);
  EXPECT_EQ(log.Count(Text(Msg::BattleWon)), 2);
  EXPECT_EQ(drops, 1);
}

TEST_F(SeaLadderTest, NoMonsterOutlivesALostRefusedOrForgottenBattle) {
  const int weakling = AtWhirlpool(Ours(10, 1));
  AttackKun(0);
  RunBattles(4);
  EXPECT_EQ(LivingMonsters(), 0);

  // The lost battle left the weakling without life, so the next attack finds somebody present but
  // nobody fit.
  ASSERT_EQ(Npc::CurLife[weakling], 0);
  AttackKun(0);
  EXPECT_TRUE(log.Has(Notice::NobodyFitToFight));
  EXPECT_EQ(LivingMonsters(), 0);

  Champion();
  AttackKun(0);
  EXPECT_EQ(LivingMonsters(), 1);
  // Forgets the battle before it is decided: its monster must go, and the step must not count as
  // beaten.
  ResetBattles();
  RunBattles(4);
  EXPECT_EQ(LivingMonsters(), 0);
  EXPECT_FALSE(IsKunBeaten(0));
}

}  // namespace
