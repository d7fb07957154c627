/*
 * Gives the tour its stops for the sect view, the menus around it and the title screen. The title
 * is reached from a loaded game by confirming the leave window with the ToTitle script, or through
 * MeetDamagedSlot, which leaves in code. Longer scripts are made by appending commands to ToTitle.
 */
#include "core/store.h"
#include "sim/game_start.h"
#include "state/player.h"
#include "support/world.h"
#include "tour/tour.h"
#include "ui/frame/header.h"
#include "ui/frame/language.h"
#include "ui/frame/settings_window.h"
#include "ui/frame/small_windows.h"

namespace {

constexpr auto OpenMenu = OpenWindowOf<UI_Setting>;
// Ends in a newline so that another command can follow, and stands above the list because that is
// initialised from it.
const std::string ToTitle = "tap ui_newgame/window/btn_confirm\nwait 2\n";

void YoungSect() {
  FoundWorld();
  GameData::Player::GuideTipIndex = 0;
}

void MeetDamagedSlot() {
  GameData::LeaveGame();
  // Spoilt after leaving and before the scene loads, so that the load meets a world time it cannot
  // read.
  Store::SetString("save0WorldTime", "?");
  Scene::Load("game");
}

const Tour stops{
    {.Name = "sect", .Then = "play 9"},
    {.Name = "sect-young", .Prepare = YoungSect, .Then = "wait 1"},
    {.Name = "opening", .Prepare = [] { StartNewGame(); }},
    {.Name = "naming", .Open = [] { Scene::Get<Header>().OpenWindow_ChangeName(); }},
    {.Name = "glance", .Open = OpenWindowOf<UI_LookSelf>},
    {.Name = "menu", .Open = OpenMenu},
    {.Name = "help", .Open = OpenMenu, .Then = "tap ui_setting/window/btns/btn_help_disciples"},
    {.Name = "contact", .Open = OpenMenu, .Then = "tap ui_setting/window/btns/btn_contact"},
    {.Name = "language", .Open = OpenWindowOf<UI_Language>},
    {.Name = "leave", .Open = OpenWindowOf<LeaveWindow>},
    {.Name = "loading", .Open = OpenWindowOf<LeaveWindow>, .Then = "tap ui_newgame/window/btn_confirm"},
    {.Name = "title", .Open = OpenWindowOf<LeaveWindow>, .Then = ToTitle},
    {.Name = "title-slots", .Open = OpenWindowOf<LeaveWindow>, .Then = ToTitle + "tap btn_save"},
    {.Name = "title-damaged", .Open = MeetDamagedSlot, .Then = "wait 0.25\ntap btn_save\nwait 0.25"},
};

}  // namespace
