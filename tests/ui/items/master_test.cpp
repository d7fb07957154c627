/*
 * Exercises the window about the master, whose data sit in row 0 of the disciple arrays. The tests
 * write levels, artefacts or buffs straight into the game state, work the window by script, and
 * compare its labels and the state afterwards. They cover the realm and name, the artefact slots
 * with the gift of a pill, and the details of traits and buffs. Time is played on where a buff has
 * to run out.
 */
#include "design/realms.h"
#include "screen/screen_test.h"
#include "sim/buffs.h"
#include "state/game_data.h"
#include "support/invariants.h"
#include "ui/items/master_window.h"

namespace Npc = GameData::Npc;
namespace Player = GameData::Player;

namespace {

constexpr int Master = 0;

using MasterWindow = ScreenTest;

TEST_F(MasterWindow, ShowsTheRealmAndTakesANewName) {
  FoundWorld();
  Enter();
  Npc::Level[Master] = 5;
  // One and a half times what level 5 asks for, so the label must read 150.00% and not stop at
  // 100.
  Npc::Exp[Master] = GameConfig::Level[5].Condition * 3 / 2;
  // The first confirm comes before anything is typed and has to be refused with EnterAName. The
  // dialog stays open, so the name can be typed and confirmed after that.
  Run(R"(
    tap mainUI/function/img_back/btns/btn_head
    expect ui_headinfo/window/img_back/level 开光150.00%
    expect ui_headinfo/window/img_back/info/Age/num ???
    tap ui_headinfo/window/img_back/btn_changename
    tap ui_headinfo/window/img_back/changename/btn_confirm
    type 清玄子
    tap ui_headinfo/window/img_back/changename/btn_confirm
    expect ui_headinfo/window/img_back/name 清玄子
  )");
  EXPECT_TRUE(said.Has(Msg::EnterAName));
  EXPECT_EQ(Npc::Name[Master], "清玄子");

  // At the top realm the label is the bare name of the realm, without a percentage. The level is
  // changed under an open window, which has to pick it up within the second.
  Npc::Level[Master] = GameConfig::TopRealm;
  Run(R"(
    wait 1
    expect ui_headinfo/window/img_back/level 大乘
    tap ui_headinfo/window/btn_close
    hidden ui_headinfo
    tap mainUI/btn_management
    expect ui_management/window/img_back/head/name 清玄子
  )");
}

TEST_F(MasterWindow, AnArtefactIsGivenOnlyWithASlotFreeAndGoesIntoTheFirst) {
  FoundWorld();
  // The three slots are filled so that giving is refused before the item list even opens.
  Npc::Fabao[0][Master] = 23;
  Npc::Fabao[1][Master] = 26;
  Npc::Fabao[2][Master] = 20;
  Player::OurItemsCount[0] = Player::OurItemsCount[40] = 1;
  Enter();
  Scene::Get<UI_HeadInfo>().OpenWindow();
  Run("tap ui_headinfo/window/img_back/btn_give_artefact\nhidden ui_items");
  EXPECT_TRUE(said.Has(Msg::ArtefactSlotsFull));

  Run(R"(
    tap ui_headinfo/window/img_back/item/scroll/grid/#26
    tap ui_iteminfo/window/img_back/btn_getback
    tap tips/open/@0/img_back/btn_confirm
    tap ui_headinfo/window/img_back/item/scroll/grid/#-1
    tap ui_items/window/img_back/scroll/grid/#0
    tap ui_items/window/img_back/scroll/grid/#0
    tap ui_headinfo/window/img_back/btn_give_pill
    tap ui_items/window/img_back/scroll/grid/#40
    tap ui_items/window/img_back/scroll/grid/#40
    wait 1
    shown ui_headinfo/window/img_back/item/scroll/grid/#0
    shown ui_headinfo/window/img_back/buff/scroll/grid/@0
  )");
  // Taking back 26 empties the second slot, yet the sword goes into the first. The artefact 23
  // that was there returns to stock, so both 23 and 26 are counted once.
  EXPECT_EQ(Npc::Fabao[0][Master], 0);
  EXPECT_EQ(Player::OurItemsCount[23], 1);
  EXPECT_EQ(Player::OurItemsCount[26], 1);
  EXPECT_EQ(FindBrokenInvariant(), "");
}

TEST_F(MasterWindow, ExplainsTraitsAndFollowsABuffToItsEnd) {
  FoundWorld();
  Npc::Character[1][Master] = Trait::Warlike;
  const int other = AddDisciple();
  Enter();
  BuffManager::AddBuff(Master, BuffType_Hurt);
  BuffManager::AddBuff(Master, BuffType_Hurt);
  Scene::Get<UI_HeadInfo>().OpenWindow();
  // Two equal buffs show as one entry of 2 layers. After 10 seconds its time reads twenty-odd
  // seconds, and after 32 it has left the list.
  Run(R"(
    tap ui_headinfo/window/img_back/character/scroll/grid/#1
    expect ui_characterinfo/window/img_back/name 战意
    tap ui_characterinfo/window/btn_close
    tap ui_headinfo/window/img_back/buff/scroll/grid/@0
    expect ui_buffinfo/window/img_back/count 当前：2层
    play 10
    contains ui_buffinfo/window/img_back/time 0:2
    play 22
    hidden ui_headinfo/window/img_back/buff/scroll/grid/@0
  )");

  // The freed record now counts somebody else's injury down.
  BuffManager::AddBuff(other, BuffType_Injury);
  // The info window is still open on the buff that has ended. It must keep its last text and not
  // take up the other disciple's buff from the reused record.
  Run("play 2\nexpect ui_buffinfo/window/img_back/count 当前：2层");
}

}  // namespace
