/*
 * Plays wars between sects from the decision to march up to the victory, the retreat or the
 * cooldown. Invade opens a war, CheckZhen moves the siege of the protective array, CheckSchools
 * turns a broken array into a melee and its battles, and RunBattles lets these fight. Since the
 * stages share the global war state, the tests call these steps by hand in that order. Afterwards
 * they look at pages, relations and the people involved.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "design/game_config.h"
#include "design/game_define.h"
#include "sim/battle.h"
#include "sim/buffs.h"
#include "sim/npc_progress.h"
#include "sim/npc_queries.h"
#include "sim/protective_array.h"
#include "sim/relations.h"
#include "sim/sect_power.h"
#include "sim/sect_war.h"
#include "sim/walking.h"
#include "state/game_data.h"
#include "support/rivals.h"
#include "support/world.h"

using namespace GameData;
using namespace GameLogic;

namespace {

class SectWarTest : public testing::Test {
 protected:
  SectWarTest() {
    FoundWorld();
    World::Time = {100, 2};
    // No war may begin during a tournament, so the fixture puts it in the past.
    Event::KnockoutState = TournamentState::Over;
    Player::Money = 1'000'000;
  }

  static int Master(int school) { return Schools::HeadId[school]; }

  // Rival 1 is at the gates of rival 2, whose array is broken; each has only its master.
  static void StartMelee(int attackersLife, int defendersLife) {
    MakeFighter(Master(1), attackersLife, 100);
    MakeFighter(Master(2), defendersLife, 100);
    // Has to come before the invasion, so that the war passes over the siege. The check at the end
    // then opens the battle if both sides have somebody who can fight.
    Schools::ZhenState[2] = ArrayState::Broken;
    Invade(1, 2);
    CheckSchools();
  }

  static void FightToTheEnd() {
    // The limit of 600 seconds turns a war that never ends into a failed expectation instead of an
    // endless loop. Fights advance first, and the check then reads their outcome.
    for (int second = 0; second < 600 && Base::IsSchoolAtWar(1); ++second) {
      RunBattles(1);
      CheckSchools();
    }
  }

  TipLog log;
};

TEST_F(SectWarTest, ARivalWithDormantRowsMarchesOnAWeakerSectWithAPage) {
  const auto army = RaiseRival(1, 20'000);
  RaiseRival(4, 6000);
  // Fewer than 100 members means that some of the rival's rows are unused. These must not count as
  // people who are still unfit.
  ASSERT_LT(army.size(), 100);

  // A single injured member is enough to keep the whole sect at home.
  BuffManager::AddBuff(army.back(), BuffType_Injury);
  CheckSchoolsThink();
  EXPECT_FALSE(Base::IsSchoolAtWar(1)) << "it waits until all its people are fit";

  BuffManager::RemoveNpcBuff(army.back(), BuffType_Injury);
  CheckSchoolsThink();
  EXPECT_TRUE(Base::IsSchoolAttacking(1));
  EXPECT_EQ(Base::GetSchoolBattleState(4), SchoolBattleState::Siege);
  EXPECT_EQ(GetSchoolNpcListByScene(Schools::SceneId[4])[1], army);
  EXPECT_EQ(MembersOf(1), army);
  // The march itself costs 550 power.
  EXPECT_EQ(Schools::Power[1], 20'000 - 550);
}

TEST_F(SectWarTest, ARivalWeighsOddsPagesAndFriendship) {
  struct Case {
    float odds;
    bool behindInPages;
    int relation;
    int policy;
    bool attacks;
  };
  // Set before the loop, because each row measures the attacker against the battle power that
  // follows from it.
  Schools::Power[4] = 10'000;
  for (const Case c : {Case{1.8f, false, 0, 0, true},
                       {1.7f, false, 0, 0, false},
                       {1.3f, true, 0, 0, true},
                       {1.2f, true, 0, 0, false},
                       {3, false, 300, 0, true},
                       {3, false, 300, 1, false},
                       {3, false, 600, 0, false}}) {
    World::GodBook_School[6] = c.behindInPages ? 4 : None;
    Schools::Relation[1][4] = c.relation;
    Schools::PolicyType[1] = c.policy;
    // Adds the price of the march, so that the odds in the row hold for what is left after paying
    // it.
    Schools::Power[1] = 550 + static_cast<int>(c.odds * static_cast<float>(Base::GetSchoolBattlePower(4, 1)));
    EXPECT_EQ(CanAttackTargetSchool(1, 4), c.attacks) << c.odds << " at relation " << c.relation;
  }
}

TEST_F(SectWarTest, AnAttackOnThePlayerEndsDutiesAndCostsAtMostTwoDeserters) {
  // All 40 are ready to desert at this allegiance, yet 43 disciples shrink only to 41.
  for (int i = 0; i < 40; ++i) Npc::Allegiance[AddDisciple()] = 59;
  const int agent = AddDisciple(), trader = AddDisciple(), traveller = AddDisciple();
  Player::Journalists = {agent};
  // A duty is recorded both in its own list and in the state of the disciple. The test sets both,
  // and the attack has to clear the list as well.
  Npc::State[agent] = NpcState_Journalist;
  Business::Businessman[0] = trader;
  Business::State = TradeState::Running;
  Npc::State[trader] = NpcState_Business;
  Npc::OutsideState[traveller] = TravelState::Out;
  MakeNpcMove(traveller, 8);

  Invade(1, 0);
  EXPECT_EQ(GetStudentNum(), 41);
  // The 41 disciples and the master, so everybody who was on duty or travelling is at home again.
  EXPECT_EQ(GetStudentCountInScene(HomeScene), 42);
  EXPECT_THAT(Player::Journalists, testing::IsEmpty());
  EXPECT_EQ(Business::Businessman[0], None);
  EXPECT_EQ(Business::State, TradeState::Suspended);
  EXPECT_EQ(Npc::OutsideState[traveller], TravelState::AtHome);

  // Ends a war for the attacker. The player is the defender here, so the call must do nothing.
  OffenseSchoolFaild(0);
  EXPECT_TRUE(Base::IsSchoolDefending(0)) << "a defender cannot call the war off";
}

TEST_F(SectWarTest, AnOverrunSectLosesItsPagesAndItsFriendsTakeSides) {
  StartMelee(100'000, 100);
  FightToTheEnd();
  EXPECT_EQ(World::GodBook_School[2], 1);
  // The victor holds its own page and the captured one. The count for the loser stays at 1,
  // because it goes by what was read and not by who owns the page.
  EXPECT_EQ(Base::GetAllGodBookCount(1), 2);
  EXPECT_EQ(Base::GetAllGodBookCount(2), 1) << "what was read is not forgotten";
  // Winning leaves about half the cooldown of a defeat, which is 479 in the next test.
  EXPECT_EQ(Schools::BattleCoolDown[1], 239);
  EXPECT_EQ(Npc::TargetSceneId[Master(1)], Schools::SceneId[1]);
  EXPECT_EQ(Schools::State[2], WarState::None);
  // Sect 3 was a friend of the victim, at 201. It turns against the attacker by 201 and moves 160
  // closer to the sect it sided with.
  EXPECT_EQ(Schools::Relation[3][1], -201);
  EXPECT_EQ(Schools::Relation[3][2], 201 + 160);
}

TEST_F(SectWarTest, ABeatenAttackerGoesHomeEmptyHanded) {
  StartMelee(100, 100'000);
  FightToTheEnd();
  EXPECT_TRUE(log.Has(Text(Msg::AttackRepelled, GetSchoolName(1), GetSchoolName(2))));
  // The page stays where it was, as a repelled attack wins nothing.
  EXPECT_EQ(World::GodBook_School[2], 2);
  EXPECT_EQ(Schools::BattleCoolDown[1], 479);
  EXPECT_EQ(Schools::Relation[1][2], -3 * 10 - 201);
}

TEST_F(SectWarTest, ADefenderWithNoLifeToRestoreIsOut) {
  // The check inside this call already finds nobody who can defend, so the war is decided without
  // a battle and the page changes hands.
  StartMelee(100, 0);
  EXPECT_FALSE(Base::IsSchoolAtWar(2));
  EXPECT_EQ(World::GodBook_School[2], 1);
}

TEST_F(SectWarTest, TheWarGoesOnWhenItsFirstAttackerDies) {
  const int first = MakeFighter(AddDisciple(), 1000, 10);
  // Both attackers are placed at the gates before the war begins, so that the first check can send
  // them into battle.
  TransferNpc(first, Schools::SceneId[2]);
  TransferNpc(MakeFighter(0, 1000, 1000), Schools::SceneId[2]);
  MakeFighter(Master(2), 100, 10);
  Schools::ZhenState[2] = ArrayState::Broken;
  SchoolBattle_Start(0, 2);
  CheckSchools();
  ASSERT_EQ(Schools::State[2], WarState::Battle);

  // He dies outside the battle's own course. The war must still recognise its battle, which the
  // master wins, and go back from battle to melee.
  NpcManager::NpcDie(first);
  RunBattles(4);
  EXPECT_EQ(Schools::State[2], WarState::Melee);
}

TEST_F(SectWarTest, AMeleeThatCannotStartIsTriedAgain) {
  MakeFighter(Master(1), 1, 100);
  MakeFighter(Master(2), 100, 100);
  // Leaves the attacker without anybody who can fight. The war then has to stay in the melee
  // stage, since a state of battle with no battle behind it would never end.
  Npc::CurLife[Master(1)] = 0;
  Schools::ZhenState[2] = ArrayState::Broken;
  Invade(1, 2);
  CheckSchools();
  EXPECT_EQ(Schools::State[2], WarState::Melee);
  EXPECT_FALSE(IsWarBattleRunning(2));

  // One point of life is enough for the next check to open the battle.
  Npc::CurLife[Master(1)] = 1;
  CheckSchools();
  EXPECT_EQ(Schools::State[2], WarState::Battle);
}

TEST_F(SectWarTest, ABattleElsewhereDoesNotDecideTheWar) {
  SchoolBattle_Start(0, 2);
  // Started directly and not by the war, though it is fought against the defender's master. Its
  // result must leave the war between the two sects alone.
  CreateBattle({MakeFighter(AddDisciple(), 100, 100)}, {MakeFighter(Master(2), 10, 10)}, true);
  RunBattles(4);
  EXPECT_TRUE(Base::IsSchoolAttacking(0));
}

TEST_F(SectWarTest, AFriendHelpsOnceAndNobodyHelpsAgainstItself) {
  RaiseRival(3, 50'000);
  StartMelee(100'000, 100'000);
  // Makes the attacker a friend of its own victim, which would otherwise qualify it as a helper.
  // The call must return an empty text.
  Schools::Relation[1][2] = Schools::Relation[2][1] = 300;
  RaiseRival(1, 100'000);
  EXPECT_EQ(HelpFriendSchool(1, 2), "");

  CheckSchools();
  // The second check meets the same friend and the same war, and must not send help again.
  CheckSchools();
  EXPECT_EQ(log.Count(Text(Msg::HelpSentInWar, GetSchoolName(3), GetSchoolName(2), 1)), 1);
  // The helpers beat the attacking master. Sect 3 gains 80 with the sect it helped and loses 50
  // with the attacker.
  EXPECT_EQ(Npc::State[Master(1)], NpcState_Injury);
  EXPECT_EQ(Schools::Relation[3][2], 201 + 80);
  EXPECT_EQ(Schools::Relation[3][1], -50);

  OffenseSchoolFaild(1);
  // The mark that help was given goes with the war, so the friend can help again in another one.
  EXPECT_EQ(Schools::Help[3][2], 0);
}

using ArrayTest = SectWarTest;

TEST_F(ArrayTest, RegeneratesInPeaceAndIsRepairedOnlyWithSomebodyAtHome) {
  Schools::ZhenState[2] = Schools::ZhenState[3] = ArrayState::Broken;
  // Sends away the only member of sect 3, so there is nobody to begin the repair. Sect 2 has its
  // master at home.
  TransferNpc(Master(3), 7);
  CheckZhen();
  // A broken array gains nothing in the first pass, which only begins the repair. The second pass
  // brings the first life, and the intact ones gain 32794 at once.
  EXPECT_THAT(Schools::ZhenLife, testing::ElementsAre(32794, 32794, 0, 0, 32794, 32794));
  CheckZhen();
  EXPECT_EQ(Schools::ZhenLife[2], 10865);
  EXPECT_EQ(Schools::ZhenState[3], ArrayState::Broken);
  // The player pays 100 for each of the two passes.
  EXPECT_EQ(Player::Money, 1'000'000 - 200);
}

TEST_F(ArrayTest, AnUpgradeWaitsForItsUpkeepAndSurvivesASiege) {
  Schools::ZhenState[0] = ArrayState::Upgrading;
  Schools::ZhenLife[0] = 1'000'000;
  Player::ZhenUpgrade_LeftTime = 1;
  Player::AdViewMark[AdMark_ArrayUpgrade] = 1;
  // A siege that is called off at once must not throw away the upgrade under way.
  Invade(1, 0);
  OffenseSchoolFaild(1);

  // One short of the upkeep of 100. The array still regenerates its 32794, but the upgrade does
  // not move on.
  Player::Money = 99;
  CheckZhen();
  EXPECT_EQ(Schools::ZhenLife[0], 1'000'000 - 49389 + 32794);
  EXPECT_EQ(Schools::ZhenLevel[0], 0);

  Player::Money = 100;
  CheckZhen();
  EXPECT_EQ(Schools::ZhenLevel[0], 1);
  // The new level begins with its full life, whatever the old array had left.
  EXPECT_EQ(Schools::ZhenLife[0], GameConfig::Zhen[1].Life);
  EXPECT_EQ(Player::AdViewMark[AdMark_ArrayUpgrade], 0);
}

TEST_F(ArrayTest, ASiegeBreaksTheShieldOrTheBesiegers) {
  // An attack of 600 takes the shield from 1000 to 400 in one pass, and the second pass breaks it.
  MakeFighter(Master(1), 1'000'000, 600);
  // This besieger has only 100 life and does not survive the array's answer. The war ends in the
  // same pass, and the array goes back to normal.
  MakeFighter(Master(4), 100, 600);
  Schools::ZhenLife[2] = Schools::ZhenLife[5] = 1000;
  Invade(1, 2);
  Invade(4, 5);
  CheckZhen();
  EXPECT_EQ(Schools::ZhenLife[2], 400);
  EXPECT_LE(Npc::CurLife[Master(1)], 1'000'000 - GameConfig::Zhen[0].Attack);
  EXPECT_FALSE(Base::IsSchoolAtWar(4));
  EXPECT_EQ(Schools::ZhenState[5], ArrayState::Normal);
  CheckZhen();
  EXPECT_EQ(Base::GetSchoolBattleState(2), SchoolBattleState::Melee);
}

TEST_F(ArrayTest, ARepairDuringAWarRenewsOnlyTheDefendersSiege) {
  StartMelee(1'000'000, 1'000'000);
  for (const int school : {1, 2}) {
    Schools::ZhenState[school] = ArrayState::Repairing;
    // One point short of full, so the next pass completes both repairs.
    Schools::ZhenLife[school] = GameConfig::Zhen[0].Life - 1;
  }
  CheckZhen();
  EXPECT_EQ(Schools::ZhenState[1], ArrayState::Normal);
  // The defender is still at war, so its repaired array is besieged again. The attacker's array
  // lies away from the fighting and simply becomes normal.
  EXPECT_EQ(Schools::ZhenState[2], ArrayState::UnderSiege);

  // The renewed shield falls in a single pass. The battle opened by StartMelee is still running,
  // so the war goes back to it.
  Schools::ZhenLife[2] = 1;
  CheckZhen();
  EXPECT_TRUE(Base::IsSchoolAttacking(1)) << "attackers in a melee are still there";
  EXPECT_EQ(Base::GetSchoolBattleState(2), SchoolBattleState::Fighting);
}

}  // namespace
