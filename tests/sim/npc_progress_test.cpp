/*
 * Follows disciples through learning, advancing, healing, ageing, death, posts and loyalty. The
 * tests set exact table values, call the per-person checks directly instead of running the clock,
 * and read the outcome from the tables or the tip log. Death reaches furthest, touching stock,
 * school power, seats and duty lists, so it is followed by a check of the invariants of the whole
 * world.
 */
#include "sim/npc_progress.h"

#include <gmock/gmock.h>

#include "sim/allegiance.h"
#include "sim/buffs.h"
#include "sim/npc_factory.h"
#include "sim/posts.h"
#include "sim/skill_slots.h"
#include "sim/spirit_pool.h"
#include "state/game_data.h"
#include "support/invariants.h"
#include "support/world.h"

using namespace GameData;
using namespace NpcManager;
using namespace testing;

namespace {

class People : public Test {
 protected:
  People() { FoundWorld(); }

  // The seat, the department and the position all record the same post, so the helper sets them
  // together.
  static int AddHead(Department department) {
    const int PId = HeadSeat(department) = AddDisciple(5);
    Npc::Department[PId] = department;
    Npc::Position[PId] = Position::DepartmentHead;
    return PId;
  }

  // A duty is recorded twice, in the list of agents and in the person's state, and both must
  // agree.
  static void MakeAgent(int PId) {
    Player::Journalists.push_back(PId);
    Npc::State[PId] = NpcState_Journalist;
  }

  TipLog log;
};

TEST_F(People, LearningSpeedMultipliesItsFactors) {
  const int PId = AddDisciple(3);
  Npc::Talent[PId] = 2;
  // Both factors are fetched anew on each call, so every change below shows at once.
  const auto speed = [PId] { return GetLearnSkillSpeed(PId, 0, GetLearnSkillOtherparam(PId)); };
  EXPECT_NEAR(speed(), 212, 1);  // The sect's one page gives 6 %.
  Npc::Position[PId] = Position::Elder;
  Npc::Vip[PId] = 1;
  EXPECT_EQ(speed(), 268);
  Npc::SkillLevel[0][PId] = 1;
  // With the main skill at level 1, learning is three times as fast: 268 × 3 = 804.
  EXPECT_EQ(speed(), 804);
  Skill::LessonState = LessonState::Running;
  Management::StudyFinishState[11] = 1;
  Npc::Character[2][PId] = Trait::Diligent;
  EXPECT_EQ(speed(), 1283);
  Npc::SkillLevel[0][PId] = 4;
  // Level 4 is as far as the school has researched, so there is nothing left to learn.
  EXPECT_EQ(speed(), 0);
}

TEST_F(People, TheRealmWaitsForTheMainSkill) {
  const int PId = AddDisciple(1);
  const int lifespan = Npc::Lifespan[PId];
  // This also fills the realm's experience, so the 5000 added next is dropped. The realm rises
  // only when one more point lifts the main skill.
  EXPECT_EQ(AddNpcSkillProgress(PId, 0, 24192), 24192);
  AddNpcExp(PId, 5000);
  EXPECT_EQ(Npc::Level[PId], 1);
  EXPECT_EQ(Npc::Exp[PId], 24192);

  AddNpcSkillProgress(PId, 0, 1);
  EXPECT_EQ(Npc::Level[PId], 2);
  EXPECT_EQ(Npc::Exp[PId], 0);
  EXPECT_EQ(Npc::Lifespan[PId], lifespan + 3);
  EXPECT_EQ(Npc::CurLife[PId], 1125);
  // 295 is the school without this disciple, the same figure that remains after a death further
  // down; 45 is what a disciple of the second realm adds.
  EXPECT_EQ(Schools::Power[PlayerSchool], 295 + 45);
  EXPECT_THAT(Player::EventRecord.back(), EndsWith(Npc::Name[PId] + "境界提升到了炼气"));
}

TEST_F(People, TheUntaughtTheCappedAndTheInjuredGainNothing) {
  const int untaught = AddDisciple(0), capped = AddDisciple(4), injured = AddDisciple(1);
  BuffManager::AddBuff(injured, BuffType_Injury);
  EXPECT_EQ(AddNpcSkillProgress(untaught, 0, 1000), 0);
  EXPECT_EQ(AddNpcSkillProgress(capped, 0, 1000), 0);
  // The learning tick is what holds back the injured, whom the direct calls above do not try.
  for (const int PId : {untaught, capped, injured}) {
    CheckNpcLearning(PId);
    EXPECT_EQ(Npc::SkillProgress[0][PId], 0);
    EXPECT_EQ(Npc::Exp[PId], 0);
  }
}

TEST_F(People, ARetreatThatEndsAtTheResearchLevelTellsOfNoGain) {
  const int PId = AddDisciple(3);
  GameLogic::FinishCloseStudy(PId);
  Npc::SkillLevel[0][PId] = 4;  // It caught up while in the pool.
  GameLogic::FinishCloseStudy(PId);
  // The shorter text matches both lines and the longer one only the second, so the two counts show
  // that the first retreat did gain something.
  EXPECT_EQ(log.Count("修为提升了0(0.0%)"), 1);
  EXPECT_EQ(log.Count("修为提升了"), 2);
}

TEST_F(People, FromTheThirdRealmUpToThreeResearchedSkillsArePickedUp) {
  const int junior = AddDisciple(2), senior = AddDisciple(10);
  // Only 4, 5, 7 and 8 qualify: 2 and 6 stand at -1 and 3 at 0, while 0 and 1 are researched but
  // are not picked up as further skills.
  Skill::StudyLevel = {1, 1, -1, 0, 1, 1, -1, 1, 1};
  // Skills are picked up by chance, so the many ticks make three pickups all but certain.
  for (int tick = 0; tick < 50'000; ++tick) {
    CheckNpcLearning(junior);
    CheckNpcLearning(senior);
  }
  EXPECT_EQ(Npc::Skill[1][junior], None);
  EXPECT_THAT((std::array{Npc::Skill[1][senior], Npc::Skill[2][senior], Npc::Skill[3][senior]}),
              IsSubsetOf({4, 5, 7, 8}));
  // A fourth skill would qualify, but the count stops at three.
  EXPECT_EQ(Npc::Skill[4][senior], None);
  EXPECT_GT(log.Count(Npc::Name[senior] + "领悟了绝技"), 0);
}

TEST_F(People, HealingIsFastAtRestSlowAtWorkAndStopsInWar) {
  const int PId = AddDisciple(1);
  const auto healed = [PId](int maxLife) {
    Npc::MaxLife[PId] = maxLife;
    Npc::CurLife[PId] = 0;
    CheckNpcLifeRecover(PId);
    return Npc::CurLife[PId];
  };
  // At rest a tick heals 3 percent: 31.5 of 1050 is cut to 31, and 0.6 of 20 is raised to the
  // minimum of 1. At work it is a tenth of that, 3.15, cut to 3.
  EXPECT_EQ(healed(1050), 31);
  EXPECT_EQ(healed(20), 1);
  Npc::State[PId] = NpcState_Belief;
  EXPECT_EQ(healed(1050), 3);
  Schools::EnemySchoolId[PlayerSchool] = 1;
  EXPECT_EQ(healed(1050), 0);
}

TEST_F(People, TheOldAreWarnedOfAndDieAtAQuietMoment) {
  const int PId = AddDisciple(1);
  const int immortal = CreateNpc(NpcPrefabType_Reward, 0, PlayerSchool);
  // Lifespan counts the years left, so sixteen yearly checks bring it from 16 to 0 and pass the
  // warnings at 15 and 5 once each.
  Npc::Lifespan[PId] = 16;
  Npc::Lifespan[immortal] = 0;
  for (int year = 0; year < 16; ++year) CheckNpcLifespan();
  EXPECT_THAT(log.tips, ElementsAre(EndsWith("只有15年了"), EndsWith("只有5年了")));
  EXPECT_EQ(Npc::Age[0], 50);

  // Being out on an affair puts the death off, but serving as an agent does not.
  Npc::State[PId] = NpcState_Belief;
  CheckNpcLifespan_Second(PId);
  EXPECT_EQ(Npc::Death[PId], 0);
  MakeAgent(PId);
  CheckNpcLifespan_Second(PId);
  CheckNpcLifespan_Second(immortal);
  EXPECT_EQ(Npc::Death[PId], 1);
  EXPECT_EQ(Npc::Death[immortal], 0);
  EXPECT_EQ(log.Count("逝去了"), 1);
}

TEST_F(People, DeathLeavesNothingBehind) {
  const int PId = AddHead(Department::SkillHall);
  Skill::LessonState = LessonState::Running;
  Npc::Allegiance[PId] = 60;
  Npc::Fabao[0][PId] = 4;
  const int stock = Player::OurItemsCount[4];
  BuffManager::AddBuff(PId, BuffType_Injury);
  MakeAgent(PId);
  Player::GodBookSpace_StudentId = PId;

  EXPECT_TRUE(NpcDie(PId));
  // Dying twice, or being injured after death, must change nothing: the artefact returns to stock
  // once, not twice.
  NpcDie(PId);
  BuffManager::AddBuff(PId, BuffType_Injury);
  EXPECT_EQ(FindBrokenInvariant(), "");
  EXPECT_EQ(Player::OurItemsCount[4], stock + 1);
  EXPECT_EQ(Schools::Power[PlayerSchool], 295);
  EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(People, APostAndADutyEndSeparately) {
  const int PId = AddHead(Department::SkillHall);
  MakeAgent(PId);
  // Recalling ends the duty and leaves the post alone.
  RecallFromDuty(PId);
  EXPECT_EQ(Npc::State[PId], NpcState_Study);
  EXPECT_EQ(Skill::HeadId, PId);

  MakeAgent(PId);
  Skill::LessonState = LessonState::Running;
  EXPECT_FALSE(NpcLeave(PId));
  Skill::LessonState = LessonState::CoolingDown;
  // Resigning does the reverse: the seat is vacated, but the person stays in the list of agents.
  // It has to wait until the lesson is over.
  EXPECT_TRUE(NpcLeave(PId));
  EXPECT_EQ(Skill::HeadId, None);
  EXPECT_EQ(Npc::Allegiance[PId], 80);
  EXPECT_THAT(Player::Journalists, ElementsAre(PId));
  EXPECT_THAT(log.lines, ElementsAre(EndsWith("已召回"), Text(Msg::CannotResignDuringLesson),
                                     EndsWith("忠诚降低了"), EndsWith("卸任了")));
}

TEST_F(People, ReleasingATraderSuspendsTheTrade) {
  const int PId = Business::Businessman[1] = AddDisciple();
  Npc::State[PId] = NpcState_Business;
  Business::State = TradeState::Running;
  // A trader without a post is released from the trade by the same call, and the trade is
  // suspended for want of its trader.
  NpcLeave(PId);
  EXPECT_EQ(Business::State, TradeState::Suspended);
  EXPECT_EQ(Npc::State[PId], NpcState_Study);
  EXPECT_EQ(Business::Businessman[1], None);
}

TEST_F(People, AllegianceTellsTheWorstThereIsToSay) {
  // The new value picks the line: 80 is still a plain loss, 79 brings idleness, and 49 brings the
  // warning of desertion, which even a rise from 40 to 45 repeats. Values are held between 0 and
  // 100, so 98 + 5 gives 100. At 0 no line is shown at all.
  const struct {
    int from, add, to;
    bool lazy;
    const char* line;
  } cases[] = {
      {98, 5, 100, false, "忠诚提高了"},    {85, -5, 80, false, "忠诚降低了"},
      {84, -5, 79, true, "都很懈怠"},       {54, -5, 49, true, "很容易叛出门派"},
      {40, 5, 45, false, "很容易叛出门派"}, {10, -12, 0, false, nullptr},
  };
  for (const auto& [from, add, to, lazy, line] : cases) {
    SCOPED_TRACE(from);
    const int PId = AddDisciple();
    Npc::Allegiance[PId] = from;
    log.Clear();
    AddStudentAllegiance(PId, add);
    EXPECT_EQ(Npc::Allegiance[PId], to);
    EXPECT_EQ(BuffManager::IsNpcHaveBuff(PId, BuffType_Delay), lazy);
    EXPECT_EQ(line ? log.Count(line) : log.lines.size(), line ? 1 : 0);
  }
}

TEST_F(People, SomeNeverWaverAndRivalsWaverUnseen) {
  const int loyal = AddDisciple();
  Npc::Character[1][loyal] = Trait::Loyal;
  // Four separate exemptions: row 0, the loyal trait, the twelfth realm and the reward kind.
  for (const int PId : {0, loyal, AddDisciple(12), CreateNpc(NpcPrefabType_Reward, 0, PlayerSchool)}) {
    AddStudentAllegiance(PId, -30);
    EXPECT_EQ(Npc::Allegiance[PId], 100) << PId;
  }
  AddStudentAllegiance(Schools::HeadId[1], -30);
  EXPECT_EQ(Npc::Allegiance[Schools::HeadId[1]], 70);
  EXPECT_THAT(log.lines, IsEmpty());
}

}  // namespace
