/*
 * Drives Feisheng, the ascension, through its refusals and through what it leaves behind. A test
 * founds a world, uses PrepareAscension to meet the conditions, bends one of them, and then reads
 * the disciples' rows directly. Row 0 stays the master's throughout: whoever succeeds is moved
 * into it, so the tests look there for the new master. The fixture's log must exist before the
 * call whose messages are checked.
 */
#include "sim/ascension.h"

#include <gmock/gmock.h>

#include "core/store.h"
#include "sim/founding.h"
#include "sim/npc_factory.h"
#include "sim/saving.h"
#include "sim/sect_power.h"
#include "state/device_keys.h"
#include "state/game_data.h"
#include "support/ascension.h"
#include "support/invariants.h"
#include "support/late_game.h"
#include "support/world.h"

namespace {

using namespace GameData;
using GameLogic::Feisheng;
using testing::Each;

constexpr int Master = 0;

class AscensionTest : public testing::Test {
 protected:
  AscensionTest() { FoundWorld(); }

  TipLog said;
};

TEST_F(AscensionTest, AsksForThePagesAndThenForIdleDisciplesOfTheHighestRealm) {
  GivePages(8);
  EXPECT_FALSE(Feisheng());
  EXPECT_THAT(said.lines, testing::ElementsAre(Text(Msg::NotEnoughPages)));

  // The company is one short of ready because this disciple is at worship. The disciple of realm
  // 11 does not fill the gap.
  const int busy = PrepareAscension(49).back();
  Npc::State[busy] = NpcState_Belief;
  Npc::Level[Master] = 12;
  AddDisciple(11);
  EXPECT_FALSE(Feisheng());
  EXPECT_TRUE(said.Has(Msg::NotEnoughAscenders));
  EXPECT_EQ(Player::AllDone, 0);

  // Nothing but this state changes between the refusal and the success, so it is idleness that
  // decides.
  Npc::State[busy] = NpcState_Study;
  EXPECT_TRUE(Feisheng());
  said.Clear();
  // A second ascension is refused silently.
  EXPECT_FALSE(Feisheng());
  EXPECT_TRUE(said.lines.empty());
}

TEST_F(AscensionTest, TakesEveryoneFitBurnsThePagesAndSeatsTheBestWhoStays) {
  const auto company = PrepareAscension(60);
  const int pick = Player::GodBookSpace_StudentId = AddDisciple(7);
  Npc::State[pick] = NpcState_CloseStudy;
  const int successor = AddDisciple(9);
  // Equal in realm to the successor and added later, so the tie must go to the earlier row.
  const int peer = AddDisciple(9);
  Npc::Name[successor] = "继任者";

  ASSERT_TRUE(Feisheng());
  for (const int PId : company) EXPECT_EQ(Npc::Death[PId], 1);
  EXPECT_THAT(World::GodBook_School, Each(None));
  EXPECT_THAT(Schools::GodBook, Each(Each(None)));
  EXPECT_EQ(Npc::Name[Master], "继任者");
  EXPECT_EQ(Npc::Level[Master], 9);
  EXPECT_EQ(Npc::SkillLevel[0][Master], 9);
  // The successor lives on in row 0, and the row left behind is closed as a dead one.
  EXPECT_EQ(Npc::Death[successor], 1);
  EXPECT_EQ(Npc::Death[peer], 0);
  EXPECT_EQ(Npc::State[pick], NpcState_Study);
  EXPECT_EQ(Player::Feisheng_Time, World::Year());
  EXPECT_TRUE(Store::IsYes(DeviceKeys::Ascended));

  // The ascension must have brought the power up to date itself: working it out again may change
  // nothing.
  const int power = Schools::Power[PlayerSchool];
  GameLogic::UpdatePower();
  EXPECT_EQ(power, Schools::Power[PlayerSchool]);
}

TEST_F(AscensionTest, WithNobodyAboveTheFourthRealmTheMasterIsNameless) {
  PrepareAscension();
  const int novice = AddDisciple(4);
  Skill::StudyLevel[HomeSkill] = None;
  // With the home skill unknown, the nameless master has to take the skill that the sect has
  // studied, number 2.
  Skill::StudyLevel[2] = 5;

  ASSERT_TRUE(Feisheng());
  EXPECT_EQ(Npc::Name[Master], "？？？");
  EXPECT_EQ(Npc::Level[Master], 4);
  EXPECT_EQ(Npc::Skill[0][Master], 2);
  EXPECT_EQ(Npc::Death[novice], 0);
}

TEST_F(AscensionTest, ARewardDiscipleCountsAndSucceedsButStays) {
  PrepareAscension(48);
  const int immortal = NpcManager::CreateNpc(NpcPrefabType_Reward, NpcManager::AnyLevel, PlayerSchool);
  Npc::Level[immortal] = 12;

  ASSERT_TRUE(Feisheng());
  EXPECT_EQ(Npc::School[immortal], PlayerSchool);
  // The reward disciple passes on the name but keeps a place in the sect, unlike the company that
  // left.
  EXPECT_EQ(Npc::Name[Master], Npc::Name[immortal]);
}

TEST_F(AscensionTest, ALateGameGoesOnAndLoadsAfterIt) {
  LateGame();
  PrepareAscension();
  for (int PId = 0; PId < Npc::Count(); ++PId) {
    // Puts holders of posts in the highest realm, so that the running game and the save are tested
    // after they are eligible to go.
    if (Npc::Position[PId] == Position::Elder) Npc::Level[PId] = 12;
  }
  said.Clear();

  ASSERT_TRUE(Feisheng());
  EXPECT_THAT(said.lines, testing::IsEmpty());
  RunSeconds(120);
  EXPECT_EQ(FindBrokenInvariant(), "");
  ASSERT_TRUE(SaveNow());
  RestartGame();
  EXPECT_EQ(Player::AllDone, 1);
  EXPECT_EQ(Base::GetAllGodBookCount(PlayerSchool), 0);
}

}  // namespace
