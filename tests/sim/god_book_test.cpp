/*
 * Checks the pages of the god book: the retreat that a disciple spends with them and the way sects
 * find new ones. CheckGodBookSpace is the tick of the retreat and its cooldown, and
 * CheckOtherGodBook decides whether a page turns up and for whom. World::GodBook_School holds the
 * owner of each page, or None, and the tests set it by hand to choose the next finder.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "design/game_config.h"
#include "design/game_define.h"
#include "sim/buffs.h"
#include "sim/god_book.h"
#include "sim/npc_progress.h"
#include "sim/sect_power.h"
#include "state/game_data.h"
#include "support/rivals.h"
#include "support/world.h"

using namespace GameData;
using namespace GameLogic;

namespace {

class GodBookTest : public testing::Test {
 protected:
  GodBookTest() { FoundWorld(); }

  // Puts the retreat one tick before its end and runs that tick, so a test sees the outcome
  // without waiting.
  static void EndRetreatOf(int PId) {
    Player::GodBookSpace_State = PageSpaceState::Open;
    Player::GodBookSpace_StudentId = PId;
    Player::GodBookSpace_LeftTime = 1;
    CheckGodBookSpace();
  }

  // Every rival owns a page and the player none, so the next find is the player's.
  static void LeaveThePlayerPoorest() { World::GodBook_School[0] = 1; }

  TipLog log;
};

TEST_F(GodBookTest, ARetreatRaisesRealmAfterRealmUpToTheResearchLevel) {
  // Research is the ceiling: the disciple climbs from 1 through 2 to 3 and stops there, whatever
  // the page could still give.
  Skill::StudyLevel[HomeSkill] = 3;
  const int disciple = AddDisciple(1);
  Npc::State[disciple] = NpcState_CloseStudy;
  const auto money = Player::Money;
  EndRetreatOf(disciple);
  EXPECT_EQ(Npc::Level[disciple], 3);
  EXPECT_EQ(Npc::State[disciple], NpcState_Study);
  EXPECT_NEAR(Player::Money - money, 100'000, 20'000);
  // Of the page's 251311 only what took the main skill up to the research level is gained, and told.
  const int gained = GameConfig::Level[1].Condition + GameConfig::Level[2].Condition + 2;
  EXPECT_EQ(log.Count("修为增长了" + std::to_string(gained) + "("), 1);
  EXPECT_EQ(Player::GodBookSpace_StudentId, None);

  // The cooldown takes 600 ticks: 599 leave the space cooling down and the next one makes it
  // ready.
  for (int tick = 1; tick < 600; ++tick) CheckGodBookSpace();
  EXPECT_EQ(Player::GodBookSpace_State, PageSpaceState::CoolingDown);
  CheckGodBookSpace();
  EXPECT_EQ(Player::GodBookSpace_State, PageSpaceState::Ready);
}

TEST_F(GodBookTest, ARetreatEndsSafelyForTheDeadTheUntaughtAndTheCalledAway) {
  // With nobody inside, the end must pass without a message and without using None as an index.
  EndRetreatOf(None);
  EXPECT_THAT(log.tips, testing::IsEmpty());

  const int untaught = AddDisciple(0);
  // The injury must outlast the end of the retreat, which would otherwise set the state to study.
  BuffManager::AddBuff(untaught, BuffType_Injury);
  EndRetreatOf(untaught);
  EXPECT_EQ(Npc::State[untaught], NpcState_Injury);
  EXPECT_EQ(Npc::Exp[untaught], 0);
}

TEST_F(GodBookTest, APageComesEarlyOnlyWhenSomeSectHasHoardedOthers) {
  struct Case {
    int year;
    bool hoarded;
    bool found;
  };
  AddDisciple();
  // The years stand on both sides of the two limits. If a sect holds another's page, as sect 1
  // holds page 0 here, a find is possible from year 61, otherwise from 121.
  for (const Case c : {Case{60, true, false}, {61, true, true}, {120, false, false}, {121, false, true}}) {
    World::GodBook_School = {c.hoarded ? 1 : None, 1, 2, 3, 4, 5, None, None, None};
    World::Time[0] = c.year;
    CheckOtherGodBook();
    EXPECT_EQ(World::GodBook_School[6], c.found ? 0 : None) << c.year;
  }
}

TEST_F(GodBookTest, APageWaitsForPeaceAndForTheLastStoryToBeRead) {
  LeaveThePlayerPoorest();
  World::Time[0] = 500;
  const int finder = AddDisciple();
  Listener listener;
  std::vector<std::string> stories;
  Signals::GodBookPageFound.Connect(listener, [&](const std::string& story) {
    stories.push_back(story);
    // The listener stands in for the window that shows the story. While this flag is set the
    // second check below finds nothing.
    GodBookEventShown = true;
  });

  // A sect at war finds no page, although the year is late enough.
  Schools::EnemySchoolId[0] = 1;
  CheckOtherGodBook();
  EXPECT_THAT(stories, testing::IsEmpty());
  Schools::EnemySchoolId[0] = None;
  CheckOtherGodBook();
  CheckOtherGodBook();
  EXPECT_THAT(stories, testing::ElementsAre(Text(Msg::PageFoundUnderCliff, Npc::Name[finder])));

  GodBookEventShown = false;
  CheckOtherGodBook();
  EXPECT_EQ(World::GodBook_School[7], 0) << "among the poorest, the player is preferred";
  EXPECT_EQ(Base::GetAllGodBookCount(0), 3);
}

TEST_F(GodBookTest, TheLastPageRaisesATaughtDiscipleBelowItsRealm) {
  LeaveThePlayerPoorest();
  // With pages 6 and 7 taken, the next find is page 8, the last.
  World::GodBook_School[6] = World::GodBook_School[7] = 1;
  World::Time[0] = 500;
  const int finder = AddDisciple(2);
  // Of the three added, this one is already at realm 11 and the next has no main skill, which
  // leaves the finder to be raised.
  AddDisciple(11);
  const int untaught = AddDisciple(0);
  const int power = Schools::Power[0];

  CheckOtherGodBook();
  EXPECT_EQ(Npc::Level[finder], 11);
  EXPECT_EQ(Npc::SkillLevel[0][finder], 11);
  EXPECT_EQ(Npc::Level[untaught], 0);
  // The sect's power must follow the rise at once, by the difference between the two levels.
  EXPECT_EQ(Schools::Power[0], power + GameConfig::Level[11].Power - GameConfig::Level[2].Power);
}

}  // namespace
