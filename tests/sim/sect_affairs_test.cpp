/*
 * Runs the tick that moves a sect's internal business along: policies, skill research and
 * replacement, lessons, building work and the herb field. The tests write an id and a remaining
 * time into the globals, let some ticks pass, and check both the results and what the player was
 * told. Short times make the effect of staff, pages and upkeep on a single tick visible.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "design/game_config.h"
#include "design/game_define.h"
#include "sim/herb_field.h"
#include "sim/sect_affairs.h"
#include "sim/skill_hall.h"
#include "state/game_data.h"
#include "support/world.h"

using namespace GameData;
using namespace GameLogic;
using testing::ElementsAre;
using testing::EndsWith;

namespace {

class SectAffairs : public testing::Test {
 protected:
  SectAffairs() { FoundWorld(); }

  static void Ticks(int count) {
    while (count-- > 0) CheckSchoolAffair();
  }

  // The id and the time belong together, as a tick finishes whatever id is set once its time has
  // run out.
  static void Research(int skill, float ticks) {
    Skill::StudyAffairsId = skill;
    Skill::StudyAffairsLeftTime = ticks;
  }

  TipLog log_;
};

TEST_F(SectAffairs, StaffSpeedUpAPolicyWhichEndsWithATipAndARecord) {
  Management::HeadId = AddDisciple();
  // With a head and two elders a tick takes 1.2 instead of 1, so 2 becomes 0.8 and the second tick
  // finishes the work.
  Management::ElderId = {AddDisciple(), AddDisciple()};
  Management::StudyPolicyId = KnownPolicy::FriendlyThird;
  Management::StudyPolicyLeftTime = 2;
  Player::AdViewMark = {1, 1, 1, 0, 0};
  Ticks(1);
  EXPECT_NEAR(Management::StudyPolicyLeftTime, 0.8f, 1e-5);
  Ticks(1);

  EXPECT_EQ(Management::StudyFinishState[KnownPolicy::FriendlyThird], 1);
  EXPECT_EQ(Management::StudyPolicyId, None);
  EXPECT_EQ(Schools::PolicyType[PlayerSchool], 1);
  // Only the mark at index 1 goes with the finished policy. The others belong to different work
  // and stay.
  EXPECT_THAT(Player::AdViewMark, ElementsAre(1, 0, 1, 0, 0));
  EXPECT_THAT(log_.tips, ElementsAre(EndsWith("已研究完成")));
  EXPECT_THAT(Player::EventRecordType, ElementsAre(RecordType::MainHall));

  // No time is set again, because it ran out with the first policy and one tick is enough. This
  // policy unlocks something, so its tip ends differently.
  Management::StudyPolicyId = GameDefine::PolicyId_UnlockWeaponMaker;
  Ticks(1);
  EXPECT_THAT(log_.tips.back(), EndsWith("已解锁"));
}

TEST_F(SectAffairs, AMainSkillStartsSilentlyAtFourAndThenCarriesTheMasterAlong) {
  // From 0 the research leads to level 4 in one step, without a tip or a record. A side skill goes
  // from 0 to 1, as the next test shows.
  Skill::StudyLevel[HomeSkill] = 0;
  Research(HomeSkill, 1);
  Ticks(1);
  EXPECT_EQ(Skill::StudyLevel[HomeSkill], 4);
  EXPECT_TRUE(log_.tips.empty() && Player::EventRecord.empty());

  Skill::StudyLevel[HomeSkill] = 6;
  // With these two pages a tick takes 1.3, which brings 2 down to 0.7.
  Schools::GodBook[1][PlayerSchool] = Schools::GodBook[2][PlayerSchool] = 1;
  Research(HomeSkill, 2);
  Ticks(1);
  EXPECT_NEAR(Skill::StudyAffairsLeftTime, 0.7f, 1e-5);
  Ticks(1);
  // The master is row 0 and gets the new level without training. His own level and the power of
  // the sect have to follow it.
  EXPECT_EQ(Npc::SkillLevel[0][0], 7);
  EXPECT_EQ(Npc::Level[0], 7);
  EXPECT_EQ(Schools::Power[PlayerSchool], GameConfig::Level[7].Power);
  EXPECT_EQ(log_.tips.size(), 1u);
}

TEST_F(SectAffairs, AReplacementWaitsForResearchAndRetrainsOnlyOurOwn) {
  const int disciple = AddDisciple(3);
  const int rival = Schools::HeadId[1];
  // The rival practises the same skill, so a replacement that looked at the skill alone would
  // change him too.
  Npc::Skill[0][rival] = HomeSkill;
  Skill::ReplaceId = HomeSkill;
  Skill::ReplaceToId = 2;
  // This would be over after one tick, but the research below takes two. It must wait until the
  // third.
  Skill::ReplaceLeftTime = 1;
  Skill::StudyLevel[3] = 0;
  Research(3, 2);
  Ticks(2);
  EXPECT_EQ(Skill::StudyLevel[3], 1);
  EXPECT_EQ(Skill::ReplaceId, HomeSkill);

  Ticks(1);
  // The old skill falls to -1 and the new one begins at 4, while the disciple keeps the level 3
  // that he had reached.
  EXPECT_EQ(Skill::StudyLevel[HomeSkill], -1);
  EXPECT_EQ(Skill::StudyLevel[2], 4);
  EXPECT_EQ(Npc::Skill[0][disciple], 2);
  EXPECT_EQ(Npc::SkillLevel[0][disciple], 3);
  EXPECT_EQ(Npc::Skill[0][rival], HomeSkill);
}

TEST_F(SectAffairs, ALessonCoolsDownBeforeTheHallAsksForTheNext) {
  Skill::HeadId = AddDisciple();
  Skill::ElderId = {AddDisciple(), AddDisciple(), AddDisciple()};
  Research(HomeSkill, 10'000);
  Skill::LessonState = LessonState::Running;
  Skill::LessonLeftTime = 30;
  // The lesson takes 30 ticks and the pause after it 300, so the hall asks at tick 330 and not at
  // 329.
  Ticks(329);
  EXPECT_FALSE(SkillHallWantsAttention());
  Ticks(1);
  EXPECT_TRUE(SkillHallWantsAttention());
  // A lesson needs the full staff, so one empty place among the elders silences the hall.
  Skill::ElderId[1] = None;
  EXPECT_FALSE(SkillHallWantsAttention());
}

TEST_F(SectAffairs, HousesAndCooldownsFinishOnTime) {
  std::vector<bool> poolReady;
  // Declared after the vector that its handler fills, so it is destroyed before the vector is.
  const Listener listener;
  Signals::SpiritPoolChecked.Connect(listener, [&](bool ready) { poolReady.push_back(ready); });
  Player::CloseStudy_CoolDownLeft = 2;
  Player::SelectStudentTime = 2;
  Player::AddMaxStudentNum_State = 1;
  Player::AddMaxStudentNum_LeftTime = 2;
  Ticks(3);
  // The signal comes on every tick. A cooldown of 2 is used up by the first two, and the third
  // reports the pool as ready.
  EXPECT_THAT(poolReady, ElementsAre(false, false, true));
  EXPECT_EQ(Player::SelectStudentTime, 0);
  EXPECT_EQ(Player::MaxStudentNum, 20);
}

TEST_F(SectAffairs, HerbsGrowOnlyWhileTheUpkeepIsPaid) {
  Management::StudyFinishState[GameDefine::PolicyId_UnlockHerb] = 1;
  // The upkeep is 50 a tick. Two ticks can be paid and leave 49, so the time falls from 3 to 1 and
  // the other three ticks change nothing.
  Player::Money = 149;
  Herb::HerbLeftTime = 3;
  for (int tick = 0; tick < 5; ++tick) CheckHerbField();
  EXPECT_EQ(Player::Money, 49);
  EXPECT_EQ(Herb::HerbLeftTime, 1);

  Player::Money = 1'000'000;
  std::set<int> harvests;
  for (int i = 0; i < 200; ++i) {
    Herb::HerbLeftTime = 1;
    Ticks(1);
    // Empties the stock each time, so that every entry is a single harvest. With 200 of them both
    // ends of the range, 22 and 32, should turn up.
    harvests.insert(std::exchange(Player::OurItemsCount[43], 0));
  }
  EXPECT_EQ(*harvests.begin(), 22);
  EXPECT_EQ(*harvests.rbegin(), 32);
  EXPECT_EQ(Herb::HerbLeftTime, 461);
}

TEST_F(SectAffairs, AnUpgradedFieldTradesInItsOldHerbs) {
  Management::StudyFinishState[GameDefine::PolicyId_UnlockHerb] = 1;
  // Ten old herbs become nine of the next kind, as a part is lost in the exchange.
  Player::OurItemsCount[43] = 10;
  Herb::HerbUpgradeState = 1;
  Herb::HerbUpgradeLefeTime = 1;
  Ticks(1);
  EXPECT_EQ(Player::OurItemsCount[43], 0);
  EXPECT_EQ(Player::OurItemsCount[44], 9);
  EXPECT_THAT(log_.tips, ElementsAre(Text(Msg::HerbFieldUpgraded, 2) + Text(Msg::HerbsConverted)));

  Herb::HeadId = AddDisciple();
  // The field asks for attention while it has a head and money for an upgrade. At level 4 neither
  // matters any more.
  Player::Money = GameDefine::maxMoney;
  EXPECT_TRUE(HerbFieldWantsAttention());
  Herb::HerbLevel = 4;
  EXPECT_FALSE(HerbFieldWantsAttention());
}

}  // namespace
