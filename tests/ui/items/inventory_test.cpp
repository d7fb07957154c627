/*
 * Checks the item list and the item detail window in their different uses: giving to a disciple,
 * dismantling, presenting to a school, using from the storehouse and taking an artefact back.
 * Stock sets the exact item counts and enters the scene, a test opens the windows in one mode, and
 * taps on rows named by item id do the rest. Results are read from the shared stock array and the
 * disciple's row. After each test TearDown searches the state for a broken invariant, so a test
 * that bends the state by hand has to leave it consistent.
 */
#include <algorithm>

#include "screen/screen_test.h"
#include "sim/items.h"
#include "sim/npc_progress.h"
#include "state/game_data.h"
#include "support/invariants.h"
#include "ui/common/guide_tip.h"
#include "ui/items/inventory_window.h"
#include "ui/items/item_window.h"

namespace Npc = GameData::Npc;
namespace Player = GameData::Player;
namespace Schools = GameData::Schools;
namespace WeaponMaker = GameData::WeaponMaker;

namespace {

constexpr int Sword = 0;
constexpr int FoundationBell = 3;
constexpr int CheapPill = 27;
constexpr int TalentPill = 39;
constexpr int LifespanPill = 40;
constexpr int Herb = 43;
constexpr int BellRecipe = 49;
constexpr int Chest = 57;

// A reference to the live array, so a test sees changes made by the windows and can change a count
// behind their back.
auto& stock = Player::OurItemsCount;

class Inventory : public ScreenTest {
 protected:
  // Counts are cleared before the given ones are assigned, so whatever a new world starts with
  // does not show up in the lists. If an id is given twice, the later count stands.
  void Stock(std::initializer_list<Reward> items, int language = 0) {
    FoundWorld();
    disciple = AddDisciple();
    // One past the last step keeps the tutorial out of the way. Tests about a guide step set the
    // index again after this call.
    Player::GuideTipIndex = GameDefine::MaxGuideTipNum + 1;
    std::ranges::fill(stock, 0);
    for (const auto [id, count] : items) stock[id] = count;
    Enter(language);
  }

  void TearDown() override { EXPECT_EQ(FindBrokenInvariant(), ""); }

  static UI_Items& Items() { return Scene::Get<UI_Items>(); }
  static UI_ItemInfo& Detail() { return Scene::Get<UI_ItemInfo>(); }

  void Tap(int itemId) { game->Tap("ui_items/window/img_back/scroll/grid/#" + std::to_string(itemId)); }

  // The 0.2 seconds lie inside the time in which a second tap still makes a pair. A lone tap shows
  // no details at 0.3 seconds and has them by 0.4.
  void DoubleTap(int itemId) {
    Tap(itemId);
    game->Wait(0.2f);
    Tap(itemId);
  }

  // Returns the ids in grid order and skips hidden rows, so comparisons with it check the order as
  // well as the contents.
  std::vector<int> Listed() const {
    std::vector<int> ids;
    for (const Node& row : game->At("ui_items/window/img_back/scroll/grid").Children()) {
      if (row.IsShown()) ids.push_back(row.Tag().ID);
    }
    return ids;
  }

  int disciple = None;
};

TEST_F(Inventory, OneTapShowsAndTwoGiveTheItemOfTheSecond) {
  Stock({{Sword, 2}, {FoundationBell, 1}, {TalentPill, 1}});
  Player::GuideTipIndex = static_cast<int>(GuideStep::GiveArtefact);
  Items().OpenWindow(ItemType::Artefact, disciple);
  EXPECT_EQ(Listed(), (std::vector{Sword, FoundationBell}));

  Tap(Sword);
  Run(R"(
    wait 0.3
    hidden ui_iteminfo
    wait 0.1
    expect ui_iteminfo/window/img_back/att/Attack/num 99
    contains ui_iteminfo/window/img_back/info 需要凡人境界
    hidden ui_iteminfo/window/img_back/btn_getback
    tap ui_iteminfo/window/btn_close
  )");

  // A refused gift must leave the tutorial at its step. The later gift of the sword is what moves
  // it on to GivePill.
  DoubleTap(FoundationBell);
  EXPECT_TRUE(said.Has(Msg::RealmTooLowForItem));
  EXPECT_TRUE(GuideTip::IsAt(GuideStep::GiveArtefact));

  // Two quick taps make a pair even on different rows, and the second row decides: the sword is
  // given, not the bell.
  Tap(FoundationBell);
  Tap(Sword);
  Run("wait 1\nhidden ui_items\nhidden ui_iteminfo");
  EXPECT_EQ(Npc::Fabao[0][disciple], Sword);
  EXPECT_EQ(stock[Sword], 1);
  EXPECT_TRUE(GuideTip::IsAt(GuideStep::GivePill));
}

TEST_F(Inventory, ThePillListReturnsWhileAnotherCanFollow) {
  Stock({{TalentPill, 3}, {LifespanPill, 2}});
  Player::GuideTipIndex = static_cast<int>(GuideStep::GivePill);
  // The talent pills go from 3 to 0 over the first three rows. With 2 left the list stays away
  // because of the tutorial, with 1 left it returns, and with 0 it has nothing more to offer. The
  // lifespan pill still has 1 left, yet the list stays closed.
  const struct {
    const char* when;
    int pill;
    bool returns;
  } gives[] = {{"in the tutorial", TalentPill, false},
               {"with one left", TalentPill, true},
               {"with none left", TalentPill, false},
               {"while digesting", LifespanPill, false}};
  for (const auto [when, pill, returns] : gives) {
    SCOPED_TRACE(when);
    const int before = stock[pill];
    // After the row that returns, the list is already open and is used as it stands, which also
    // proves that the returned list still works.
    if (!Items().IsOpen()) Items().OpenWindow(ItemType::Pill, disciple);
    DoubleTap(pill);
    EXPECT_EQ(stock[pill], before - 1);
    // The list is still hidden 0.9 seconds after the gift, and by 1.1 seconds it must be back if
    // it is coming back.
    Run("wait 0.9\nhidden ui_items\nwait 0.2");
    EXPECT_EQ(Items().IsOpen(), returns);
  }
}

TEST_F(Inventory, GivesNothingToTheDeadNorToWhoeverTakesTheirRow) {
  Stock({{Sword, 1}, {TalentPill, 1}});
  for (const auto& [type, itemId] : {std::pair{ItemType::Artefact, Sword}, {ItemType::Pill, TalentPill}}) {
    const int PId = AddDisciple();
    Items().OpenWindow(type, PId);
    NpcManager::NpcDie(PId);
    const bool rowReused = type == ItemType::Pill;
    // The dead disciple's row is made to look like a living member of our school, as if a newcomer
    // had taken it. A look at the Death flag alone would now let the pill through, so the window
    // has to know that its target was somebody else.
    if (rowReused) Npc::Death[PId] = 0, Npc::School[PId] = PlayerSchool;
    said.Clear();
    DoubleTap(itemId);
    EXPECT_TRUE(said.Has(Msg::DiscipleIsDead));
    EXPECT_FALSE(Items().IsOpen());
    EXPECT_EQ(stock[itemId], 1);
    EXPECT_EQ(Npc::Fabao[0][PId], None);
    // Puts the row back to dead and without a school before TearDown checks the invariants.
    if (rowReused) Npc::Death[PId] = 1, Npc::School[PId] = None;
  }
}

TEST_F(Inventory, DismantlesAWholeStack) {
  Stock({{Sword, 1}, {FoundationBell, 3}, {Herb, 5}});
  GameTip::SystemTip_OpenWindow(Msg::Hint, TipWindow::Items);
  Run("tap tips/open/@0/img_back/btn_view\ntap ui_items/window/btn_dismantle");
  DoubleTap(FoundationBell);
  // One double tap dismantles the 3 bells together, and at 2 stones for each of them the reward
  // shows 6.
  Run(R"(
    expect ui_reward/window/img_back/grid/#42/count 6
    tap ui_reward/window/img_back/grid/#42
    expect ui_iteminfo/window/img_back2/name 玄灵石
  )");
  EXPECT_EQ(stock[FoundationBell], 0);
  // The herbs are still in stock but do not appear, since this list leaves out what it does not
  // dismantle.
  EXPECT_EQ(Listed(), std::vector{Sword});
}

TEST_F(Inventory, PresentsOnlyWhatIsWorthItAndStillInStock) {
  Stock({{Sword, 1}, {FoundationBell, 1}, {CheapPill, 1}, {Herb, 5}});
  // Our own school is refused as a receiver, so the list does not open.
  Items().OpenWindow_SchoolGift(PlayerSchool);
  EXPECT_FALSE(Items().IsOpen());

  Items().OpenWindow_SchoolGift(2);
  EXPECT_EQ(Listed(), (std::vector{Sword, FoundationBell, CheapPill}));
  const int relation = Schools::Relation[PlayerSchool][2];
  DoubleTap(CheapPill);
  EXPECT_TRUE(said.Has(Msg::GiftTooCheap));
  // The bell disappears from stock while its row is still on show. The double tap must then drop
  // the row and give nothing.
  stock[FoundationBell] = 0;
  DoubleTap(FoundationBell);
  EXPECT_EQ(Listed(), (std::vector{Sword, CheapPill}));
  DoubleTap(Sword);
  EXPECT_EQ(Schools::Relation[PlayerSchool][2], relation + 1);
  EXPECT_FALSE(Items().IsOpen());
}

TEST_F(Inventory, TreasuresAndRecipesAreUsedOnlyFromTheStorehouse) {
  Stock({{Chest, 6}, {BellRecipe, 2}});
  // Opened on its own, outside the storehouse, the same detail window offers no use button.
  Detail().OpenWindow_T(Chest);
  Run("hidden ui_iteminfo/window/img_back2/btn_use\ntap ui_iteminfo/window/btn_close");

  int rewards = 0;
  Listener listener;
  Signals::RewardPaid.Connect(listener, [&](const RewardList&) { ++rewards; });
  Items().OpenWindow_All();
  // One chest of 6 is opened first, leaving 5, and then the rest together. The rest pay as a
  // single reward, so the listener counts 2 and not 6. The first recipe is learned by using it;
  // the second then shows that it is already known and can't be used.
  Run(R"(
    tap ui_items/window/img_back/scroll/grid/#57
    tap ui_iteminfo/window/img_back2/btn_use
    tap ui_reward/window/btn_close
    expect ui_items/window/img_back/scroll/grid/#57/count 5
    tap ui_items/window/img_back/scroll/grid/#57
    tap ui_iteminfo/window/img_back2/btn_alluse
    tap ui_reward/window/btn_close
    hidden ui_items/window/img_back/scroll/grid/#57

    tap ui_items/window/img_back/scroll/grid/#49
    hidden ui_iteminfo/window/img_back2/btn_alluse
    hidden ui_iteminfo/window/img_back2/state_have
    tap ui_iteminfo/window/img_back2/btn_use
    tap ui_items/window/img_back/scroll/grid/#49
    shown ui_iteminfo/window/img_back2/state_have
    hidden ui_iteminfo/window/img_back2/btn_use
  )");
  EXPECT_EQ(rewards, 2);
  EXPECT_EQ(WeaponMaker::RecipeState[1], 1);
}

TEST_F(Inventory, AFullStorehouseShowsOnlyWholeRowsDownToTheLastAtEitherHeightInEitherScript) {
  const struct {
    int screen;
    int language;
    bool gift;  // which has no button beneath the shelves
  } looks[] = {{1280, 0, false}, {1280, 1, true}, {1600, 1, false}};
  for (const auto [screen, language, gift] : looks) {
    SCOPED_TRACE(screen);
    // The height has to be set before Stock, because Stock enters the scene that is laid out for
    // it.
    height = screen;
    Stock({}, language);
    // Every item gets a count so that the list is as long as it can be. This happens after Enter
    // but before the window opens and reads the stock.
    std::ranges::fill(stock, 3);
    gift ? Items().OpenWindow_SchoolGift(2) : Items().OpenWindow_All();
    Run("draw");
    const Node list = game->At("ui_items/window/img_back/scroll");
    EXPECT_EQ(CutRows(list), std::vector<int>{});
    ScrollToEnd(list);
    EXPECT_EQ(CutRows(list), std::vector<int>{});
    // Tapping the last row proves that the end of the list can be reached by a finger and isn't
    // merely drawn.
    Tap(Listed().back());
    Run("wait 0.5\nshown ui_iteminfo\ntap ui_iteminfo/window/btn_close");
  }
}

TEST_F(Inventory, AnArtefactIsTakenBackOnlyFromOurOwnWhoAreLivingAndFree) {
  Stock({});
  // The holder here is the head of another school, whose artefacts we may look at but not take.
  Detail().OpenWindow(Sword, Schools::HeadId[1]);
  Run("hidden ui_iteminfo/window/img_back/btn_getback");

  Npc::Fabao[0][disciple] = Sword;
  Npc::State[disciple] = NpcState_Treasure;
  Detail().OpenWindow(Sword, disciple);
  Run("tap ui_iteminfo/window/img_back/btn_getback");
  EXPECT_TRUE(said.Has(Msg::TooBusyToTakeBack));

  Npc::State[disciple] = NpcState_Study;
  Run("tap ui_iteminfo/window/img_back/btn_getback\ntap tips/open/@0/img_back/btn_cancel");
  EXPECT_EQ(stock[Sword], 0);

  // Death returns the artefact by itself.
  Run("tap ui_iteminfo/window/img_back/btn_getback");
  // The question is already open when the disciple dies, so the sword is back in stock before the
  // answer is given. Confirming late must not return it again: the count has to be 1, not 2.
  NpcManager::NpcDie(disciple);
  Run("tap tips/open/@0/img_back/btn_confirm\nhidden ui_iteminfo");
  EXPECT_EQ(stock[Sword], 1);
}

}  // namespace
