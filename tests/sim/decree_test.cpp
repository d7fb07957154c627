/*
 * Checks how a decree hands pills from the common store to the disciples within its talent band
 * and realm. The fixture founds a world and listens to PillTaken, so fed_ holds the takers in
 * order. Tests set the stock, issue a decree and compare takers, leftovers and message lines.
 */
#include "sim/decree.h"

#include <gtest/gtest.h>

#include "sim/buffs.h"
#include "sim/pills.h"
#include "state/game_data.h"
#include "support/world.h"

namespace {

using namespace GameData;
using GameLogic::IssueDecree;

// These serve both as indexes into Player::OurItemsCount and as the pill ids a decree names.
constexpr int RealmTwoPill = 28;
constexpr int TalentPill = 39;
constexpr int HealingPill = 41;

class DecreeTest : public ::testing::Test {
 protected:
  DecreeTest() {
    FoundWorld();
    Signals::PillTaken.Connect(listener_, [this](int PId) { fed_.push_back(PId); });
  }

  static int Add(int level, float talent) {
    const int PId = AddDisciple(level);
    Npc::Talent[PId] = talent;
    return PId;
  }

  Listener listener_;
  std::vector<int> fed_;
};

TEST_F(DecreeTest, SharesTheStoreOutWithinTheRangeAndSaysSoOnce) {
  const int first = Add(1, 1.0f);
  Add(1, 1.54f);
  Add(3, 1.0f);
  const int second = Add(2, 1.3f);
  Player::OurItemsCount[TalentPill] = 3;
  const int allegiance = Npc::Allegiance[first] = 50;
  const TipLog said;

  // Talent 1.54 is outside band 1 and level 3 is above realm 2, which leaves two takers. Three
  // pills go round them in turn: first, second, first.
  EXPECT_TRUE(IssueDecree({.pill = TalentPill, .talentBand = 1, .realm = 2}));
  EXPECT_EQ(fed_, (std::vector{first, second, first}));
  EXPECT_EQ(Npc::Allegiance[first], allegiance + 10);
  EXPECT_EQ(said.lines, std::vector{Text(Msg::DecreeCarriedOut)});
}

TEST_F(DecreeTest, GoesOnPastOneWhoRefusesAndEndsWhenAllDo) {
  const int untaught = Add(2, 1.0f);
  Npc::Skill[0][untaught] = None;
  const int taught = Add(2, 1.0f);
  Player::OurItemsCount[RealmTwoPill] = 1000;

  EXPECT_TRUE(IssueDecree({.pill = RealmTwoPill, .talentBand = 4, .realm = 2}));
  // More than four pills taken shows that the rounds go on past the refusals. The stock left over
  // shows that the decree ended because nobody took another pill, not because the 1000 ran out.
  EXPECT_GT(fed_.size(), 4u);
  EXPECT_EQ(fed_, std::vector(fed_.size(), taught));
  EXPECT_GT(Player::OurItemsCount[RealmTwoPill], 0);
}

TEST_F(DecreeTest, HealsEachOfTheInjuredOnce) {
  Add(1, 1.0f);
  const int injured = Add(1, 1.0f);
  BuffManager::AddBuff(injured, BuffType_Injury);
  Player::OurItemsCount[HealingPill] = 5;

  EXPECT_TRUE(IssueDecree({.pill = HealingPill, .talentBand = 4, .realm = 12}));
  // Both decrees return true although one pill is taken between them, so true does not mean that
  // somebody was fed.
  EXPECT_TRUE(IssueDecree({.pill = HealingPill, .talentBand = 4, .realm = 12}));
  EXPECT_EQ(fed_, std::vector{injured});
}

TEST_F(DecreeTest, RefusesForTheStoreThenThePillThenTheRange) {
  Add(1, 1.0f);
  // The first row has an empty store and also a realm below the one the second row finds too low,
  // so its message proves that the store is checked first.
  const struct {
    int stock;
    int realm;
    Msg refusal;
  } cases[] = {
      {0, 0, Msg::NotEnoughPills}, {1, 1, Msg::DecreePillTooStrong}, {1, 12, Msg::DecreeNoCandidates}};
  for (const auto& c : cases) {
    Player::OurItemsCount[RealmTwoPill] = c.stock;
    const TipLog said;
    EXPECT_FALSE(IssueDecree({.pill = RealmTwoPill, .talentBand = 4, .realm = c.realm}));
    EXPECT_EQ(said.lines, std::vector{Text(c.refusal)});
  }
  EXPECT_TRUE(fed_.empty());
}

}  // namespace
