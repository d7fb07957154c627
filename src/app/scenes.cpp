/*
 * Builds the recipes for the loading, menu and game scenes, which main hands to the Stage. Each
 * recipe ties a scene's name to its QML layout, to ChooseLanguage and to a function that adds the
 * scene's components through Scene::Add. Nothing is added when GameScenes runs: the recipes hold
 * only the functions. The game scene is the one that can turn back, to the menu, when GameData
 * cannot start a game, and the only one to name GameData::CommitFrame.
 */
#include "app/scenes.h"

#include "services/services.h"
#include "sim/game_start.h"
#include "sim/saving.h"
#include "ui/common/guide_tip.h"
#include "ui/crafts/forge_window.h"
#include "ui/crafts/herb_window.h"
#include "ui/crafts/skill_choice.h"
#include "ui/crafts/skill_hall_window.h"
#include "ui/crafts/skill_window.h"
#include "ui/disciples/disciple_window.h"
#include "ui/disciples/picker.h"
#include "ui/disciples/post_menu.h"
#include "ui/events/dreamland_window.h"
#include "ui/events/epilogue_window.h"
#include "ui/events/page_event_window.h"
#include "ui/events/page_space_window.h"
#include "ui/events/sea_ladder_window.h"
#include "ui/events/spirit_pool_window.h"
#include "ui/events/tournament_window.h"
#include "ui/frame/boot.h"
#include "ui/frame/feedback.h"
#include "ui/frame/game_entry.h"
#include "ui/frame/game_loop.h"
#include "ui/frame/header.h"
#include "ui/frame/help_window.h"
#include "ui/frame/language.h"
#include "ui/frame/main_buttons.h"
#include "ui/frame/main_screen.h"
#include "ui/frame/settings_window.h"
#include "ui/frame/small_windows.h"
#include "ui/frame/title.h"
#include "ui/halls/department_window.h"
#include "ui/halls/management_window.h"
#include "ui/items/buff_popup.h"
#include "ui/items/draw_window.h"
#include "ui/items/inventory_window.h"
#include "ui/items/item_window.h"
#include "ui/items/master_window.h"
#include "ui/items/trait_popup.h"
#include "ui/messages/gain_popups.h"
#include "ui/messages/message_lines.h"
#include "ui/messages/record_window.h"
#include "ui/messages/reward_window.h"
#include "ui/messages/tips.h"
#include "ui/offers/ads.h"
#include "ui/offers/award_window.h"
#include "ui/offers/cashier.h"
#include "ui/offers/follow_window.h"
#include "ui/offers/more_games_window.h"
#include "ui/offers/pay_window.h"
#include "ui/offers/recharge_reward_window.h"
#include "ui/offers/reporting.h"
#include "ui/offers/review_window.h"
#include "ui/offers/share_window.h"
#include "ui/offers/waiting_tip.h"
#include "ui/shop/shop_window.h"
#include "ui/world/battle_list.h"
#include "ui/world/blur.h"
#include "ui/world/camera_move.h"
#include "ui/world/scene_window.h"
#include "ui/world/world_map.h"

namespace {

using LanguageBase::ChooseLanguage;

void AddBootComponents() { Scene::Add<Loading>(); }

// SystemMsg, ClickSound, Click_Effect and UI_Language are also added to the game scene, so a
// change to one of them is felt in both.
void AddTitleComponents() { Scene::Add<SystemMsg, ClickSound, Click_Effect, UI_Save, UI_Language, Menu>(); }

void AddGameComponents() {
  // Runs before a single component is added, so that none of them starts without a game behind it.
  // Any result but Started leaves this scene empty and asks for the menu.
  if (GameData::StartGame() != GameData::StartResult::Started) return Scene::Load("menu");

  // The messages come first, so that nothing the others say as they start is lost.
  Scene::Add<SystemMsg, SystemTip, UI_Ani, UI_Reward, UI_Record, GuideTip>();
  // A component that may speak as it starts belongs in this call or a later one, after those that
  // show messages.
  Scene::Add<GameLoop, GameEntry, Header, MainScreen, MainButtons, ClickSound, Click_Effect, Plane_Script>();
  Scene::Add<UI_Setting, UI_Language, UI_GameHelp, UI_Start, UI_LookSelf, LeaveWindow>();
  Scene::Add<UI_Blur, CameraMove, WorldMap, UI_SceneInfo, BattleList>();
  Scene::Add<NpcList, UI_NpcInfo, NpcInfoMenu>();
  Scene::Add<UI_Items, UI_ItemInfo, UI_HeadInfo, UI_CharacterInfo, UI_BuffInfo, UI_Mystery, UI_RandomShop>();
  Scene::Add<UI_Department, UI_Management>();
  Scene::Add<UI_Skill, UI_SelectSkill, UI_SkillInfo, UI_Herb, UI_WeaponMaker>();
  Scene::Add<UI_CloseStudy, UI_GodBook, UI_GodBookEvent, UI_Over, UI_Knockout, UI_Kun, UI_SchoolDreamland>();
  Scene::Add<Services, AnalyticsReporter, Ads, UI_NetRequest, Cashier>();
  Scene::Add<UI_Award, UI_Pay, UI_RechargeReward, UI_Share, UI_Review, UI_Focus, UI_NewGames>();
}

}  // namespace

// The first string is the name by which a scene is loaded: the "menu" that AddGameComponents falls
// back to must stay the same as the name here. The loading and menu recipes leave out the last
// entry, so CommitFrame belongs to the game alone.
std::vector<SceneRecipe> GameScenes() {
  return {{"loading", "Loading.qml", ChooseLanguage, AddBootComponents},
          {"menu", "Menu.qml", ChooseLanguage, AddTitleComponents},
          {"game", "Game.qml", ChooseLanguage, AddGameComponents, GameData::CommitFrame}};
}
