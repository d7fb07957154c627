/*
 * Covers shortened waits, the timed award, reward disciples, the share award and the debug kill
 * command, each of which may act only under strict conditions. The tests set up a running timer, a
 * watched ad or a stored mark, then repeat the call to show that it works once. Where days or
 * countdowns matter, they move the clock themselves.
 */
#include <gtest/gtest.h>

#include "core/clock.h"
#include "core/store.h"
#include "sim/ad_rewards.h"
#include "sim/debug_commands.h"
#include "sim/protective_array.h"
#include "sim/purchases.h"
#include "sim/social_rewards.h"
#include "state/game_data.h"
#include "state/save.h"
#include "support/invariants.h"
#include "support/world.h"

namespace {

using namespace GameData;

constexpr double Day = 24 * 3600;

TEST(SpeedUp, CutsEachRunOnceAndNothingThatIsIdle) {
  FoundWorld();
  // An idle timer must not be marked either, or the mark would block the first cut of the next
  // run.
  for (const AdMark timer : {AdMark_SkillResearch, AdMark_PolicyResearch, AdMark_ArrayUpgrade}) {
    EXPECT_FALSE(Settings::ShortenWait(timer));
    EXPECT_EQ(Player::AdViewMark[timer], 0);
  }

  Skill::StudyAffairsId = HomeSkill;
  Skill::StudyAffairsLeftTime = 100;  // of 430
  EXPECT_TRUE(Settings::ShortenWait(AdMark_SkillResearch));
  EXPECT_FALSE(Settings::ShortenWait(AdMark_SkillResearch));
  // The cut is 40 percent of the full 430, not of the time left: 100 - 172 = -72. A negative rest
  // is valid; the next second finishes the research and clears the mark.
  EXPECT_FLOAT_EQ(Skill::StudyAffairsLeftTime, -72);
  EXPECT_EQ(FindDamage(), std::nullopt);

  RunSeconds(1);
  EXPECT_EQ(Skill::StudyLevel[HomeSkill], 5);
  EXPECT_EQ(Player::AdViewMark[AdMark_SkillResearch], 0);
}

TEST(SpeedUp, AnUpgradeCutToNothingSurvivesASiege) {
  FoundWorld();
  const int level = Schools::ZhenLevel[PlayerSchool];
  Schools::ZhenState[PlayerSchool] = ArrayState::Upgrading;
  Player::ZhenUpgrade_LeftTime = 500;
  Settings::ShortenWait(AdMark_ArrayUpgrade);

  // The siege replaces the upgrading state, so once it lifts the upgrade must be taken up again
  // even with no time left on its timer.
  Schools::ZhenState[PlayerSchool] = ArrayState::UnderSiege;
  GameLogic::ZhenIntoNormal(PlayerSchool);
  RunSeconds(1);
  EXPECT_EQ(Schools::ZhenLevel[PlayerSchool], level + 1);
}

TEST(DailyAward, NeedsAWatchedAdAndEndsItsCountdownWhicheverWayTheClockMoves) {
  FoundWorld();
  Player::Gem = 0;
  Settings::viewAD_Award = Settings::AwardAd::Requested;
  Settings::GetADAward();
  EXPECT_EQ(Player::Gem, 0);

  // Three minutes end the countdown, and so does a clock set back by an hour, which would
  // otherwise lock the award until the old time came round again.
  for (const double jump : {180., -3600.}) {
    Settings::viewAD_Award = Settings::AwardAd::Watched;
    Settings::GetADAward();
    Settings::CheckAward();
    EXPECT_FALSE(Settings::IsAwardReady());
    Clock::Advance(jump);
    Settings::CheckAward();
    EXPECT_TRUE(Settings::IsAwardReady());
  }
  EXPECT_EQ(Player::Gem, 80);
}

TEST(RewardDisciples, NeedTheirTotalOrTheDevicesMark) {
  FoundWorld();
  for (int i = 0; i < 5; ++i) {
    ASSERT_EQ(Purchases::GrantPack(GameConfig::Pay[0], std::to_string(i)), Purchases::Grant::Paid);
  }
  EXPECT_FALSE(Purchases::CanGetAnyStudent());

  // With the total at zero, the mark alone opens the disciple at index 1, and only once.
  Store::SetFloat("rechargeAmount", 0);
  Store::SetYes("Mark_RechargeReward02", true);
  for (const int index : {-1, 0, 2}) EXPECT_EQ(Purchases::GetStudent(index), None);
  const int PId = Purchases::GetStudent(1);
  EXPECT_EQ(Npc::Level[PId], 9);
  EXPECT_EQ(Npc::SkillLevel[0][PId], 9);
  EXPECT_EQ(Purchases::GetStudent(1), None);
  EXPECT_EQ(FindBrokenInvariant(), "");
}

TEST(ShareAward, IsPaidOnceOnEachOfTheFirstFourDaysAndAMissedDayIsLost) {
  FoundWorld();
  Player::Gem = 0;
  for (int day = 0; day < 6; ++day, Clock::Advance(Day)) {
    // The loop's own step still advances the clock, so day 1 passes unshared. Days 0, 2 and 3 pay
    // 100 each, and the missed one stays unpaid.
    if (day == 1) continue;
    EXPECT_EQ(Settings::FinishShare(), day < 4) << day;
    EXPECT_FALSE(Settings::FinishShare()) << day;
  }
  EXPECT_EQ(Player::Gem, 300);
  EXPECT_EQ(Player::ShareAwardLeft, 1);
  EXPECT_EQ(Store::GetInt("leftgem"), 0);
}

TEST(DebugKill, TakesNothingButAnNpcId) {
  FoundWorld();
  const int PId = AddDisciple();
  const auto before = Npc::Death;
  const std::string id = std::to_string(PId);
  // In turn: a trailing letter, a negative number, a row far outside the table, a number too big
  // for a 32-bit int, and no text.
  for (const std::string& text : {id + "x", "-" + id, id + "00000", id + "000000000000", std::string()}) {
    GameLogic::Test4(text);
  }
  EXPECT_EQ(Npc::Death, before);
  GameLogic::Test4(id);
  EXPECT_EQ(Npc::Death[PId], 1);
}

}  // namespace
