#include "sim/game_tip.h"
#include "sim/items.h"
#include "tour/tour.h"
#include "ui/messages/record_window.h"
#include "ui/shop/shop_window.h"

namespace {

const Tour stops{
    {.Name = "shop", .Open = [] { Scene::Get<UI_RandomShop>().OpenWindow(); }},
    {.Name = "shop-bought",
     .Open = [] { Scene::Get<UI_RandomShop>().OpenWindow(); },
     .Then = "tap ui_randomshop/window/img_back/scroll/grid/#2/btn_buy"},
    {.Name = "reward",
     .Open =
         [] {
           ItemManager::GetReward(
               {{5, 1}, {RewardId::Money, 1250000}, {RewardId::Gem, 10}, {26, 3}, {55, 1}});
         }},
    {.Name = "record", .Open = [] { Scene::Get<UI_Record>().OpenWindow(RecordType{}); }},
    {.Name = "tip", .Open = [] { GameTip::SystemTip_Fire(Msg::ConfirmExpel); }},
};

}  // namespace
