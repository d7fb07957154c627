/*
 * Follows disciples who walk between scenes, travel, come home, bring companions or desert. The
 * tests mostly call the per-tick checks or the homecoming itself, so one mechanism runs without
 * the rest of the world. Where chance decides, the call is repeated often enough for the outcome
 * to be all but certain, and the test then looks at the limit that must hold.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "design/game_config.h"
#include "design/game_define.h"
#include "sim/buffs.h"
#include "sim/disciple_checks.h"
#include "sim/homecoming.h"
#include "sim/npc_factory.h"
#include "sim/npc_progress.h"
#include "sim/npc_queries.h"
#include "sim/travel.h"
#include "sim/walking.h"
#include "state/game_data.h"
#include "support/world.h"

using namespace GameData;
using namespace GameLogic;
using testing::Contains;
using testing::Not;

namespace {

int WalkUntilArrived(int PId) {
  int ticks = 0;
  // The tick of arrival is counted too, because the state changes inside the call and the counter
  // goes up after it.
  for (; Npc::State[PId] == NpcState_Move; ++ticks) CheckNpc();
  return ticks;
}

int Travellers() { return static_cast<int>(std::ranges::count(Npc::OutsideState, TravelState::Out)); }

// Leaving is a matter of chance, so many ticks are offered. After them, the number away shows the
// limit and not the luck.
void OfferManyDepartures() {
  for (int tick = 0; tick < 2000; ++tick) CheckStudentGoOut();
}

TEST(Walking, TakesWholeStepsAndMovesTheWalkerBetweenSceneLists) {
  FoundWorld();
  const int disciple = AddDisciple();
  int steps = 0;
  const Listener listener;
  // The listener doesn't look at who walked, so steps signalled for the rival head would be
  // counted as well. The total of 23 is one less than the disciple's 24 ticks.
  Signals::NpcWalked.Connect(listener, [&](int) { ++steps; });
  MakeNpcMove(disciple, 8);
  MakeNpcMove(Schools::HeadId[1], 7);

  EXPECT_EQ(WalkUntilArrived(disciple), 24);
  EXPECT_EQ(steps, 23);
  EXPECT_EQ(Npc::State[disciple], NpcState_Study);
  EXPECT_EQ(Npc::TargetSceneId[disciple], None);
  EXPECT_THAT(Scene::NpcList[8], Contains(disciple));
  EXPECT_THAT(Scene::NpcList[HomeScene], Not(Contains(disciple)));
}

TEST(Walking, TheLazyAreSlowAndTheInjuredLieDownOnArrival) {
  FoundWorld();
  const int disciple = AddDisciple();
  MakeNpcMove(disciple, 8);
  BuffManager::AddBuff(disciple, BuffType_Delay);
  BuffManager::AddBuff(disciple, BuffType_Injury);
  // The same way takes 24 ticks without the delay.
  EXPECT_EQ(WalkUntilArrived(disciple), 30);
  EXPECT_EQ(Npc::State[disciple], NpcState_Injury);
}

TEST(Travel, NeedsThreeDisciplesAndLeavesAThirdOfThemAtMost) {
  FoundWorld();
  AddDisciple(2);
  AddDisciple(2);
  OfferManyDepartures();
  EXPECT_EQ(Travellers(), 0);

  AddDisciple(2);
  // There are now enough disciples, so the policy alone keeps them at home. Lifting it lets two of
  // the same three go while one stays.
  Management::StudyFinishState[GameDefine::PolicyId_ForbidGoOut] = 1;
  OfferManyDepartures();
  EXPECT_EQ(Travellers(), 0);

  Management::StudyFinishState[GameDefine::PolicyId_ForbidGoOut] = 0;
  OfferManyDepartures();
  EXPECT_EQ(Travellers(), 2);
}

TEST(Travel, IsNotForNovicesNorForThoseWithNothingLeftToLearn) {
  FoundWorld();
  // Realms 0 and 1 are the novices, and the two at 4 have nothing left to learn. With four of
  // them, a bare head count would have let somebody leave.
  for (const int level : {0, 1, 4, 4}) AddDisciple(level);
  OfferManyDepartures();
  EXPECT_EQ(Travellers(), 0);
}

TEST(Travel, ARecallPaysTheWholeStayOnArrival) {
  FoundWorld();
  const int disciple = AddDisciple(3);
  Npc::OutsideState[disciple] = TravelState::Out;
  // One tick of the stay passes before the recall, yet the progress expected below is for all 100
  // and not for the time spent away.
  Npc::OutsideTime[disciple] = Npc::OutsideLeftTime[disciple] = 100;
  CheckStudent();
  EXPECT_EQ(Npc::OutsideLeftTime[disciple], 99);

  const int speed = NpcManager::GetLearnSkillSpeed(disciple, 0, 1);
  StudentOutsideFinish(disciple);
  EXPECT_EQ(WalkUntilArrived(disciple), 1);
  EXPECT_EQ(Npc::OutsideState[disciple], TravelState::AtHome);
  EXPECT_EQ(Npc::SkillProgress[0][disciple], (100 + 1) * speed) << "the stay and one tick of study";
}

TEST(Homecoming, OnlyTheDiscontentedDefect) {
  FoundWorld();
  const int disciple = AddDisciple(3);
  Npc::Fabao[0][disciple] = 0;
  // The lowest allegiance that still keeps a disciple: 600 homecomings at 80 bring no defection,
  // while at 79 one is expected within 200.
  Npc::Allegiance[disciple] = 80;
  for (int travel = 0; travel < 600; ++travel) StudentOutsideBackToSchool(disciple);
  EXPECT_EQ(Npc::Death[disciple], 0);
  EXPECT_FALSE(BuffManager::IsNpcHaveBuff(disciple, BuffType_Injury)) << "an artefact protects";
  // The finds are random, so the count may lie anywhere from 75 to 145.
  EXPECT_NEAR(Player::OurItemsCount[77], 110, 35);

  // Starts at index 1 to leave out our own school. The sum is used because any of the rivals may
  // be the one that takes the defector in.
  const auto rivalsPower = [] { return std::reduce(Schools::Power.begin() + 1, Schools::Power.end()); };
  const int before = rivalsPower();
  Npc::Allegiance[disciple] = 79;
  for (int travel = 0; travel < 200 && !Npc::Death[disciple]; ++travel) StudentOutsideBackToSchool(disciple);
  // The rivals gain the power of realm 3, which is the defector's own.
  EXPECT_EQ(rivalsPower(), before + GameConfig::Level[3].Power);
}

TEST(Homecoming, ACompanionJoinsWithOurMainSkillAndNoFavour) {
  FoundWorld();
  Management::StudyFinishState[KnownPolicy::FriendlyThird] = 1;
  // Of the rivals, only school 1 may go out, so a companion can't come from the other four.
  Schools::ForbidGoout = {0, 0, 1, 1, 1, 1};
  const int charmer = AddDisciple(6);
  Npc::Character[GameConfig::NpcCharacter[Trait::Charmer].Type][charmer] = Trait::Charmer;
  Npc::Fabao[0][charmer] = 0;
  const int fighter = Schools::HeadId[1] + 1;
  const int companion = fighter + 1;
  // Both get the same realm and the opposite sex to the charmer, so the fight that the first is in
  // is what sets them apart.
  for (const int PId : {fighter, companion}) {
    NpcManager::ResetNpcAttributeByLevel(PId, 6);
    Npc::Sex[PId] = 1 - Npc::Sex[charmer];
  }
  Npc::State[fighter] = NpcState_Fight;
  Npc::SkillLevel[0][companion] = 6;
  Npc::Skill[1][companion] = 3;
  // Makes sure that there is a favour to lose, or the 0 expected later would prove nothing.
  ASSERT_EQ(Npc::Vip[companion], 1);

  for (int travel = 0; travel < 5000 && Npc::School[companion] != PlayerSchool; ++travel)
    StudentOutsideBackToSchool(charmer);
  EXPECT_TRUE(IsAtHome(companion));
  EXPECT_EQ(Npc::School[fighter], 1);
  EXPECT_EQ(Npc::Vip[companion], 0);
  EXPECT_EQ(Npc::Skill[0][companion], HomeSkill);
  // The companion gives up its old skills: a main skill at level 6 becomes ours at level 4, and
  // the second slot is emptied.
  EXPECT_EQ(Npc::SkillLevel[0][companion], 4);
  EXPECT_EQ(Npc::Skill[1][companion], None);
}

TEST(Disciples, TeachingTakesEffectWhenItsTimeIsUpButNotOnAnEmptyOrCappedSlot) {
  FoundWorld();
  const int taught = AddDisciple(3);
  const int untaught = AddDisciple(0);
  const int capped = AddDisciple(4);
  Npc::Talent[taught] = 2;
  // All three are due on the same tick, so the single line logged shows that untaught and capped
  // were passed over.
  Npc::TeachedTime[taught] = Npc::TeachedTime[untaught] = Npc::TeachedTime[capped] = 2;
  const TipLog log;
  CheckStudent();
  EXPECT_TRUE(log.lines.empty());
  CheckStudent();
  // A tick beyond the due time, to show that the lesson isn't paid twice.
  CheckStudent();
  EXPECT_EQ(log.lines.size(), 1u) << "a disciple at the research level is told of no gain";
  EXPECT_EQ(log.Count("(30.0%)"), 1);
}

TEST(Disciples, TheDisloyalDesertButNeverTheMasterNorARewardDisciple) {
  FoundWorld();
  const int disloyal = AddDisciple();
  const int wavering = AddDisciple();
  const int reward = NpcManager::CreateNpc(NpcPrefabType_Reward, NpcManager::AnyLevel, PlayerSchool);
  // Just under the 50 at which the wavering disciple stays. The master in row 0 and the reward
  // disciple get the same 49, so it is who they are that keeps them.
  Npc::Allegiance[0] = Npc::Allegiance[disloyal] = Npc::Allegiance[reward] = 49;
  Npc::Allegiance[wavering] = 50;
  const TipLog log;
  for (int tick = 0; tick < 5000; ++tick) CheckStudent();
  EXPECT_EQ(Npc::Death[disloyal], 1);
  EXPECT_EQ(Npc::Death[0] + Npc::Death[wavering] + Npc::Death[reward], 0);
  EXPECT_EQ(log.tips.size(), 1u);
}

}  // namespace
