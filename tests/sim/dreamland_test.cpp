/*
 * Checks the sect's dreamland from its opening to its close and the gains of those inside.
 * SchoolDreamlandReady opens it, SchoolDreamlandStart sends the chosen in, and
 * CheckSchoolDreamland is the tick that ends the visit and pays. The order matters, because a
 * start before the opening has no effect. Results are read from the Npc arrays and from the lines
 * caught by TipLog.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

#include "design/game_config.h"
#include "design/game_define.h"
#include "sim/dreamland.h"
#include "sim/npc_progress.h"
#include "state/game_data.h"
#include "support/world.h"

using namespace GameData;
using namespace GameLogic;
using testing::ElementsAre;

namespace {

TEST(Dreamland, RunsItsTimeThroughAnOpeningDateAndRewardsThoseInside) {
  FoundWorld();
  // Research at level 6 is the ceiling for progress: the disciple of level 4 has room below it,
  // the one of level 6 has none.
  Skill::StudyLevel[HomeSkill] = 6;
  const std::array chosen{AddDisciple(4), AddDisciple(0), AddDisciple(6)};
  SchoolDreamlandStart(chosen);
  EXPECT_FALSE(IsInDreamland(chosen[0])) << "it is not open yet";

  SchoolDreamlandReady();
  SchoolDreamlandStart(chosen);
  const TipLog log;
  // A second opening while the visit runs must neither restart nor end it: those inside stay for
  // 59 ticks and the 60th closes it.
  SchoolDreamlandReady();
  for (int tick = 0; tick < 59; ++tick) CheckSchoolDreamland();
  EXPECT_TRUE(IsInDreamland(chosen[0]));
  CheckSchoolDreamland();

  const int gain = GameConfig::Level[4].Condition / 10;
  EXPECT_EQ(Event::SchoolDreamland_State, DreamlandState::Closed);
  EXPECT_EQ(Npc::SkillProgress[0][chosen[0]], gain);
  EXPECT_TRUE(log.Has(Text(Msg::DreamlandProgress, Npc::Name[chosen[0]], gain)));
  EXPECT_EQ(Npc::State[chosen[1]], NpcState_Study);
  EXPECT_FALSE(log.Has(Npc::Name[chosen[1]])) << "an empty slot gains nothing";
  EXPECT_FALSE(log.Has(Npc::Name[chosen[2]])) << "nor one at the research level";
  EXPECT_EQ(Npc::Exp[chosen[2]], 0);
}

TEST(Dreamland, ATalentGainNamesItsDiscipleWhenNoProgressWasTold) {
  FoundWorld();
  Skill::StudyLevel[HomeSkill] = 6;
  // One at the research level and one without a main skill gain no progress, so no line names them first.
  const std::array chosen{AddDisciple(6), AddDisciple(0)};
  const TipLog log;
  std::array told{0, 0};
  // A visit may leave a talent unchanged, so many are played, and the check on told after the loop
  // makes sure that both disciples gained at least once.
  for (int round = 0; round < 40; ++round) {
    // Copied before the visit, because the message must state the difference between the talent
    // after and before, with two decimals.
    const std::array talent{Npc::Talent[chosen[0]], Npc::Talent[chosen[1]]};
    SchoolDreamlandReady();
    SchoolDreamlandStart(chosen);
    for (int tick = 0; tick < GameDefine::SchoolDreamland_NeedTime; ++tick) CheckSchoolDreamland();
    for (int i = 0; i < 2; ++i) {
      if (Npc::Talent[chosen[i]] == talent[i]) continue;
      ++told[i];
      const float gain = Npc::Talent[chosen[i]] - talent[i];
      EXPECT_TRUE(log.Has(Text(Notice::DreamlandTalentOfNamed, Npc::Name[chosen[i]], FixedText(gain, 2))))
          << i;
    }
  }
  EXPECT_THAT(told, testing::Each(testing::Gt(0)));
  EXPECT_EQ(log.Count("另外"), 0) << "no line goes on from one that was not told";
}

TEST(Dreamland, ATalentAtItsHeightIsNotToldToHaveGrown) {
  FoundWorld();
  Skill::StudyLevel[HomeSkill] = 6;
  // With a progress line to go on from, and without one.
  const std::array chosen{AddDisciple(4), AddDisciple(6)};
  for (const int PId : chosen) Npc::Talent[PId] = GameDefine::MaxTalent;
  const TipLog log;
  for (int round = 0; round < 40; ++round) {
    SchoolDreamlandReady();
    SchoolDreamlandStart(chosen);
    for (int tick = 0; tick < GameDefine::SchoolDreamland_NeedTime; ++tick) CheckSchoolDreamland();
  }
  // Without this the zero count below would also pass on a log that caught nothing.
  EXPECT_TRUE(log.Has(Npc::Name[chosen[0]])) << "the progress is told";
  EXPECT_EQ(log.Count("天赋"), 0);
  EXPECT_EQ(Npc::Talent[chosen[1]], GameDefine::MaxTalent);
}

TEST(Dreamland, EmptiesTheSlotsOfTheRecalledTheDeadAndTheTwiceChosen) {
  FoundWorld();
  const int chosen = AddDisciple(4);
  const int recalled = AddDisciple(4);
  const int dismissed = AddDisciple(4);
  // The recalled one is left out here: it is alive and in a slot, but its state no longer says
  // that it is in the dreamland.
  Npc::State[chosen] = Npc::State[dismissed] = NpcState_SchoolDreamland;
  NpcManager::NpcDie(dismissed);
  std::array slots{recalled, chosen, None, dismissed, chosen};
  // Slots are emptied in place and the others do not move up. Of a disciple entered twice the
  // first slot stays, so chosen keeps index 1 and loses index 4.
  CheckDreamlandSlots(slots);
  EXPECT_THAT(slots, ElementsAre(None, chosen, None, None, None));
}

}  // namespace
