/*
 * Ties the buttons of the main view to what they open or do, from two tables that the constructor
 * walks once. Halls have a picture on the map that answers the press, so their rows name it as
 * well; the other buttons need only a path and an action. A new button of either kind is a new row
 * here, with no change to the constructor.
 */
#include "ui/frame/main_buttons.h"

#include "sim/earnings.h"
#include "ui/crafts/forge_window.h"
#include "ui/crafts/herb_window.h"
#include "ui/crafts/skill_hall_window.h"
#include "ui/disciples/picker.h"
#include "ui/events/dreamland_window.h"
#include "ui/events/page_space_window.h"
#include "ui/events/spirit_pool_window.h"
#include "ui/events/tournament_window.h"
#include "ui/frame/feedback.h"
#include "ui/frame/settings_window.h"
#include "ui/frame/small_windows.h"
#include "ui/halls/department_window.h"
#include "ui/halls/management_window.h"
#include "ui/items/draw_window.h"
#include "ui/items/inventory_window.h"
#include "ui/items/master_window.h"
#include "ui/offers/award_window.h"
#include "ui/offers/more_games_window.h"
#include "ui/offers/pay_window.h"
#include "ui/offers/recharge_reward_window.h"
#include "ui/shop/shop_window.h"

namespace {

using Action = void (*)();

// The button is looked up right under mainUI and the picture under school/map, so both names are
// relative, unlike the paths in the next table.
constexpr struct {
  std::string_view button;
  std::string_view picture;
  Action action;
} Halls[] = {
    {"btn_management", "main_hall", OpenWindowOf<UI_Management>},
    {"btn_skill", "skill_hall", OpenWindowOf<UI_Skill>},
    {"btn_weaponmaker", "forge", OpenWindowOf<UI_WeaponMaker>},
    {"btn_herb", "herb_hall", OpenWindowOf<UI_Herb>},
    {"btn_closestudy", "spirit_pool", OpenWindowOf<UI_CloseStudy>},
    {"btn_schooldreamland", "dreamland", OpenWindowOf<UI_SchoolDreamland>},
    {"btn_knockout", "tournament", OpenWindowOf<UI_Knockout>},
};

// These paths start at the root of the interface, because the purse lies in the header strip,
// outside mainUI. An action is a plain function pointer, so a lambda in this table cannot capture
// anything.
constexpr std::pair<std::string_view, Action> Buttons[] = {
    {"information/img_back/money", OpenWindowOf<UI_Pay>},
    {"information/img_back/gem", OpenWindowOf<UI_Pay>},
    {"mainUI/base/power", OpenWindowOf<UI_LookSelf>},
    {"mainUI/base/zhen", OpenWindowOf<UI_Department>},
    {"mainUI/base/godbook", OpenWindowOf<UI_GodBook>},
    {"mainUI/rightbtns/btn_award", OpenWindowOf<UI_Award>},
    {"mainUI/rightbtns/btn_randomshop", OpenWindowOf<UI_RandomShop>},
    {"mainUI/rightbtns/btn_chou", OpenWindowOf<UI_Mystery>},
    {"mainUI/rightbtns/btn_rechargereward", OpenWindowOf<UI_RechargeReward>},
    {"mainUI/rightbtns/btn_newgames", OpenWindowOf<UI_NewGames>},
    {"mainUI/function/img_back/btns/btn_head", OpenWindowOf<UI_HeadInfo>},
    {"mainUI/function/img_back/btns/btn_apprentice", [] { Scene::Get<NpcList>().OpenWindow_All(); }},
    {"mainUI/function/img_back/btns/btn_department", OpenWindowOf<UI_Department>},
    {"mainUI/function/img_back/btns/btn_getmoney", GameLogic::ClickGetMoney},
    {"mainUI/function/img_back/btns/btn_items", [] { Scene::Get<UI_Items>().OpenWindow_All(); }},
    {"mainUI/function/img_back/btns/btn_setting", OpenWindowOf<UI_Setting>},
};

}  // namespace

MainButtons::MainButtons() {
  const Node mainUI = GameUI()["mainUI"];
  for (const auto& [button, picture, action] : Halls) {
    mainUI[button].OnClick(action);
    // The default index of 0 lets the picture brighten again on release.
    Touch2D(mainUI[button], mainUI["school/map"][picture]);
  }
  for (const auto& [button, action] : Buttons) GameUI()[button].OnClick(action);
}
