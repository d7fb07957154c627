/*
 * Opens once its policy is researched and shows the recipe in the making, with the list of recipes
 * as a panel of its own. Make starts a forging at once and schedules FinishForging for later with
 * the same count. The window is rewritten after both steps, the list only while it is open.
 */
#include "ui/crafts/forge_window.h"

#include "design/game_config.h"
#include "sim/forge.h"
#include "sim/policies.h"
#include "state/departments.h"
#include "ui/common/action_picture.h"

UI_WeaponMaker::UI_WeaponMaker()
    : Window("ui_weaponmaker"),
      makeInfo_(thisUI["window/img_back/make"]),
      posts_(thisUI["window/img_back"], Department::Forge),
      record_(thisUI["window/img_back/record"], RecordType::Forge),
      makeList_(thisUI["window/makeList"]) {
  makeInfo_["btn_make"].OnClick([this] { makeList_.Open(); });
  thisUI["window/makeList/img_back/btn_make"].OnClick([this] { Make(1); });
  thisUI["window/makeList/img_back/btn_make2"].OnClick([this] { Make(5); });
}

void UI_WeaponMaker::OpenWindow() {
  if (!Base::IsPolicyResearched(GameDefine::PolicyId_UnlockWeaponMaker))
    return GameTip::SystemMsg(Msg::UnlockInMainHallFirst);
  RefreshUI();
  thisUI.Show();
}

void UI_WeaponMaker::CloseWindow() {
  makeList_.Close();
  Window::CloseWindow();
}

void UI_WeaponMaker::RefreshUI() {
  posts_.Refresh();
  LoadMake();
  if (makeList_.IsOpen()) makeList_.Refresh();
}

void UI_WeaponMaker::LoadMake() const {
  const int recipe = GameData::WeaponMaker::MakeId;
  makeInfo_["making"].Show(recipe != None);
  // ShowRecipe uses the recipe as an index, so None must not reach it.
  if (recipe != None) ShowRecipe(makeInfo_["making"], recipe);
}

void UI_WeaponMaker::Make(int count) {
  // The wait is tested first, so a tap during it does not reach StartForging.
  if (forging_.IsWaiting() || !GameLogic::StartForging(makeList_.Recipe(), count)) return;
  CATransition::PlayCATransition(CATransition::AniType_MakeFabao);
  forging_.Schedule(CATransition::EarlyResultTime, [this, count] {
    GameLogic::FinishForging(count);
    RefreshUI();
  });
  RefreshUI();
}
