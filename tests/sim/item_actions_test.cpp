/*
 * Checks handing artefacts to disciples and presenting items to a rival school. Each case founds a
 * fresh world, reads the starting numbers, acts and then compares differences in stock,
 * allegiance, attack, power and relation, so the tests depend on changes rather than on how the
 * world begins.
 */
#include "sim/item_actions.h"

#include <gtest/gtest.h>

#include "design/items.h"
#include "state/game_data.h"
#include "support/invariants.h"
#include "support/world.h"

using namespace GameData;
using namespace ItemManager;

namespace {

constexpr int PlainSword = 0;
constexpr int FineSword = 2;
constexpr int FoundationBell = 3;

TEST(ItemActions, OnlyTheFirstArtefactEarnsAllegianceAndTakingItBackCostsIt) {
  FoundWorld();
  const int PId = AddDisciple(3);
  const int attack = Npc::Attack[PId];
  const int power = Schools::Power[PlayerSchool];
  auto& stock = Player::OurItemsCount;
  stock[PlainSword] = stock[FineSword] = stock[FoundationBell] = 1;
  Npc::Allegiance[PId] = 90;

  EXPECT_FALSE(GiveArtefact(PId, FoundationBell));
  EXPECT_EQ(stock[FoundationBell], 1);

  // The second sword replaces the first, which returns to stock. Allegiance rises by 5 for the
  // first one only: 90 to 95, not 100.
  EXPECT_TRUE(GiveArtefact(PId, PlainSword));
  EXPECT_TRUE(GiveArtefact(PId, FineSword));
  EXPECT_EQ(Npc::Allegiance[PId], 95);
  EXPECT_EQ(stock[PlainSword], 1);
  EXPECT_EQ(stock[FineSword], 0);
  EXPECT_EQ(Npc::Attack[PId], attack + 283);
  EXPECT_GT(Schools::Power[PlayerSchool], power);

  TakeBackArtefact(PId, FineSword);
  // The repeat must do nothing, or stock would reach 2 and allegiance 85.
  TakeBackArtefact(PId, FineSword);
  EXPECT_EQ(stock[FineSword], 1);
  EXPECT_EQ(Npc::Allegiance[PId], 90);
  EXPECT_EQ(Npc::Attack[PId], attack);
  EXPECT_EQ(Schools::Power[PlayerSchool], power);
  EXPECT_EQ(FindBrokenInvariant(), "");
}

TEST(ItemActions, AGiftsWorthRoundsHalvesToTheEvenNeighbour) {
  constexpr int Rival = 1;
  // The gain is 6 percent of the value: 25 gives 1.5, rounded to 2, but 75 gives 4.5, rounded to
  // 4.
  const struct {
    int itemId, value, gain;
  } gifts[] = {{28, 7, 0}, {0, 14, 1}, {1, 25, 2}, {6, 75, 4}, {20, 1087, 65}};
  for (const auto [itemId, value, gain] : gifts) {
    SCOPED_TRACE(value);
    FoundWorld();
    Player::OurItemsCount[itemId] = 2;
    const int relation = Schools::Relation[PlayerSchool][Rival];
    const int power = Schools::Power[Rival];
    // A gift that would gain nothing is refused, stays in stock and adds no power.
    const bool accepted = gain > 0;
    EXPECT_EQ(GiveToSchool(Rival, itemId), accepted);
    EXPECT_EQ(Schools::Relation[Rival][PlayerSchool], relation + gain);
    EXPECT_EQ(Schools::Power[Rival], power + (accepted ? value : 0));
    EXPECT_EQ(Player::OurItemsCount[itemId], accepted ? 1 : 2);
  }
}

}  // namespace
