#include "ui/frame/main_buttons.h"

#include "sim/earnings.h"
#include "ui/disciples/picker.h"
#include "ui/frame/feedback.h"
#include "ui/frame/settings_window.h"
#include "ui/frame/small_windows.h"
#include "ui/halls/department_window.h"
#include "ui/halls/management_window.h"
#include "ui/items/draw_window.h"
#include "ui/items/inventory_window.h"
#include "ui/items/master_window.h"
#include "ui/shop/shop_window.h"

namespace {

using Action = void (*)();

constexpr struct {
  std::string_view button;
  std::string_view picture;
  Action action;
} Halls[] = {
    {"btn_management", "main_hall", OpenWindowOf<UI_Management>},
};

constexpr std::pair<std::string_view, Action> Buttons[] = {
    {"mainUI/base/power", OpenWindowOf<UI_LookSelf>},
    {"mainUI/base/zhen", OpenWindowOf<UI_Department>},
    {"mainUI/rightbtns/btn_randomshop", OpenWindowOf<UI_RandomShop>},
    {"mainUI/rightbtns/btn_chou", OpenWindowOf<UI_Mystery>},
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
    Touch2D(mainUI[button], mainUI["school/map"][picture]);
  }
  for (const auto& [button, action] : Buttons) GameUI()[button].OnClick(action);
}
