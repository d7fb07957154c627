/*
 * Adds the stops for the master's window, the storehouse, the item details and the draws to the
 * shared tour list, which happens when the static object at the end is constructed. A stop is
 * mostly data: Prepare alters the world before it is saved and continued, Setup runs inside the
 * game, Open does the timed step and Then scripts what follows. Stops that need the same state or
 * window share the small functions above the list.
 */
#include <algorithm>

#include "sim/buffs.h"
#include "state/game_data.h"
#include "support/world.h"
#include "tour/tour.h"
#include "ui/items/draw_window.h"
#include "ui/items/inventory_window.h"
#include "ui/items/item_window.h"
#include "ui/items/master_window.h"

namespace Npc = GameData::Npc;
namespace Player = GameData::Player;
namespace WeaponMaker = GameData::WeaponMaker;

namespace {

// The master's index in the per-person arrays, and the person passed to calls that take one.
constexpr int Master = 0;

void WoundMaster() {
  Npc::Name[Master] = "太上玄元无极逍遥真君";
  BuffManager::AddBuff(Master, BuffType_Hurt);
  BuffManager::AddBuff(Master, BuffType_MedicineCoolDown);
}

// Overwrites both values instead of adding to them, so its stops start alike whatever the loaded
// game held.
void AffordItemDraw() {
  Player::Gem = 500;
  Player::ChouLeftTime = 0;
}

void OpenMaster() { Scene::Get<UI_HeadInfo>().OpenWindow(); }
void OpenStorehouse() { Scene::Get<UI_Items>().OpenWindow_All(); }
void OpenDraws() { Scene::Get<UI_Mystery>().OpenWindow(); }

const Tour stops{
    {.Name = "master", .Prepare = WoundMaster, .Open = OpenMaster},
    {.Name = "master-rename", .Open = OpenMaster, .Then = "tap ui_headinfo/window/img_back/btn_changename"},
    {.Name = "master-trait",
     .Open = OpenMaster,
     .Then = "tap ui_headinfo/window/img_back/character/scroll/grid/@1"},
    {.Name = "master-buff",
     .Prepare = WoundMaster,
     .Open = OpenMaster,
     .Then = "tap ui_headinfo/window/img_back/buff/scroll/grid/@0"},
    {.Name = "master-artefact",
     .Open = OpenMaster,
     .Then = "tap ui_headinfo/window/img_back/item/scroll/grid/@1"},
    {.Name = "items", .Open = OpenStorehouse},
    {.Name = "items-empty",
     .Prepare = [] { std::ranges::fill(Player::OurItemsCount, 0); },
     .Open = OpenStorehouse},
    {.Name = "items-pills", .Open = [] { Scene::Get<UI_Items>().OpenWindow(ItemType::Pill, Master); }},
    {.Name = "items-dismantle", .Open = [] { Scene::Get<UI_Items>().OpenWindow_Recover(); }},
    {.Name = "items-gift", .Open = [] { Scene::Get<UI_Items>().OpenWindow_SchoolGift(1); }},
    {.Name = "items-treasure",
     .Open = OpenStorehouse,
     .Then = "tap ui_items/window/img_back/scroll/grid/#95"},
    {.Name = "items-pill", .Open = [] { Scene::Get<UI_ItemInfo>().OpenWindow_T(41); }},
    {.Name = "items-recipe",
     .Prepare = [] { WeaponMaker::RecipeState[1] = 1; },
     .Open = [] { Scene::Get<UI_ItemInfo>().OpenWindow_T(49); }},
    {.Name = "draws", .Prepare = AffordItemDraw, .Open = OpenDraws},
    {.Name = "draws-spent",
     .Setup =
         [] {
           // Counted in Setup, because the day's counts lie in the store beside the slot and not
           // in the world that Prepare changes.
           GameLogic::CountAdDraw(DrawKind::Item);
           GameLogic::CountAdDraw(DrawKind::Disciple);
         },
     .Open = OpenDraws},
    {.Name = "draws-item",
     .Prepare = AffordItemDraw,
     .Open = OpenDraws,
     .Then = "tap ui_mystery/window/btn_chou"},
    {.Name = "draws-disciple",
     .Open =
         [] {
           // The window has to be open before its animation is started; the direct call takes the
           // place of a tap on a draw button.
           OpenDraws();
           Scene::Get<UI_Mystery>().Chou_Ani(DrawKind::Disciple);
         }},
    {.Name = "draws-disciple-found",
     .Prepare =
         [] {
           // Founding comes first, so the gems are set in the new world, to exactly one
           // ChouCostGem2.
           FoundWorld();
           Player::Gem = GameDefine::ChouCostGem2;
         },
     .Open = OpenDraws,
     .Then = "tap ui_mystery/window/btn_chou2\nwait 2"},
};

}  // namespace
