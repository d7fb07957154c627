/*
 * Follows wounds, injuries and laziness on one disciple as time passes. Steps calls CheckBuff by
 * itself, so buffs age while nothing else in the world moves; RunSeconds lets the walk go on as
 * well. The disciple's state has to agree with the buffs, except that a fight or a walk under way
 * comes first.
 */
#include "sim/buffs.h"

#include <gtest/gtest.h>

#include "sim/walking.h"
#include "state/game_data.h"
#include "support/world.h"

using namespace BuffManager;
using namespace GameData;

namespace {

class Buffs : public testing::Test {
 protected:
  void SetUp() override {
    FoundWorld();
    PId = AddDisciple();
  }

  static void Steps(int count) {
    while (count-- > 0) CheckBuff();
  }

  int PId = None;
};

TEST_F(Buffs, ThreeWoundsBecomeAnInjuryThatOnlyRestarts) {
  AddBuff(PId, BuffType_Hurt);
  Steps(29);
  AddBuff(PId, BuffType_Hurt);
  Steps(29);
  // The first wound is 58 steps old by now and still counts beside the second.
  EXPECT_EQ(GetBuffCount(PId, BuffType_Hurt), 2);
  AddBuff(PId, BuffType_Hurt);
  EXPECT_FALSE(IsNpcHaveBuff(PId, BuffType_Hurt));
  EXPECT_EQ(Npc::State[PId], NpcState_Injury);

  Steps(100);
  AddBuff(PId, BuffType_Injury);
  // A second injury does not pile up: 100 steps had passed, and the time is back at its full 300.
  EXPECT_EQ(GetBuffLeftTime(PId, BuffType_Injury), 300);
  EXPECT_EQ(GetBuffCount(PId, BuffType_Injury), 1);
  EXPECT_EQ(Buff::Count(), 1);
}

TEST_F(Buffs, OnlyAnInjuryLeftToHealCostsAllegiance) {
  AddBuff(PId, BuffType_Injury);
  // Removed before its time, the injury costs nothing; left to run its 300 steps, it takes 12 of
  // the 100.
  RemoveNpcBuff(PId, BuffType_Injury);
  EXPECT_EQ(Npc::Allegiance[PId], 100);

  AddBuff(PId, BuffType_Injury);
  Steps(299);
  EXPECT_EQ(Npc::State[PId], NpcState_Injury);
  Steps(1);
  EXPECT_EQ(Npc::State[PId], NpcState_Study);
  EXPECT_EQ(Npc::Allegiance[PId], 88);
}

TEST_F(Buffs, LazinessLastsOneStepOrAFight) {
  AddBuff(PId, BuffType_Delay);
  Npc::State[PId] = NpcState_Fight;
  // A fight holds the buff however many steps go by, and the first step after it ends the buff.
  Steps(5);
  EXPECT_TRUE(IsNpcHaveBuff(PId, BuffType_Delay));
  Npc::State[PId] = NpcState_Study;
  Steps(1);
  EXPECT_FALSE(IsNpcHaveBuff(PId, BuffType_Delay));
}

TEST_F(Buffs, NeitherTheStartNorTheEndOfAnInjuryStopsAWalk) {
  GameLogic::MakeNpcMove(PId, 8);
  AddBuff(PId, BuffType_Injury);
  RunSeconds(30);
  EXPECT_EQ(Npc::SceneId[PId], 8);
  EXPECT_EQ(Npc::State[PId], NpcState_Injury);

  GameLogic::MakeNpcMove(PId, HomeScene);
  // Enough steps to end the injury whatever time it had left, while the walk itself does not
  // advance.
  Steps(300);
  EXPECT_EQ(Npc::State[PId], NpcState_Move);
}

}  // namespace
