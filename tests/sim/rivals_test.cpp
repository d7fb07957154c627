/*
 * Covers how the six sects stand to each other and how the rivals grow from year to year.
 * Relations are set or changed first, and the tests read off type, price of war, gifts and
 * announcements. The growth tests set a year and a power, let the rival turn its power into
 * disciples, and check that the sum comes out exactly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "design/game_config.h"
#include "design/game_define.h"
#include "sim/npc_queries.h"
#include "sim/relations.h"
#include "sim/rival_growth.h"
#include "sim/sect_power.h"
#include "sim/walking.h"
#include "state/game_data.h"
#include "support/rivals.h"
#include "support/world.h"

using namespace GameData;
using namespace GameLogic;

namespace {

class RivalsTest : public testing::Test {
 protected:
  // The log is a member and so exists before this body runs. The exact lists of tips below
  // therefore count on the founding being silent.
  RivalsTest() { FoundWorld(); }

  static void SetRelation(int a, int b, int value) {
    // A relation is stored once for each direction, and both entries have to agree.
    Schools::Relation[a][b] = Schools::Relation[b][a] = value;
  }

  TipLog log;
};

TEST_F(RivalsTest, ARelationSetsItsTypeItsReadoutAndThePriceOfWar) {
  struct Case {
    int value;
    Relation type;
    const char* progress;
    int cost;
  };
  // The rows sit on the edges of the bands: 200 is still peace and 201 is friendship. The readout
  // shows the limit of the current band, and only bad relations make a war cheaper.
  for (const Case c : {Case{-200, Relation_Archenemy, "-200/-200", 500'000},
                       {-1, Relation_Bad, "-1/0", 1'000'000},
                       {200, Relation_Peace, "200/200", 2'000'000},
                       {201, Relation_Friend, "201/600", 2'000'000},
                       {600, Relation_BestFriend, "600/600", 2'000'000}}) {
    SetRelation(0, 1, c.value);
    EXPECT_EQ(Base::GetSchoolsRelaitionType(0, 1), c.type);
    EXPECT_EQ(Base::GetSchoolsRelaitionProgress(0, 1), c.progress);
    EXPECT_EQ(Base::GetSchoolsAttackCost(0, 1), c.cost);
  }
}

TEST_F(RivalsTest, OnlyTheCrossingOfAMarkIsAnnouncedAndAlliesSharePages) {
  // From 0 the sum runs 200, 201, 590 and then 610, which is cut to 600, where the last 7 changes
  // nothing. Each of the two marks passed is told once.
  for (const int change : {200, 1, 389, 20, 7}) Camp::RelationChange(0, 1, change);
  EXPECT_EQ(Schools::Relation[1][0], 600);
  // An alliance lets each side read the other's page, so both count two while each still owns one.
  EXPECT_EQ(Base::GetAllGodBookCount(0), 2);
  EXPECT_EQ(Base::GetAllGodBookCount(1), 2);
  // From 600 this leads to -200, then -201, then -701, which is cut to -400. The enmity is
  // announced a single time.
  for (const int change : {-800, -1, -500}) Camp::RelationChange(0, 1, change);
  // Two rivals become allies here, and the exact list below shows that the player hears nothing of
  // it.
  Camp::RelationChange(4, 5, 600);
  EXPECT_EQ(Schools::Relation[1][0], -400);

  const auto about = [](Msg msg) { return Text(msg, GetSchoolName(0), GetSchoolName(1)); };
  EXPECT_THAT(log.tips, testing::ElementsAre(about(Msg::SectsGrewClose),
                                             about(Msg::SectsAllied) + Text(Msg::PagesShared),
                                             about(Msg::SectsBecameArchenemies)));
}

TEST_F(RivalsTest, RelationsDriftWithPoliciesAndOnlyFriendsSendGifts) {
  // In this year the drift has not yet begun, so the call must leave the relations as they are.
  World::Time[0] = 84;
  OtherSchoolRelationChange();
  EXPECT_EQ(Schools::Relation[1][4], 0);

  World::Time[0] = 235;
  EXPECT_EQ(Base::GetSchoolFriendParam(1), -36);
  OtherSchoolRelationChange();
  EXPECT_THAT(Schools::Relation[0], testing::ElementsAre(0, -7, 0, 0, -7, 0));
  EXPECT_EQ(Schools::Relation[1][4], -14);
  EXPECT_EQ(Schools::Relation[2][5], 14);

  // Neither of these two sects drifts with the player, as the zeros above show. Whatever sect 2
  // gains therefore comes from gifts, and sect 3, one point short of friendship, must stay at
  // exactly 200.
  SetRelation(0, 2, 201);
  SetRelation(0, 3, 200);
  for (int drift = 0; drift < 100; ++drift) OtherSchoolRelationChange();
  EXPECT_TRUE(log.Has(Text(Msg::GiftReceived, GetSchoolName(2))));
  EXPECT_GT(Schools::Relation[0][2], 201);
  EXPECT_EQ(Schools::Relation[0][3], 200);
}

TEST_F(RivalsTest, PowerRanksTheSectsAndCountsFriendsWhoAreNotTheEnemys) {
  Schools::Power = {500, 500, 100, 1000, 100, 2000};
  // The weakest comes first. In a tie the higher id goes first, so 4 stands before 2 and 1 before
  // 0.
  EXPECT_THAT(Base::GetSchoolPowerRank(), testing::ElementsAre(4, 2, 1, 0, 3, 5));

  SetRelation(2, 5, 200);
  // Sect 5 is now as close to the enemy as to sect 2, so its 2000 do not count. Sect 3 has been a
  // friend since the founding and adds a quarter of its 1000.
  SetRelation(1, 5, 200);
  EXPECT_EQ(Base::GetSchoolBattlePower(2, 1), 100 + 1000 / 4 + GameConfig::Zhen[0].Power);
}

TEST_F(RivalsTest, GrowthFollowsItsTableAndThePagesUpToACap) {
  World::Time[0] = 120;
  Schools::Power = {0, 10'000, 10'000, 500'000, 0, 0};
  // Gives sect 2 every page, which makes its growth 18% larger than that of sect 1. The margins
  // cover the random part.
  for (auto& page : Schools::GodBook) page[2] = 1;
  SchoolPowerIncrease();
  EXPECT_NEAR(Schools::Power[1], 10'000 + 821, 17);
  EXPECT_NEAR(Schools::Power[2], 10'000 + 821 * 1.18, 21);
  // Power above the cap is brought down to it, not merely kept from growing.
  EXPECT_EQ(Schools::Power[3], 452'783);
  EXPECT_THAT(Schools::ZhenLevel, testing::ElementsAre(0, 1, 1, 1, 1, 1));
  EXPECT_EQ(SchoolPowerRank.back(), 3);
}

TEST_F(RivalsTest, PowerIsSpentOnDisciplesWhoThenStandAtTheSeat) {
  World::Time[0] = 100;
  const auto members = RaiseRival(1, 10'000);
  int spent = 0;
  for (const int PId : members) spent += GameConfig::Level[Npc::Level[PId]].Power;
  // Nothing may be lost or left over: the power of the members' levels adds up to exactly what the
  // rival had.
  EXPECT_EQ(spent, 10'000);
  EXPECT_EQ(Npc::Level[members[1]], Npc::Level[members[0]] - 1);
  EXPECT_EQ(GetSchoolNpcListByScene(Schools::SceneId[1])[1], members);
}

TEST_F(RivalsTest, ASectAtTheTopReplacesItsDeadAndArmsEverybody) {
  World::Time[0] = 1000;
  // Empties the row after the master's, as a death does. The full count of 101 below shows that
  // the row was filled again.
  Npc::School[Schools::HeadId[1] + 1] = None;
  const auto members = RaiseRival(1, 452'783);
  ASSERT_EQ(members.size(), 101);
  for (const int PId : members) {
    EXPECT_EQ(Npc::Level[PId], 12);
    EXPECT_NE(Npc::Fabao[0][PId], None);
  }
}

}  // namespace
