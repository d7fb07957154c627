/*
 * Checks the herb field and the forge: their lock, the price and yield of a batch, and what
 * survives a restart. A batch takes its materials at once and delivers after a delay, so most
 * tests act inside that gap, by starting a second batch, finishing an upgrade or quitting. The
 * results are then counted in the store, which starts with nothing but materials.
 */
#include <numeric>

#include "screen/screen_test.h"
#include "state/departments.h"
#include "state/npc.h"
#include "state/player.h"
#include "support/invariants.h"
#include "support/late_game.h"
#include "ui/crafts/forge_window.h"
#include "ui/crafts/herb_window.h"

namespace {

using namespace GameData;

constexpr int Talisman = GameDefine::WeaponMaker_LuckyItemId;

// How many of the items from `first` to `last` are in store.
int Stock(int first, int last) {
  // Both ends are included, hence the + 1 for the end pointer; Stock(27, 27) counts a single item.
  return std::accumulate(&Player::OurItemsCount[first], &Player::OurItemsCount[last] + 1, 0);
}

class Workshops : public ScreenTest {
 protected:
  // A staffed forge and a first-level field, with nothing in store but their materials.
  void EnterWorkshops() {
    LateGame(1, {.recordLines = 0, .oldAffairs = 0});
    // Clearing has to come before the materials are put in, or it would wipe them too.
    std::ranges::fill(Player::OurItemsCount, 0);
    Player::OurItemsCount[KnownItem::ForgeStone] = 100;
    Player::OurItemsCount[Talisman] = 4;
    Player::OurItemsCount[43] = 61;
    Herb::HerbLevel = 0;
    Herb::HerbLeftTime = 400;
    Enter();
  }
};

TEST_F(Workshops, StayShutUntilTheirPoliciesAreResearched) {
  FoundWorld();
  Enter();
  Scene::Get<UI_Herb>().OpenWindow();
  Scene::Get<UI_WeaponMaker>().OpenWindow();
  Run("hidden ui_herb\nhidden ui_weaponmaker");
  // Each of the two windows refuses to open and says so once.
  EXPECT_EQ(said.Count(Text(Msg::UnlockInMainHallFirst)), 2);
}

TEST_F(Workshops, ABrewPaysByTheLevelAtWhichItBeganAndOnlyOnce) {
  EnterWorkshops();
  Scene::Get<UI_Herb>().OpenWindow();
  // Entry #0 is the level the field already has, so tapping it leaves the list open for the taps
  // that follow. Entry #2 is locked while the field is at level 0.
  Run(R"(
    tap ui_herb/window/img_back/herb/btn_upgrade
    tap ui_herb/window/img_back/upgradeList/btn_close
    tap ui_herb/window/img_back/herb/btn_upgrade
    tap ui_herb/window/img_back/upgradeList/img_back/scroll/grid/#0
    shown ui_herb/window/img_back/upgradeList/img_back/scroll/grid/#2/lock
    expect ui_herb/window/img_back/upgradeList/img_back/scroll/grid/#1/cost/num 1500000
    tap ui_herb/window/img_back/upgradeList/img_back/scroll/grid/#1
    expect ui_herb/window/img_back/herb/upgradestate 正在升级2:24
    hidden ui_herb/window/img_back/herb/btn_upgrade
    tap ui_herb/window/img_back/product/btn_make
    expect ui_herb/window/img_back/product/count 1
  )");
  Player::OurItemsCount[43] = 30;
  // Called while the first batch is still brewing, so it must not start another.
  Scene::Get<UI_Herb>().HerbMake();
  // Lets the upgrade finish before the brew does. The stored level then goes from 0 to 1 and is
  // shown as 2.
  Herb::HerbUpgradeLefeTime = 1;
  Run(R"(
    play 3.5
    expect ui_herb/window/img_back/herb/level 2级药田
    expect ui_herb/window/img_back/product/count 27
    tap ui_herb/window/img_back/product/icon
    tap ui_iteminfo/window/btn_close
    tap ui_herb/window/btn_close
    hidden ui_herb
  )");
  // Twenty pills are one batch. That they are only items 27 and 41, with none from 28 to 40, shows
  // that the new level did not count for a brew already begun.
  EXPECT_EQ(Stock(27, 27) + Stock(41, 41), 20);
  EXPECT_EQ(Stock(28, 40), 0);
  EXPECT_EQ(FindBrokenInvariant(), "");
}

TEST_F(Workshops, ForgesOneAndFiveOfTheChosenRecipe) {
  EnterWorkshops();
  Scene::Get<UI_WeaponMaker>().OpenWindow();
  // Four taps add only three talismans, because the fourth meets the limit. Of the four in store
  // one is left, so in the second round two taps add just one.
  Run(R"(
    tap ui_weaponmaker/window/img_back/make/btn_make
    tap ui_weaponmaker/window/makeList/img_back/recipes/scroll/grid/1
    hidden ui_weaponmaker/window/makeList/img_back/recipes/scroll/grid/0/selected
    expect ui_weaponmaker/window/makeList/img_back/produces/scroll2/grid/#42/num 100/4
    expect ui_weaponmaker/window/makeList/img_back/produces/cost/num 13000
    tap ui_weaponmaker/window/makeList/img_back/lucky/btn_add
    tap ui_weaponmaker/window/makeList/img_back/lucky/btn_add
    tap ui_weaponmaker/window/makeList/img_back/lucky/btn_add
    tap ui_weaponmaker/window/makeList/img_back/lucky/btn_add
    expect ui_weaponmaker/window/makeList/img_back/produces/scroll/grid/#0/prob 0.0%
    tap ui_weaponmaker/window/makeList/img_back/btn_make
  )");
  // Comes during the first forging and has to be ignored; the counts at the end would show a
  // seventh piece.
  Scene::Get<UI_WeaponMaker>().Make(1);
  Run(R"(
    play 3.25
    expect ui_weaponmaker/window/makeList/img_back/lucky/num 0
    tap ui_weaponmaker/window/makeList/img_back/lucky/btn_add
    tap ui_weaponmaker/window/makeList/img_back/lucky/btn_add
    expect ui_weaponmaker/window/makeList/img_back/lucky/num 1
    tap ui_weaponmaker/window/makeList/img_back/lucky/btn_sub
    tap ui_weaponmaker/window/makeList/img_back/btn_make2
    play 3.25
    tap ui_weaponmaker/window/makeList/img_back/produces/scroll/grid/#2
    tap ui_iteminfo/window/btn_close
    tap ui_weaponmaker/window/makeList/img_back/produces/scroll2/grid/#42
    tap ui_iteminfo/window/btn_close
    tap ui_weaponmaker/window/makeList/img_back/lucky/item_back
    tap ui_iteminfo/window/btn_close
    tap ui_weaponmaker/window/makeList/btn_close
    contains ui_weaponmaker/window/img_back/record/new 成功炼制出了
    tap ui_weaponmaker/window/btn_close
    hidden ui_weaponmaker
  )");
  EXPECT_TRUE(said.Has(Text(Msg::LuckItemLimit, 3)));
  // Recipe 1 yields items 3 to 5: one piece from the first button and five from the second.
  EXPECT_EQ(Stock(3, 5), 6);
  // Four stones for each piece, so 100 - 24 = 76 remain.
  EXPECT_EQ(Player::OurItemsCount[KnownItem::ForgeStone], 100 - 6 * 4);
  EXPECT_EQ(FindBrokenInvariant(), "");
}

TEST_F(Workshops, QuittingBetweenPriceAndResultLosesNothing) {
  EnterWorkshops();
  Scene::Get<UI_Herb>().HerbMake();
  Scene::Get<UI_WeaponMaker>().Make(5);
  Run("wait 1");
  // Makes sure that neither batch has been delivered yet, since the restart would otherwise prove
  // nothing. The range leaves out the materials still in store.
  ASSERT_EQ(Stock(0, 41), 0);
  Restart();
  Run("play 3");
  // No recipe was chosen here, so the forge made items 0 to 2 of the first one.
  EXPECT_EQ(Stock(0, 2), 5);
  EXPECT_EQ(Stock(27, 41), 20);
}

}  // namespace
