/*
 * Shows the herb field, the list of its levels and the herb it yields, and starts upgrades and
 * brews. What it draws comes from the shared Herb and Player state and from GameConfig::Herb,
 * which is indexed by level. Each row of the list carries its level as its tag, and a tap hands
 * that to UpgradeHerb. RefreshUI refills the list only while it is shown, so the upgrade button
 * fills it before showing it.
 */
#include "ui/crafts/herb_window.h"

#include "design/game_config.h"
#include "sim/herb_field.h"
#include "sim/policies.h"
#include "sim/queries.h"
#include "state/departments.h"
#include "ui/common/action_picture.h"
#include "ui/common/pictures.h"
#include "ui/items/item_window.h"

namespace Herb = GameData::Herb;
namespace Player = GameData::Player;

namespace {

// The field's own card and the rows of the upgrade list describe a level alike.
void ShowField(const Node& card, int level) {
  const auto& field = GameConfig::Herb[level];
  SetIcon(card["icon"], field.Icon);
  // Levels count from 0 but are shown from 1: level 0 reads as 1.
  card["level"].SetText(Text(Msg::HerbFieldLevel, level + 1));
  card["info"].SetText(Text(field.Info));
  card["maintain"].SetText(Text(Msg::UpkeepPerSecond, field.MaintainCost));
}

int CurrentHerb() { return GameConfig::Herb[Herb::HerbLevel].ProduceId; }

}  // namespace

UI_Herb::UI_Herb()
    : Window("ui_herb"),
      herbInfo_(thisUI["window/img_back/herb"]),
      productInfo_(thisUI["window/img_back/product"]),
      ui_upgrade_(thisUI["window/img_back/upgradeList"]),
      upgradeList_(ui_upgrade_["img_back/scroll/grid"],
                   [this](const Node& row) { row.OnClick([this, row] { UpgradeHerb(row.Tag().ID); }); }),
      posts_(thisUI["window/img_back"], Department::HerbField),
      record_(thisUI["window/img_back/record"], RecordType::HerbField) {
  herbInfo_["btn_upgrade"].OnClick([this] {
    LoadUpgradeList();
    ui_upgrade_.Show();
  });
  ui_upgrade_["btn_close"].OnClick([this] { ui_upgrade_.Hide(); });
  // CurrentHerb is asked at the tap, so the item follows the level the field has by then.
  productInfo_["icon"].OnClick([] { Scene::Get<UI_ItemInfo>().OpenWindow_T(CurrentHerb()); });
  productInfo_["btn_make"].OnClick([this] { HerbMake(); });
}

void UI_Herb::OpenWindow() {
  if (!Base::IsPolicyResearched(GameDefine::PolicyId_UnlockHerb))
    return GameTip::SystemMsg(Msg::UnlockInMainHallFirst);
  RefreshUI();
  thisUI.Show();
}

void UI_Herb::CloseWindow() {
  // Hidden on its own, or it would still be open when the window is next shown.
  ui_upgrade_.Hide();
  Window::CloseWindow();
}

void UI_Herb::RefreshUI() {
  posts_.Refresh();
  LoadField();
  LoadUpgradeState();
  LoadProduct();
  if (ui_upgrade_.IsShown()) LoadUpgradeList();
}

void UI_Herb::LoadField() const {
  ShowField(herbInfo_, Herb::HerbLevel);
  const std::string countdown = Base::GetCountdown(Herb::HerbLeftTime);
  herbInfo_["planting"].SetText(countdown.empty() ? "" : countdown + Text(Msg::UntilRipe));
}

void UI_Herb::LoadUpgradeState() const {
  const int next = Herb::HerbLevel + 1;
  const bool upgrading = Herb::HerbUpgradeState == 1;
  // At the top level `next` is one past the table, so `top` must be ruled out before
  // GameConfig::Herb[next] is read. With five levels that is HerbLevel 4 and next 5.
  const bool top = next == std::ssize(GameConfig::Herb);
  herbInfo_["progress"].Show(upgrading);
  herbInfo_["btn_upgrade"].Show(!upgrading && !top);

  const Node state = herbInfo_["upgradestate"];
  if (top) {
    state.SetText(Text(Msg::HerbFieldAtTopLevel));
  } else if (upgrading) {
    const float needTime = GameConfig::Herb[next].UpgradeNeedTime;
    // The time left counts down, so the bar shows the share that has passed: 600 needed and 150
    // left give 0.75.
    herbInfo_["progress/Slider"].SetValue((needTime - Herb::HerbUpgradeLefeTime) / needTime);
    state.SetText(Text(Msg::HerbFieldUpgrading) + Base::GetCountdown(Herb::HerbUpgradeLefeTime));
  } else {
    state.SetText("");
    herbInfo_["btn_upgrade/tip"].Show(GameConfig::Herb[next].UpgradeCost < Player::Money);
  }
}

void UI_Herb::LoadProduct() const {
  const int stock = Player::OurItemsCount[CurrentHerb()];
  SetItemCell(productInfo_["icon"], CurrentHerb());
  productInfo_["name"].SetText(Text(GameConfig::Item[CurrentHerb()].NameId));
  productInfo_["count"].SetNumber(stock);
  productInfo_["btn_make/tip"].Show(stock >= GameConfig::HerbRecipe[Herb::HerbLevel].MaterialsCount);
}

void UI_Herb::LoadUpgradeList() {
  upgradeList_.FillNumbered(std::ssize(GameConfig::Herb), [](const Node& row, int level) {
    // At HerbLevel 2 `next` is 3: rows 0 to 2 read as completed, row 3 shows its cost, and the
    // rows from 4 on are locked.
    const int next = Herb::HerbLevel + 1;
    const int cost = GameConfig::Herb[level].UpgradeCost;
    ShowField(row, level);
    row["state"].SetText(level < next ? Text(Msg::Completed) : "");
    row["lock"].Show(level > next);
    row["cost"].Show(level == next);
    row["cost/num"].SetNumber(cost);
    GameTip::ColorCost(cost, GameTip::PaidIn::Money, row["cost/num"]);
  });
}

void UI_Herb::UpgradeHerb(int level) {
  // Rows of every level lead here, completed and locked ones too. When the game logic refuses, the
  // list stays open.
  if (!GameLogic::UpgradeHerb(level)) return;
  ui_upgrade_.Hide();
  RefreshUI();
}

void UI_Herb::HerbMake() {
  if (brew_.IsWaiting() || !GameLogic::StartBrewing()) return;
  CATransition::PlayCATransition(CATransition::AniType_MakeYao);
  // The level is copied when the brew starts, so an upgrade that ends meanwhile does not change
  // what FinishBrewing is given.
  brew_.Schedule(CATransition::EarlyResultTime,
                 [level = Herb::HerbLevel] { GameLogic::FinishBrewing(level); });
  LoadProduct();
}
