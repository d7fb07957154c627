/*
 * Adds two stops for the shop, one freshly opened and one after buying the entry #2.
 */
#include "tour/tour.h"
#include "ui/shop/shop_window.h"

namespace {

const Tour stops{
    {.Name = "shop", .Open = [] { Scene::Get<UI_RandomShop>().OpenWindow(); }},
    {.Name = "shop-bought",
     .Open = [] { Scene::Get<UI_RandomShop>().OpenWindow(); },
     .Then = "tap ui_randomshop/window/img_back/scroll/grid/#2/btn_buy"},
};

}  // namespace
