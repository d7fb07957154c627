/*
 * Plays out world events in a newly founded world. A test sets the year, powers or timers, creates
 * an event at one fixed scene or lets the game start it, places people there and ticks
 * CheckWorldEvent by hand. Event, Scene, Schools and Npc are global, so results are read from the
 * same tables that the rules write to.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "design/game_config.h"
#include "design/game_define.h"
#include "sim/battle.h"
#include "sim/buffs.h"
#include "sim/items.h"
#include "sim/npc_queries.h"
#include "sim/walking.h"
#include "sim/world_events.h"
#include "state/game_data.h"
#include "support/rivals.h"
#include "support/world.h"

using namespace GameData;
using namespace GameLogic;

namespace {

constexpr int Site = 6;

class WorldEventTest : public testing::Test {
 protected:
  WorldEventTest() { FoundWorld(); }

  // Hands the id back so that it can wrap the call that makes the person.
  static int AtSite(int PId) {
    TransferNpc(PId, Site);
    return PId;
  }

  // Members are built before the constructor body runs, so the log already exists while the world
  // is founded.
  TipLog log;
};

TEST_F(WorldEventTest, ABossGrowsFromTheLastTemplateToItsOwnOverItsPeriod) {
  // The scan does not stop at a match: the last boss row of a level wins, and a level without one
  // gives 0.
  const auto lifeOf = [](int level) {
    int life = 0;
    for (const auto& prefab : GameConfig::NpcPrefab) {
      if (prefab.Type == NpcPrefabType_Boss && prefab.Level == level) life = prefab.Attribute[0];
    }
    return life;
  };
  struct Case {
    int year;
    int level;
    int life;
  };
  // A period is 60 years. Year 30 is halfway through level 0, which has no template before it,
  // hence half its life; year 90 lies halfway from level 0 to level 1. Level 19 is expected at
  // full life in 1141, one year after 19 * 60.
  for (const Case c : {Case{30, 0, lifeOf(0) / 2},
                       {60, 0, lifeOf(0)},
                       {90, 1, (lifeOf(0) + lifeOf(1)) / 2},
                       {1141, 19, lifeOf(19)}}) {
    World::Time[0] = c.year;
    CreateWorldEvent(WorldEventKind::Boss, c.level, Site);
    EXPECT_NEAR(Npc::MaxLife[Event::WorldEventParam01], c.life, 1) << c.year;
    EXPECT_EQ(Event::WorldEventParam02, Npc::MaxLife[Event::WorldEventParam01]);
  }
}

TEST_F(WorldEventTest, RivalsAtPeaceSendAThirdOfTheirPowerButNotTheirMaster) {
  World::Time[0] = 100;
  const auto members = RaiseRival(1, 20'000);
  const auto besieged = RaiseRival(2, 20'000);
  Invade(3, 2);
  WorldEventStart();
  EXPECT_EQ(GameConfig::Scene[Event::WorldEventSceneId].Type, SceneType::Wild);

  int sent = 0;
  for (const int PId : members) {
    if (Npc::TargetSceneId[PId] == Event::WorldEventSceneId) sent += GameConfig::Level[Npc::Level[PId]].Power;
  }
  // 6000 is 30% of the 20'000 raised. The party may pass that mark by less than the power of one
  // member, measured here by members[1].
  EXPECT_GE(sent, 6000);
  EXPECT_LT(sent, 6000 + GameConfig::Level[Npc::Level[members[1]]].Power);
  EXPECT_EQ(Npc::State[members[0]], NpcState_Study);
  EXPECT_EQ(Npc::State[besieged[1]], NpcState_Study);
}

TEST_F(WorldEventTest, OnlyAWhollyFitPartyFightsAndOnlyAfterTheGathering) {
  World::Time[0] = 60;
  CreateWorldEvent(WorldEventKind::Boss, 0, Site);
  const int rival = AtSite(MakeFighter(Schools::HeadId[1], 100, 10));
  const int fit = AtSite(AddDisciple());
  // One hurt disciple at the site keeps the whole party out, so the fit one beside it goes on
  // studying after the gathering ends.
  BuffManager::AddBuff(AtSite(AddDisciple()), BuffType_Hurt);
  for (int tick = 0; tick < 50; ++tick) CheckWorldEvent();
  EXPECT_EQ(Npc::State[rival], NpcState_Study);
  CheckWorldEvent();
  EXPECT_EQ(Npc::State[rival], NpcState_Fight);
  EXPECT_EQ(Npc::State[fit], NpcState_Study);
}

TEST_F(WorldEventTest, OnlyAKilledBossPaysAndItPaysEvenThoseWhoLeft) {
  for (const bool killed : {false, true}) {
    Schools::Power[1] = Schools::Power[2] = 0;
    World::Time[0] = 60;
    CreateWorldEvent(WorldEventKind::Boss, 0, Site);
    const int boss = Event::WorldEventParam01;
    const int ours = AtSite(AddDisciple());
    AtSite(Schools::HeadId[1]);
    // Sect 2 has nobody placed at the site but is owed its share. Power grows by a tenth of the
    // gain times the drop's power: 200 gives 20 * roll, 50 gives 5 * roll.
    Schools::WorldEvent_Gain = {100, 200, 50, 0, 0, 0};
    if (killed) Event::WorldEventParam02 = 0;
    // The unkilled boss leaves because its last tick runs out, the killed one with time still on
    // the clock.
    Event::WorldEventLeftTime = killed ? 100 : 1;

    CheckWorldEvent();
    const int roll = killed ? GameConfig::Drop[0].Power : 0;
    EXPECT_EQ(Schools::Power[1], 20 * roll);
    EXPECT_EQ(Schools::Power[2], 5 * roll);
    EXPECT_EQ(log.Has(Text(Msg::BossDefeated, Npc::Name[boss])), killed);
    EXPECT_EQ(Npc::Death[boss], 1);
    EXPECT_EQ(Npc::TargetSceneId[ours], HomeScene);
    EXPECT_THAT(Schools::WorldEvent_Gain, testing::Each(0));
    EXPECT_THAT(Scene::WorldEvent, testing::Each(0));
  }
}

TEST_F(WorldEventTest, RivalsHuntUnbiddenUntilTheTreasuresAreGone) {
  CreateWorldEvent(WorldEventKind::TreasureHunt, 3, Site);
  const int idle = AtSite(AddDisciple(12));
  const int hunter = AtSite(Schools::HeadId[1]);
  Schools::Power[1] = 0;
  while (IsWorldEventRunning()) CheckWorldEvent();
  // Between 100 and 400 are left on the clock, so the hunt ended for want of treasures and not of
  // time.
  EXPECT_NEAR(Event::WorldEventLeftTime, 250, 150);
  EXPECT_EQ(Schools::Power[1], 30 * GameConfig::Drop[3].Power);
  EXPECT_FALSE(log.Has(Msg::TreasureHuntEnded));
  EXPECT_EQ(Npc::TargetSceneId[hunter], Schools::SceneId[1]);
  EXPECT_EQ(Npc::TargetSceneId[idle], HomeScene);
}

}  // namespace
