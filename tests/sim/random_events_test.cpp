/*
 * Tests the chance events that give disciples experience, and the news list. The events are first
 * called directly, to pin down who may gain and how much, and then drawn through CheckRandomEvent
 * often enough to measure their odds. The news test checks the rows that the senders leave behind.
 */
#include "sim/random_events.h"

#include <gmock/gmock.h>

#include <array>

#include "sim/news.h"
#include "state/game_data.h"
#include "support/world.h"

using namespace GameData;
using namespace RandomEvent;
using namespace testing;

namespace {

TEST(RandomEvents, OnlyASeniorAboveTheFourthRealmHelps) {
  FoundWorld();
  TipLog log;
  // The arguments are levels. A helper must be above 4, so neither of these can help, and the
  // master is not asked.
  const int junior = AddDisciple(3), senior = AddDisciple(4);
  HelpStudyHappen();
  EXPECT_THAT(log.tips, IsEmpty()) << "the master takes no part";

  Npc::Level[senior] = 5;
  HelpStudyHappen();
  EXPECT_EQ(Npc::Exp[junior], 9676);
  // The tip must name the helper and quote the same amount that the junior received.
  EXPECT_THAT(log.tips, ElementsAre(AllOf(StartsWith(Npc::Name[senior]), EndsWith("9676(10.0%)。"))));
}

TEST(RandomEvents, PoliciesDeepenABreakthrough) {
  FoundWorld();
  const int tooYoung = AddDisciple(2), student = AddDisciple(3);
  // A disciple busy with this task can still have a breakthrough, while one at level 2 gains
  // nothing in any of the five rounds.
  Npc::State[student] = NpcState_Belief;
  Management::StudyFinishState[6] = 1;
  for (int round = 0; round < 5; ++round) SelpStudyHappen();
  EXPECT_EQ(Npc::Exp[student], 5 * 12096);
  EXPECT_EQ(Npc::Exp[tooYoung], 0);
}

TEST(RandomEvents, TellOfNoGainToThoseAtTheResearchLevel) {
  FoundWorld();
  TipLog log;
  // Here research stands no higher than where these two already are, so they have no room to gain.
  // An event without gain must not be told either.
  const int junior = AddDisciple(4), senior = AddDisciple(5);
  for (int round = 0; round < 5; ++round) {
    HelpStudyHappen();
    SelpStudyHappen();
  }
  EXPECT_THAT(log.tips, IsEmpty());
  EXPECT_EQ(Npc::Exp[junior] + Npc::Exp[senior], 0);
}

TEST(RandomEvents, HappenAtTheirOdds) {
  FoundWorld();
  // Raises the research level well above both disciples, so that each event drawn can have its
  // effect.
  Skill::StudyLevel[HomeSkill] = 12;
  const std::array people{AddDisciple(4), AddDisciple(5)};
  for (const int policy : {5, 7, 9}) Management::StudyFinishState[policy] = 1;
  TipLog log;
  for (int tick = 0; tick < 100'000; ++tick) {
    CheckRandomEvent();
    // Nobody outgrows the event that was drawn for them.
    for (const int PId : people) Npc::SkillProgress[0][PId] = Npc::Exp[PId] = 0;
  }
  // Over 100,000 ticks these centres mean about 0.55% a tick for help, 0.2% for a breakthrough and
  // 0.139% for the gains. The margins allow for chance.
  EXPECT_NEAR(log.Count("帮助"), 550, 80);
  EXPECT_NEAR(log.Count("刻苦修炼"), 200, 50);
  EXPECT_NEAR(log.gains.size(), 139, 40);
  EXPECT_THAT(std::set(log.gains.begin(), log.gains.end()), ElementsAre(6, 7, 8));
}

TEST(News, RowsAreStampedAndTableNewsIsTold) {
  FoundWorld();
  TipLog log;
  GameNews::SendNews(0);
  GameNews::SendNews(3);
  GameNews::SendNewsById(0);
  GameNews::DealWithNews(1);
  ASSERT_EQ(log.tips.size(), 1u);
  // Info, State and CreateTime are parallel, one entry for each row. The four calls leave three
  // rows, of which one alone reached the player as a tip.
  EXPECT_THAT(News::Info, ElementsAre("欢迎", "", log.tips[0]));
  EXPECT_THAT(News::State, ElementsAre(0, 1, 1));
  EXPECT_THAT(News::CreateTime, Each(StartsWith("2030-01-01")));
}

}  // namespace
