#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "core/random.h"
#include "sim/game_start.h"
#include "sim/npc_queries.h"
#include "sim/saving.h"
#include "sim/sect_power.h"
#include "sim/tournament.h"
#include "state/game_data.h"
#include "support/invariants.h"
#include "support/late_game.h"
#include "support/stand_in_player.h"
#include "support/world.h"

using namespace GameData;

namespace {

constexpr int LongestWar = 20 * World::TicksPerYear;

// As when the player quits and comes back.
void SaveAndLoad() {
  ASSERT_TRUE(SaveNow());
  LeaveGame();
  RestartGame();
}

// What has happened in a world, noted tick by tick.
struct Chronicle {
  void Note() {
    for (int school = 0; school < Schools::Count(); ++school) {
      // Counts ticks of unbroken war and falls to 0 on the first tick of peace, so two wars with a
      // pause between them are measured apart.
      warLength[school] = Base::IsSchoolAtWar(school) ? warLength[school] + 1 : 0;
      longestWar = std::max(longestWar, warLength[school]);
      if (Base::IsSchoolAttacking(school)) ++ticksOf[school == PlayerSchool ? "our war" : "a rival's war"];
      if (Schools::State[school] == WarState::Battle) ++ticksOf["melee"];
    }
    if (Event::WorldEventType == WorldEventKind::Boss) ++ticksOf["boss"];
    if (Event::WorldEventType == WorldEventKind::TreasureHunt) ++ticksOf["treasure hunt"];
    if (GameLogic::IsKnockoutRunning() && !Event::KnockoutNpcList_Final.empty())
      ++ticksOf["tournament final"];
  }

  std::map<std::string, int> ticksOf;
  // Indexed by school, so Schools::Count() may not exceed six.
  std::array<int, 6> warLength{};
  int longestWar = 0;
};

void PlayUntil(int year, Chronicle& chronicle) {
  while (World::Year() < year) {
    StandInPlayer::Act();
    RunSeconds(1);
    chronicle.Note();
    // Wars are short and hold the most state, so they are interrupted far more often.
    const bool war = std::ranges::max(chronicle.warLength) > 0;
    // Only a draw of 0 reloads, which is about one tick in 200 during a war and one in 2000 in
    // peace.
    const bool reload = Random::Range(0, war ? 200 : 2000) == 0;
    if (reload) {
      ASSERT_NO_FATAL_FAILURE(SaveAndLoad()) << FindBrokenInvariant();
    }
    // FindBrokenInvariant runs after a load and on the first tick of a year; the other ticks use
    // FindBrokenRule.
    ASSERT_EQ(reload || World::Tick() == 1 ? FindBrokenInvariant() : FindBrokenRule(), "")
        << "in year " << World::Year() << ", tick " << World::Tick() << (reload ? ", after a load" : "");
    ASSERT_LE(chronicle.longestWar, LongestWar) << "in year " << World::Year();
  }
}

class Soak : public testing::TestWithParam<int> {};

TEST_P(Soak, AWorldStaysSoundForTwelveHundredYears) {
  FoundWorld(GetParam());
  Chronicle chronicle;
  ASSERT_NO_FATAL_FAILURE(PlayUntil(1201, chronicle));

  for (const auto* event :
       {"our war", "a rival's war", "melee", "boss", "treasure hunt", "tournament final"}) {
    // An event that was never noted reads as 0 here and fails, so a world in which nothing
    // happened can't pass as sound.
    EXPECT_GT(chronicle.ticksOf[event], 0) << event;
  }
  EXPECT_EQ(std::ranges::count(World::GodBook_School, None), 0);
  EXPECT_GT(Npc::Count(), 1000) << "no row was ever reused";
}

INSTANTIATE_TEST_SUITE_P(Seeds, Soak, testing::Values(1, 2, 3));

TEST(LateGame, IsSoundAndPlaysOn) {
  LateGame();
  EXPECT_EQ(FindBrokenInvariant(), "");
  EXPECT_EQ(GetStudentNum(), 100);
  EXPECT_EQ(Npc::Count(), 1200);
  ASSERT_NO_FATAL_FAILURE(SaveAndLoad());
  Chronicle chronicle;
  PlayUntil(World::Year() + 40, chronicle);
}

TEST(Invariants, NoticeEachKindOfFault) {
  const std::function<void()> faults[] = {
      [] { Npc::Age.pop_back(); },
      [] { Player::Money = -1; },
      [] { Npc::School[Herb::HeadId] = 1; },
      [] { Player::Journalists.clear(); },
      [] { Player::GodBookSpace_StudentId = Npc::Count() - 1; },
      [] { Scene::NpcList[HomeScene].pop_back(); },
      [] { Npc::State[0] = NpcState_Fight; },
      [] { Schools::EnemySchoolId[1] = 2; },
  };
  for (const auto& fault : faults) {
    // A new world for each fault, or the first one would still be there to be noticed in place of
    // the later ones.
    LateGame(1, {.recordLines = 0});
    fault();
    EXPECT_NE(FindBrokenInvariant(), "") << "fault " << &fault - faults;
  }
}

}  // namespace
