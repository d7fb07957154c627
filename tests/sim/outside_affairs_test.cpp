/*
 * Runs the school's outside affairs from their arrival through success, failure and waiting again
 * to their removal, together with the fate of the disciple and the monster they name. The fixture
 * writes row 0 of the affair table by hand; tests then advance it tick by tick or report the
 * result of a hunt directly. The affair's state, its timers, the disciple's state and the
 * monster's life have to stay in step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "design/game_define.h"
#include "sim/battle.h"
#include "sim/buffs.h"
#include "sim/npc_factory.h"
#include "sim/npc_progress.h"
#include "sim/outside_affairs.h"
#include "sim/saving.h"
#include "sim/walking.h"
#include "state/game_data.h"
#include "support/rivals.h"
#include "support/world.h"

using namespace GameData;
using namespace GameLogic;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::Lt;

namespace {

class OutsideAffairs : public testing::Test {
 protected:
  OutsideAffairs() {
    FoundWorld();
    disciple_ = AddDisciple(3);
  }

  // Row 0, as the disciple picker leaves it.
  void Take(AffairType type, float ticks) {
    // The appended row is row 0 only while the table is empty, so no other affair may exist before
    // this call.
    Belief::AppendRow();
    Belief::Type[0] = type;
    if (type == AffairType::MonsterHunt)
      Belief::MonsterId[0] = NpcManager::CreateNpc(NpcPrefabType_Monster, 1, None);
    Belief::State[0] = AffairState::Taken;
    Belief::LeftTime[0] = ticks;
    Belief::NpcId[0] = disciple_;
    Npc::State[disciple_] = NpcState_Belief;
  }

  // Calls the affair check alone, so nothing else in the world moves between ticks.
  static void Ticks(int count) {
    while (count-- > 0) CheckBelief();
  }

  int Failures() const { return log_.Count(Text(Msg::AffairFailed, Npc::Name[disciple_])); }

  int disciple_;
  TipLog log_;
};

TEST_F(OutsideAffairs, ComeOnlyToASectWithFourAtHomeAndSuitTheYear) {
  // Still one short of the four needed; the next disciple completes them.
  AddDisciple();
  Ticks(2000);
  EXPECT_EQ(Belief::Count(), 0);

  AddDisciple();
  World::Time[0] = 12;
  Ticks(10'000);
  // Affairs that have run out keep their rows, so this counts all that ever came: about 1.5
  // percent of the ticks.
  EXPECT_NEAR(Belief::Count(), 150, 40);
  EXPECT_THAT(Belief::Level, Each(1));
  // Affairs without a monster put None into the set.
  std::set<int> monsterLevels;
  for (const int monster : Belief::MonsterId)
    monsterLevels.insert(monster == None ? None : Npc::Level[monster]);
  EXPECT_THAT(monsterLevels, ElementsAre(None, 1, 2, 3));
}

TEST_F(OutsideAffairs, AnErrandSucceedsWhenItsTimeIsUp) {
  Take(AffairType::Errand, 120);
  Ticks(119);
  EXPECT_TRUE(log_.gains.empty());
  Ticks(1);
  // A spread of 15 percent either side of 25,000.
  EXPECT_THAT(log_.gains, ElementsAre(AllOf(Ge(21'250), Lt(28'750))));
  EXPECT_EQ(Belief::State[0], AffairState::Deleted);
  EXPECT_EQ(Npc::State[disciple_], NpcState_Study);
  EXPECT_EQ(Player::EventRecord.size(), 1u);
}

TEST_F(OutsideAffairs, AnAbandonedAffairWaitsAgainAndLeavesItsDiscipleAlone) {
  Take(AffairType::Errand, 120);
  // Walking off breaks the affair at the next tick, but the failure must not overwrite the state
  // of the walk.
  MakeNpcMove(disciple_, 5);
  Ticks(1);
  EXPECT_EQ(Failures(), 1);
  EXPECT_EQ(Npc::State[disciple_], NpcState_Move);

  // Having failed, the affair waits for 180 ticks, so it is still there after 179.
  Ticks(179);
  EXPECT_TRUE(HasWaitingAffair());
  Ticks(1);
  EXPECT_FALSE(HasWaitingAffair());
}

TEST_F(OutsideAffairs, AnErrandIsDoneByADiscipleCalledHomeOnItsLastTick) {
  Take(AffairType::Errand, 1);
  // On the last tick the finished time counts before the disciple's absence. With time left, the
  // same absence would be a failure.
  Npc::State[disciple_] = NpcState_Study;
  Ticks(1);
  EXPECT_EQ(log_.gains.size(), 1u);
  EXPECT_EQ(Failures(), 0);
  EXPECT_EQ(Belief::State[0], AffairState::Deleted);
}

TEST_F(OutsideAffairs, ADeadDiscipleEarnsNothingEvenOnTheLastTick) {
  Take(AffairType::Errand, 1);
  NpcManager::NpcDie(disciple_);
  Ticks(1);
  EXPECT_TRUE(log_.gains.empty());
  EXPECT_EQ(Belief::State[0], AffairState::Failed);
  // Settling an affair sends a living disciple back to study, but must leave the state of a dead
  // one as death set it.
  EXPECT_EQ(Npc::State[disciple_], NpcState_CloseStudy);
}

TEST_F(OutsideAffairs, AWonHuntHonesATechniqueThatCanStillGrow) {
  Take(AffairType::MonsterHunt, 60);
  // Skill 3 is already at the researched level 2 and skill 4 only at 1, so the progress must go to
  // slot 2, and none of it to the main skill.
  Skill::StudyLevel[3] = Skill::StudyLevel[4] = 2;
  Npc::Skill[1][disciple_] = 3;
  Npc::SkillLevel[1][disciple_] = 2;
  Npc::Skill[2][disciple_] = 4;
  Npc::SkillLevel[2][disciple_] = 1;
  MonsterBattleFinish(Belief::MonsterId[0], true);
  EXPECT_EQ(log_.gains.size(), 1u);
  EXPECT_EQ(Npc::SkillProgress[0][disciple_], 0);
  EXPECT_GT(Npc::SkillProgress[2][disciple_], 0);
  EXPECT_EQ(log_.Count(Skill::SkillName[4]), 1);
}

TEST_F(OutsideAffairs, ALostHuntDoesNotCureAnInjury) {
  Take(AffairType::MonsterHunt, 60);
  BuffManager::AddBuff(disciple_, BuffType_Injury);
  MonsterBattleFinish(Belief::MonsterId[0], false);
  EXPECT_EQ(Belief::State[0], AffairState::Failed);
  // A failure returns a healthy disciple to study; doing so here would end the injury early.
  EXPECT_EQ(Npc::State[disciple_], NpcState_Injury);
}

TEST_F(OutsideAffairs, AHuntThatTimedOutIsNotSettledAgainByItsBattle) {
  Take(AffairType::MonsterHunt, 60);
  Npc::State[disciple_] = NpcState_Fight;
  // The time runs out in mid-fight: the affair fails, yet the disciple stays in the battle.
  Ticks(60);
  EXPECT_EQ(Npc::State[disciple_], NpcState_Fight);
  MonsterBattleFinish(Belief::MonsterId[0], false);
  EXPECT_EQ(Belief::State[0], AffairState::Failed);

  // The affair has already been settled as failed, so a late win earns nothing and adds no second
  // failure. It does keep the affair from being offered again.
  MonsterBattleFinish(Belief::MonsterId[0], true);
  EXPECT_EQ(Failures(), 1);
  EXPECT_TRUE(log_.gains.empty());
  EXPECT_FALSE(HasWaitingAffair()) << "its monster is slain";
}

TEST_F(OutsideAffairs, AMonsterLeavesTheWorldWithTheLastAffairThatNamesIt) {
  Take(AffairType::MonsterHunt, 1);
  const int monster = Belief::MonsterId[0];
  Ticks(1);
  EXPECT_EQ(Failures(), 1);
  EXPECT_EQ(Npc::Death[monster], 0) << "the hunt waits again for it";
  // The monster must live through the whole wait of 180 ticks, since another disciple could still
  // take the hunt. It goes together with the affair, and its row becomes free.
  Ticks(179);
  EXPECT_EQ(Npc::Death[monster], 0);
  Ticks(1);
  EXPECT_EQ(Belief::State[0], AffairState::Deleted);
  EXPECT_EQ(Npc::Death[monster], 1);
  EXPECT_FALSE(IsNpcRowInUse(monster));
}

TEST_F(OutsideAffairs, AMonsterStillFightingOutlivesItsAffairUntilTheBattleIsOver) {
  Take(AffairType::MonsterHunt, 1);
  const int monster = MakeFighter(Belief::MonsterId[0], 1000, 100);
  MakeFighter(disciple_, 10, 10);
  ASSERT_TRUE(CreateBattle({disciple_}, {monster}, true));
  Ticks(1);
  // Shortens the wait to one tick, so that the affair is deleted while the battle is still going
  // on.
  Belief::ValidTime[0] = 1;
  Ticks(1);
  EXPECT_EQ(Belief::State[0], AffairState::Deleted);
  EXPECT_EQ(Npc::Death[monster], 0);
  // The monster wins, but with its affair gone nothing names it any more, so the end of the battle
  // removes it.
  RunBattles(4);
  EXPECT_EQ(Npc::Death[monster], 1) << "a lost battle heals no monster that nothing names";
}

TEST_F(OutsideAffairs, MonstersOfAffairsLongGoneLeaveTheWorldWhenASaveIsLoaded) {
  // No affair names this monster, so loading must remove it and spare the one that the saved hunt
  // names.
  const int stray = NpcManager::CreateNpc(NpcPrefabType_Monster, 1, None);
  Take(AffairType::MonsterHunt, 60);
  ASSERT_TRUE(SaveNow());
  RestartGame();
  EXPECT_EQ(Npc::Death[stray], 1);
  EXPECT_EQ(Npc::Death[Belief::MonsterId[0]], 0);
}

TEST_F(OutsideAffairs, AreCountedDownAgainAfterAnEarlierSaveIsLoaded) {
  Take(AffairType::Errand, 1);
  ASSERT_TRUE(SaveNow());
  // The affair pays and is deleted here, after the save was made with one tick left. Loading
  // brings that tick back, so it must pay again; the log is not part of the save and holds both
  // gains.
  Ticks(2);
  RestartGame();
  Ticks(1);
  EXPECT_EQ(log_.gains.size(), 2u);
}

}  // namespace
