/*
 * Checks the read-only questions that the rest of the game asks: weighted picks, countdown and
 * skill texts, event records, policy prerequisites, and where a disciple is and whether he is
 * free. The first tests pass plain values or set a few globals. The later ones found a world and
 * move disciples through its states, asking again after each change.
 */
#include "sim/queries.h"

#include <gmock/gmock.h>

#include "design/game_config.h"
#include "sim/npc_queries.h"
#include "sim/policies.h"
#include "sim/walking.h"
#include "state/game_data.h"
#include "support/world.h"

using namespace Base;
using namespace GameData;
using namespace testing;

namespace {

TEST(Queries, AWeightedPickSkipsWhatHasNoWeight) {
  std::array<int, 5> times{};
  // The negative weight counts as zero, so the total is 1 + 3 = 4 and index 1 should come up in
  // about a quarter of 4000 rounds, near 1000. The band of 120 on either side leaves room for
  // chance.
  for (int round = 0; round < 4000; ++round) ++times[GetRandIndexByWeight(std::array{0, 1, -7, 3, 0})];
  EXPECT_THAT(times, ElementsAre(0, AllOf(Gt(880), Lt(1120)), 0, _, 0));
  // With no positive weight there is nothing to draw, and the answer falls back to index 0.
  EXPECT_EQ(GetRandIndexByWeight(std::array{0, 0}), 0);
}

TEST(Queries, CountdownsRoundHalvesToEvenAndPadNothing) {
  // Rounding comes before the split into units: 2.5 goes down to 2 but 3.5 up to 4, and 59.5
  // becomes 60, shown as 1:0. Whatever is negative or rounds to zero gives an empty text.
  const std::pair<float, const char*> cases[] = {{-3, ""},           {0.4f, ""},     {2.5f, "0:2"},
                                                 {3.5f, "0:4"},      {59.5f, "1:0"}, {725, "12:5"},
                                                 {3599.5f, "1:0:0"}, {3605, "1:0:5"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(GetCountdown(seconds), text);
}

TEST(Queries, TheRivalsGradeFollowsTheYears) {
  // The grade stops rising at 26, which is reached in year 749.
  for (const auto& [year, grade] : {std::pair{1, 0}, {2, 3}, {3, 4}, {748, 25}, {749, 26}, {5000, 26}}) {
    World::Time[0] = year;
    EXPECT_EQ(GetOtherSchoolSkillGrade(), grade) << year;
  }
}

TEST(Queries, RecordsOfOneTypeComeNewestFirst) {
  using enum RecordType;
  Player::EventRecord = {"a", "b", "c", "d"};
  // The two lists run in parallel, entry for entry. Forge matches a, b and d, and a limit of 2
  // keeps the newest two, d before b.
  Player::EventRecordType = {Forge, Forge, MainHall, Forge};
  EXPECT_EQ(GetEventRecord(Forge, 2), "d\nb");
  EXPECT_EQ(GetEventRecord(MainHall, 2), "c");
  EXPECT_EQ(GetEventRecord(SkillHall, 2), "");
}

TEST(Queries, SkillTextsShowTheSkillsOwnBonus) {
  EXPECT_THAT(GetSkillInfo(0, 2), EndsWith("炼气境界。\n提升气血1125,提升法力375,提升防御112。"));
  EXPECT_THAT(GetSkillInfo(7, 9), HasSubstr("15%"));
  EXPECT_EQ(GetSkillInfo(3, 0), "");
  // At level -1 there is no current effect, so the text shows a single effect and no section for a
  // next level.
  EXPECT_EQ(GetSkillInfo_ShowNext(3, -1), "效果：\n进攻型技法，提升法力337。");
  EXPECT_EQ(GetSkillInfo_ShowNext(5, 1),
            "防守型技法，提升防御337。\n\n下一级效果：\n防守型技法，提升防御572。");
  // At the highest level a closing notice stands where the next effect would be.
  EXPECT_THAT(GetSkillInfo_ShowNext(8, 5), EndsWith("4633。\n\n当前已达到最高级"));
}

TEST(Queries, EitherPrerequisiteOpensAPolicyAndEffectsAddUp) {
  FoundWorld();
  EXPECT_TRUE(IsFrontPolicyUnlock(0));
  EXPECT_FALSE(IsFrontPolicyUnlock(11));
  EXPECT_EQ(GetFrontPolicyName(11), "互助互爱·三或独善其身·三");
  // Policy 10 opens 11 by itself. The same three policies also feed the sum of 15, which adds up
  // the help effects in force.
  for (const int policy : {5, 7, 10}) Management::StudyFinishState[policy] = 1;
  EXPECT_TRUE(IsFrontPolicyUnlock(11));
  EXPECT_EQ(GetPolicyEffectByType(PolicyEffect::HelpStudy), 15);
}

TEST(Queries, ADiscipleIsDescribedByPostAndWhereabouts) {
  FoundWorld();
  const int PId = AddDisciple();
  Npc::Position[PId] = Position::DepartmentHead;
  // The head of the main hall bears the bare title, while the head of another department has its
  // name put in front.
  Npc::Department[PId] = Department::MainHall;
  EXPECT_EQ(GetNpcPositionName(PId), "首座");
  Npc::Department[PId] = Department::Forge;
  EXPECT_EQ(GetNpcPositionName(PId), "藏宝阁首座");

  const std::string site = Text(GameConfig::Scene[7].NameId);
  EXPECT_EQ(GetNpcStateName(PId), "修行中");
  GameLogic::MakeNpcMove(PId, 7);
  EXPECT_EQ(GetNpcStateName(PId), "正在前往" + site);
  // Ends the walk at once, so the text changes from being on the way to waiting at the site.
  GameLogic::UpdateSceneNpcList(PId);
  EXPECT_EQ(GetNpcStateName(PId), "在" + site + "待命");
  EXPECT_EQ(GetNpcAtSceneName(PId), site);
  // Travelling outside takes precedence over the scene where the disciple was last put.
  Npc::OutsideState[PId] = TravelState::Out;
  EXPECT_EQ(GetNpcStateName(PId), "外出游历");

  Npc::State[PId] = NpcState_Exorcist;
  // The place now comes from the slot that holds the disciple, here slot 1, and no longer from
  // scene 7.
  Exorcist::ExorcistId[1] = PId;
  EXPECT_EQ(GetNpcAtSceneName(PId), "水秦王国");
  EXPECT_EQ(GetNpcAtSceneIdToSort(PId), 103);
}

TEST(Queries, WalkersAndThoseOnDutyAreNotAtHand) {
  FoundWorld();
  const int idle = AddDisciple(5), agent = AddDisciple(7), walker = AddDisciple(7);
  Npc::State[agent] = NpcState_Journalist;
  GameLogic::MakeNpcMove(walker, 7);
  EXPECT_EQ(GetStudentNum(), 3);
  // The count takes in the master and the idle disciple but not the agent on duty. The list below
  // keeps the agent, and the walker is in neither.
  EXPECT_EQ(GetStudentCountInScene(HomeScene), 2);
  EXPECT_THAT(GetSchoolNpcListByScene(HomeScene)[PlayerSchool], ElementsAre(0, idle, agent));

  EXPECT_TRUE(HaveStudentCanBeExorcist(0));
  // The idle disciple has level 5. The two at level 7 do not help, since one is on duty and the
  // other is walking.
  EXPECT_FALSE(HaveStudentCanBeExorcist(1));
  Player::Money = 200'000;
  // The same disciple is still free, so it is the money alone that changes this answer.
  EXPECT_FALSE(HaveStudentCanBeExorcist(0));
  EXPECT_TRUE(HaveStudentCanBeBusiness(0));
}

}  // namespace
