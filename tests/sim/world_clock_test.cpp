/*
 * Runs the world clock by frames and by seconds and checks what depends on it: ticks and years,
 * ages, buffs and dated events. The clock starts at year 1, tick 1, and a year has 60 ticks. One
 * test leaves the world unfounded for centuries, and another measures cooldowns in real time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/clock.h"
#include "sim/buffs.h"
#include "sim/founding.h"
#include "sim/world_clock.h"
#include "state/game_data.h"
#include "support/world.h"

using namespace GameData;
using namespace GameLogic;
using testing::Each;
using testing::ElementsAre;

namespace {

TEST(WorldClock, ALongFrameIsOneTickAndAPauseKeepsThePartialSecond) {
  FoundWorld();
  Update(2.5f);
  // The long frame gave one tick and its surplus was dropped, or this would have made another. The
  // 0.75 is kept through the pause, and the last 0.25 completes the second.
  Update(0.75f);
  EXPECT_EQ(World::Tick(), 2);

  WorldTimePause();
  RunSeconds(60);
  WorldTimeContinue();
  EXPECT_EQ(World::Tick(), 2);
  Update(0.25f);
  EXPECT_EQ(World::Tick(), 3);
}

TEST(WorldClock, TheYearTurnsAfterTickSixtyAndAgesTheDisciples) {
  FoundWorld();
  const int disciple = AddDisciple();
  const int age = Npc::Age[disciple];
  std::vector<std::string> events;
  const Listener listener;
  Signals::AnalyticsEvent.Connect(listener, [&](auto name, auto key, auto value) {
    events.push_back(fmt::format("{} {} {}", name, key, value));
  });

  // From tick 1, 59 seconds lead to tick 60, still in year 1. One more turns the year.
  RunSeconds(59);
  EXPECT_THAT(World::Time, ElementsAre(1, 60));
  EXPECT_EQ(Npc::Age[disciple], age);
  RunSeconds(1);
  EXPECT_THAT(World::Time, ElementsAre(2, 1));
  EXPECT_EQ(Npc::Age[disciple], age + 1);
  EXPECT_THAT(events, ElementsAre("Time Year 2"));
}

TEST(WorldClock, BuffsCountDownOnlyWhileItRuns) {
  FoundWorld();
  const int disciple = AddDisciple();
  BuffManager::AddBuff(disciple, BuffType_MedicineCoolDown);
  RunSeconds(10);
  WorldTimePause();
  RunSeconds(10);
  // Ten of 60 ticks are used up; the ten seconds during the pause take nothing.
  EXPECT_EQ(BuffManager::GetBuffLeftTime(disciple, BuffType_MedicineCoolDown), 50);
}

TEST(WorldClock, NothingBefallsAWorldThatIsNotFounded) {
  StartNewGame();
  const TipLog log;
  RunSeconds(500 * 60);
  EXPECT_EQ(World::Year(), 501);
  EXPECT_EQ(Npc::Count(), 0);
  EXPECT_THAT(Schools::Power, Each(0));
  EXPECT_EQ(World::GodBook_School[6], None);
  EXPECT_TRUE(log.tips.empty());

  // Founding the school this late must still give a sound world.
  FoundSchoolAt(HomeScene);
  RunSeconds(20 * 60);
  EXPECT_EQ(FindDamage(), std::nullopt);
}

TEST(WorldClock, RealTimeCooldownsCountInEitherDirection) {
  StartNewGame();
  EXPECT_FALSE(IsTimeReady("", 180));
  // 179 seconds before 12:00:00 is too soon and 180 is enough. A time 200 seconds ahead counts by
  // its distance too, and text that is no time counts as ready.
  EXPECT_FALSE(IsTimeReady("2030-01-01 11:57:01", 180));
  EXPECT_TRUE(IsTimeReady("2030-01-01 11:57:00", 180));
  EXPECT_TRUE(IsTimeReady("2030-01-01 12:03:20", 180));
  EXPECT_TRUE(IsTimeReady("garbled", 180));
}

TEST(Calendar, EventsComeOnTheirDates) {
  FoundWorld();
  // Stops on an exact date and can't go back, so the dates below have to rise or it would never
  // end.
  const auto runTo = [](int year, int tick) {
    while (World::Time != std::array{year, tick}) RunSeconds(1);
  };
  const int rivalPower = Schools::Power[1];
  runTo(4, 60);
  EXPECT_EQ(Schools::Power[1], rivalPower);
  runTo(5, 1);
  EXPECT_GT(Schools::Power[1], rivalPower);

  runTo(8, 30);
  EXPECT_EQ(Event::SchoolDreamland_State, DreamlandState::Closed) << "without its policy";
  // Adopted after the opening in year 8 was missed, so the dreamland stays closed until tick 30 of
  // year 16.
  Management::StudyFinishState[2] = 1;

  runTo(15, 9);
  EXPECT_NE(Event::KnockoutState, TournamentState::Running);
  runTo(15, 10);
  EXPECT_EQ(Event::KnockoutState, TournamentState::Running);

  runTo(16, 29);
  EXPECT_EQ(Event::SchoolDreamland_State, DreamlandState::Closed);
  runTo(16, 30);
  EXPECT_EQ(Event::SchoolDreamland_State, DreamlandState::Ready);
}

}  // namespace
