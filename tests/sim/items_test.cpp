/*
 * Exercises reward payouts, drop rolls and pills in a fresh world whose stock has been emptied.
 * The fixture listens for paid rewards and keeps each list, while a tip log collects gains and
 * lines, so a test can compare what was announced with what the tables now hold. Pills go through
 * one helper that also checks whether the pill was used up.
 */
#include "sim/items.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "design/game_define.h"
#include "sim/buffs.h"
#include "sim/npc_queries.h"
#include "sim/pills.h"
#include "sim/skill_slots.h"
#include "state/game_data.h"
#include "support/world.h"

using namespace GameData;
using namespace ItemManager;
using namespace testing;

namespace {

enum : int {
  MainPill = 27,
  FineMainPill = 31,
  TechniquePill = 32,
  UltimatePill = 35,
  TraitPill = 38,
  TalentPill = 39,
  LifespanPill = 40,
  HealingPill = 41,
};

class Items : public Test {
 protected:
  Items() {
    FoundWorld();
    std::ranges::fill(Player::OurItemsCount, 0);
    Signals::RewardPaid.Connect(listener, [this](const RewardList& list) { shown.push_back(list); });
  }

  // The last line shown when the NPC is given the pill.
  std::string Give(int PId, int pill, bool taken = true) {
    // Exactly one pill is stocked, so afterwards 0 means taken and 1 means refused.
    Player::OurItemsCount[pill] = 1;
    EXPECT_EQ(NpcUseItem(PId, pill), taken) << "pill " << pill;
    EXPECT_EQ(Player::OurItemsCount[pill], taken ? 0 : 1);
    return log.lines.empty() ? "" : log.lines.back();
  }

  TipLog log;
  Listener listener;
  std::vector<RewardList> shown;
};

TEST_F(Items, ARewardPaysItemsRecipesHerbsAndOneSumOfEachCurrency) {
  Herb::HerbLevel = 3;
  // The two -1 entries reach the gains as one sum, 30 + 20 = 50. Item 49 turns into a recipe and
  // never enters stock. At herb level 3, item 43 lands as item 46, three further on, while 47
  // stays 47.
  const RewardList list{{5, 1}, {-1, 30}, {-2, 1000}, {-1, 20}, {49, 1}, {43, 2}, {47, 4}, {-3, 9}};
  GetReward(list);
  EXPECT_THAT(log.gains, ElementsAre(50, 1000));
  EXPECT_THAT(shown, ElementsAre(list));
  EXPECT_EQ(WeaponMaker::RecipeState[1], 1);
  for (const auto& [item, count] : {std::pair{5, 1}, {49, 0}, {43, 0}, {46, 2}, {47, 4}}) {
    EXPECT_EQ(Player::OurItemsCount[item], count) << item;
  }
  // Asking for 5 when 4 are held must take none.
  UseItem(47, 5);
  EXPECT_EQ(Player::OurItemsCount[47], 4);
}

TEST_F(Items, ARewardMayExceedAnIntAndIsNotCountedPastTheCap) {
  // Each entry fits a 32-bit int, but their sum of 4,000,000,000 does not, so the adding needs a
  // wider type.
  const RewardList hoard{{RewardId::Money, 2'000'000'000}, {RewardId::Money, 2'000'000'000}};
  GetReward(hoard);
  EXPECT_EQ(Player::AllMoney, 4'000'000'000);

  Player::Money = GameDefine::maxMoney - 1;
  GetReward(hoard);
  EXPECT_EQ(Player::Money, GameDefine::maxMoney);
  EXPECT_EQ(Player::AllMoney, 4'000'000'000);
}

TEST_F(Items, DropsAreRolledIntoOneList) {
  // The call with a count of 0 announces nothing, so only the second one leaves a list.
  Base::GetDropReward(0, 0);
  Base::GetDropReward(21, 1);
  EXPECT_THAT(shown, ElementsAre(RewardList{{-2, 615562}, {-1, 125}, {50, 1}, {51, 1}}));

  Base::GetDropReward(0, 800);
  EXPECT_EQ(shown.back().size(), 1600u);
  // About one roll in eight gives item 5, so 800 rolls give about 100. Each of the others gives
  // three of item 42, which makes the next check exact.
  EXPECT_NEAR(Player::OurItemsCount[5], 100, 30);
  EXPECT_EQ(Player::OurItemsCount[42], 3 * (800 - Player::OurItemsCount[5]));
}

TEST_F(Items, APillThatWouldDoNoGoodIsRefusedAndKept) {
  const int capped = AddDisciple(4);
  Npc::Talent[capped] = 2.5f;
  // Both skills already stand at the researched level of 2, so neither skill pill could add
  // anything.
  Skill::StudyLevel[3] = Skill::StudyLevel[7] = 2;
  NpcManager::SetSkillSlot(capped, 1, 3, 2);
  NpcManager::SetSkillSlot(capped, 2, 7, 2);
  BuffManager::AddBuff(capped, BuffType_MedicineCoolDown);
  // The cooldown is running for this disciple in every row, yet only the lifespan and healing
  // pills are refused because of it.
  const std::tuple<int, int, std::string> cases[] = {
      {capped, FineMainPill, "境界需要达到金丹才能使用"},
      {AddDisciple(12), MainPill, Text(Msg::PillAtTopRealm)},
      {AddDisciple(0), MainPill, Text(Msg::PillNeedsMainMethod)},
      {capped, MainPill, Text(Msg::PillAtMethodCap)},
      {capped, TalentPill, Text(Msg::PillAtTopTalent)},
      {capped, TechniquePill, Text(Msg::PillNeedsTechnique)},
      {capped, UltimatePill, Text(Msg::PillNeedsUltimate)},
      {capped, LifespanPill, Text(Msg::PillCooldown, 60)},
      {capped, HealingPill, Text(Msg::PillCooldown, 60)},
  };
  for (const auto& [PId, pill, refusal] : cases) EXPECT_EQ(Give(PId, pill, false), refusal);
  EXPECT_FALSE(NpcUseItem(capped, TraitPill)) << "there is none in stock";
}

TEST_F(Items, SkillPillsReachEverySkillOfTheirKind) {
  const int PId = AddDisciple(3);
  Npc::Allegiance[PId] = 70;
  for (const auto& [slot, skill] : {std::pair{1, 3}, {2, 7}, {3, 5}}) {
    Skill::StudyLevel[skill] = 5;
    // The slot number doubles as the skill's level; with research at 5, all three can still grow.
    NpcManager::SetSkillSlot(PId, slot, skill, slot);
  }
  const std::string line = Give(PId, TechniquePill);
  const int gain = Npc::SkillProgress[1][PId];
  // The bounds lie a tenth either side of 12096: 10886.4 and 13305.6.
  EXPECT_THAT(gain, AllOf(Ge(10886), Lt(13305)));
  EXPECT_EQ(Npc::SkillProgress[2][PId], 0);
  EXPECT_EQ(Npc::SkillProgress[3][PId], gain);
  EXPECT_EQ(line, Text(Msg::TechniqueProgressGained, Npc::Name[PId], gain, FixedText(gain / 6661.76f, 1)));

  Give(PId, UltimatePill);
  Give(PId, MainPill);
  EXPECT_GE(Npc::SkillProgress[2][PId], 21772);
  EXPECT_GE(Npc::Exp[PId], 6048);
  // Three pills at 5 each: 70 to 85. None of them starts the cooldown.
  EXPECT_EQ(Npc::Allegiance[PId], 85);
  EXPECT_FALSE(BuffManager::IsNpcHaveBuff(PId, BuffType_MedicineCoolDown));
}

TEST_F(Items, TheOtherPillsKeepToTheirCaps) {
  const int PId = AddDisciple(1);
  // Only 0.05 is left below the cap of 2.5, and the line must name the gain really made.
  Npc::Talent[PId] = 2.45f;
  EXPECT_THAT(Give(PId, TalentPill), EndsWith("提升了0.05"));

  for (auto& slot : Npc::Character) slot[PId] = Trait::Calm;
  Give(PId, TraitPill);
  EXPECT_GT(Npc::Character[2][PId], Trait::Restless);

  BuffManager::AddBuff(PId, BuffType_Hurt);
  BuffManager::AddBuff(PId, BuffType_Injury);
  Npc::CurLife[PId] = 10;
  Give(PId, HealingPill);
  EXPECT_EQ(Npc::CurLife[PId], 235);
  EXPECT_EQ(Npc::State[PId], NpcState_Study);
  EXPECT_FALSE(BuffManager::IsNpcHaveBuff(PId, BuffType_Hurt));
  // The healing pill has just started the cooldown, so this one is refused.
  Give(PId, LifespanPill, false);

  // The limit is tested before adding: 99,999 may still pass it by gaining 20, while 100,000 gains
  // nothing although the pill is spent. A new elder each time avoids the cooldown.
  for (const auto& [before, after] : {std::pair{99'999, 100'019}, {100'000, 100'000}}) {
    const int elder = AddDisciple();
    Npc::Lifespan[elder] = before;
    Give(elder, LifespanPill);
    EXPECT_EQ(Npc::Lifespan[elder], after);
  }
}

}  // namespace
