/*
 * Takes research, the herb hall and the forge through their refusals, prices and results. Most
 * tests hand ExpectRefusals an action with obstacles in the order in which the code checks them.
 * An obstacle is removed once its refusal has been seen, and the final call really carries the
 * action out, so the lines after it read a world where the price is paid and the work has begun.
 * The odds of forging are checked both as exact weights and over thousands of tries.
 */
#include <gtest/gtest.h>

#include <functional>

#include "design/game_config.h"
#include "design/game_define.h"
#include "sim/forge.h"
#include "sim/herb_field.h"
#include "sim/skill_research.h"
#include "state/game_data.h"
#include "support/world.h"

namespace {

using namespace GameData;
using namespace GameLogic;

constexpr int Talisman = GameDefine::WeaponMaker_LuckyItemId;
constexpr int Ore = KnownItem::ForgeStone;

// One obstacle to an action, and its removal.
struct Obstacle {
  // The one message expected while this obstacle is the first still standing.
  GameTip::Words refusal;
  std::function<void()> remove;
};

// The action meets the obstacles in this order, pays nothing meanwhile, and then succeeds.
void ExpectRefusals(const std::function<bool()>& action, const std::vector<Obstacle>& obstacles) {
  for (const auto& [refusal, remove] : obstacles) {
    const TipLog said;
    // A copy by value, so that the comparison after the call shows anything the refused action
    // took.
    const auto wealth = std::pair(Player::Money, Player::OurItemsCount);
    EXPECT_FALSE(action()) << refusal.text;
    EXPECT_EQ(said.lines, std::vector{refusal.text});
    EXPECT_EQ(std::pair(Player::Money, Player::OurItemsCount), wealth) << refusal.text;
    remove();
  }
  EXPECT_TRUE(action());
}

// Blocks the hall in two ways at once, research and replacement, so that the order of the two
// refusals shows.
void OccupyTheSkillHall() { Skill::StudyAffairsId = Skill::ReplaceId = HomeSkill; }

TEST(SkillResearch, ANewSkillNeedsAnIdleHallAndRoomUnderItsCap) {
  FoundWorld();
  OccupyTheSkillHall();
  ExpectRefusals([] { return StudyNewSkill(1); },
                 {{Msg::SkillResearchBusy, [] { Skill::StudyAffairsId = None; }},
                  {Msg::SkillReplacementBusy, [] { Skill::ReplaceId = None; }},
                  {Text(Msg::MainMethodLimit, 1), [] { Skill::StudyLevel[HomeSkill] = -1; }}});

  // Starts over, because the success above left the hall occupied. A level of -1 means not
  // studied, and 0 means that the first research is under way.
  FoundWorld();
  Skill::StudyLevel[3] = Skill::StudyLevel[4] = 1;
  ExpectRefusals([] { return StudyNewSkill(5); },
                 {{Text(Msg::TechniqueLimit, 2), [] { Skill::StudyLevel[4] = -1; }}});

  FoundWorld();
  // One technique and one ultimate: the second ultimate first meets the limit of one, and then the
  // need for two techniques.
  Skill::StudyLevel[3] = Skill::StudyLevel[7] = 1;
  ExpectRefusals([] { return StudyNewSkill(8); },
                 {{Text(Msg::UltimateLimit, 1), [] { Skill::StudyLevel[7] = -1; }},
                  {Text(Msg::UltimateNeedsTechniques, 2), [] { Skill::StudyLevel[4] = 1; }}});
  EXPECT_EQ(Skill::StudyLevel[8], 0);
  EXPECT_EQ(Skill::StudyAffairsLeftTime, 118);
}

TEST(SkillResearch, CancellingKeepsTheLevelsAlreadyResearched) {
  FoundWorld();
  OccupyTheSkillHall();
  Skill::StudyLevel[HomeSkill] = 12;
  ExpectRefusals([] { return UpgradeSkill(HomeSkill); },
                 {{Msg::SkillAtTopLevel, [] { Skill::StudyLevel[HomeSkill] = 3; }},
                  {Msg::ResearchBlocksUpgrade, [] { Skill::StudyAffairsId = None; }},
                  {Msg::ReplacementBlocksUpgrade, [] { Skill::ReplaceId = None; }}});
  EXPECT_EQ(Skill::StudyAffairsLeftTime, 239);

  // Cancelling the research is itself the removal here; the replacement then starts, and the next
  // cancel must clear that too, or the new study would be refused.
  ExpectRefusals([] { return ReplaceSkill(HomeSkill, 1); },
                 {{Msg::ResearchBlocksReplacement, CancelSkillStudy}});
  CancelSkillStudy();
  ASSERT_TRUE(StudyNewSkill(3));
  CancelSkillStudy();
  // The upgrade that was cancelled leaves level 3 in place, while the new skill that was cancelled
  // goes back to -1.
  EXPECT_EQ(Skill::StudyLevel, (std::vector{3, -1, -1, -1, -1, -1, -1, -1, -1}));
}

TEST(SkillResearch, ALessonNeedsAFullStaffAndRest) {
  FoundWorld();
  // Two elders of three, with the gap in the middle, so seats filled are counted and not the
  // length of the list.
  Skill::ElderId = {AddDisciple(), None, AddDisciple()};
  Skill::LessonState = LessonState::CoolingDown;
  ExpectRefusals(MayHoldLesson,
                 {{Msg::NoHeadForLesson, [] { Skill::HeadId = AddDisciple(); }},
                  {Text(Msg::TooFewElders, 3), [] { Skill::ElderId[1] = AddDisciple(); }},
                  {Msg::LessonCoolingDown, StartLesson},
                  {Msg::LessonAlreadyRunning, [] { Skill::LessonState = LessonState::None; }}});
}

TEST(HerbHall, UpgradesOneLevelAtATimeForExactlyItsPrice) {
  FoundWorld();
  // One short of the price of 1,500,000, so the last obstacle falls with a single coin and nothing
  // is left over.
  Player::Money = 1'499'999;
  int level = 2;
  ExpectRefusals([&] { return UpgradeHerb(level); },
                 {{Msg::NoHeadToUpgrade, [] { Herb::HeadId = AddDisciple(); }},
                  {Msg::UnlockPreviousLevel, [&] { level = 1; }},
                  {Msg::NotEnoughMoney, [] { ++Player::Money; }}});
  EXPECT_EQ(Player::Money, 0);
  EXPECT_EQ(Herb::HerbUpgradeLefeTime, 144);
}

TEST(HerbHall, BrewsWholeBatchesOnly) {
  FoundWorld();
  auto& stock = Player::OurItemsCount;
  std::ranges::fill(stock, 0);
  stock[43] = 2;
  ExpectRefusals(StartBrewing, {{Msg::NoHeadToBrew, [] { Herb::HeadId = AddDisciple(); }},
                                {Text(Msg::NotEnoughHerbs, 3), [&] { stock[43] = 8; }}});
  // The brew must finish even if the head has left in the meantime.
  Herb::HeadId = None;
  FinishBrewing(0);
  // A batch takes 3 herbs: 8 make two batches and leave 2, and the two products may be of either
  // kind.
  EXPECT_EQ(stock[43], 2);
  EXPECT_EQ(stock[27] + stock[41], 2);
  EXPECT_EQ(Herb::MaterialCount, 0);
}

TEST(Forging, LuckWearsDownTheLowerGradesAndNeverTheBest) {
  const struct {
    // A talisman takes 20 off the lowest grade and luck takes its own amount; what the lowest
    // cannot give comes off the next. One talisman and luck 11 leave 60 - 20 - 11 = 29, while
    // three and luck 21 leave 0 and 34 - 21 = 13. Luck below zero changes nothing.
    int talismans;
    float luck;
    std::array<float, 3> weights;
  } cases[] = {{0, -5, {60, 34, 6}}, {1, 11, {29, 34, 6}}, {3, 0, {0, 34, 6}},
               {3, 21, {0, 13, 6}},  {3, 34, {0, 0, 6}},   {3, 90, {0, 0, 6}}};
  for (const auto& [talismans, luck, weights] : cases)
    EXPECT_EQ(GetProduceProb(0, talismans, luck), weights) << luck;
}

TEST(Forging, FiveCostFiveTimesAsMuchOfEverything) {
  FoundWorld();
  auto& stock = Player::OurItemsCount;
  std::ranges::fill(stock, 0);
  // Every stock is one short of the price for five: 10 ore, 25,000 in money, and 15 talismans at 3
  // apiece.
  stock[Ore] = 9;
  stock[Talisman] = 14;
  Player::Money = 24'999;
  WeaponMaker::LuckyItemCount = 3;
  ExpectRefusals(
      [] { return StartForging(0, 5); },
      {{Msg::NoHeadToForge, [] { WeaponMaker::HeadId = AddDisciple(); }},
       {Msg::NotEnoughMaterials, [&] { ++stock[Ore]; }},
       {Msg::NotEnoughMoney, [] { ++Player::Money; }},
       {Text(Msg::NotEnoughOf, Text(GameConfig::Item[Talisman].NameId)), [&] { ++stock[Talisman]; }}});
  // Checks the three remainders in one sum, as each of them should be nothing.
  EXPECT_EQ(Player::Money + stock[Ore] + stock[Talisman], 0);

  FinishForging(5);
  EXPECT_EQ(stock[1] + stock[2], 5) << "three talismans rule out the lowest grade";
  EXPECT_EQ(WeaponMaker::LuckyItemCount, 0);
  EXPECT_EQ(WeaponMaker::MakeId, None);
}

TEST(Forging, TheSiteAddsItsLuckAndOnlyBetterRecipesTurnUpGems) {
  FoundWorld();
  Schools::SceneId[PlayerSchool] = 4;
  const auto forgeMany = [](int recipe) {
    const TipLog said;
    for (int i = 0; i < 3000; ++i) {
      // Set anew on each turn, because finishing a forging clears it.
      WeaponMaker::MakeId = recipe;
      FinishForging(1);
    }
    return std::ssize(said.tips);
  };
  EXPECT_EQ(forgeMany(1), 0);
  // The site's luck takes 10 off weights of 60, 34 and 6, so the lowest grade has 50 of 90, or
  // about 1666 in 3000. Without it the share would be 1800, outside the tolerance.
  EXPECT_NEAR(Player::OurItemsCount[3], 3000 * 50 / 90, 70);

  const int gems = Player::Gem;
  const auto finds = forgeMany(2);
  // About 203 finds are expected, each announced by one tip and worth 20 gems on average.
  EXPECT_NEAR(finds, 3000 * 0.0676, 45);
  EXPECT_NEAR(Player::Gem - gems, finds * 20, 70);
}

}  // namespace
