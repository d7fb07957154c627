/*
 * Decides what a tap on a map site opens. Before the founding it offers the site as a seat;
 * afterwards it leads to a sect's panel, a window of its own or the event panel. OpenWindow stores
 * the site in SceneId, which the later steps and button handlers read. ShowPanel is the common end
 * for both panels, and RefreshUI updates whichever is showing.
 */
#include "ui/world/scene_window.h"

#include <fmt/core.h>

#include "design/game_config.h"
#include "sim/founding.h"
#include "sim/game_tip.h"
#include "sim/npc_queries.h"
#include "state/game_data.h"
#include "ui/crafts/skill_choice.h"
#include "ui/disciples/picker.h"
#include "ui/events/sea_ladder_window.h"
#include "ui/world/camera_move.h"
#include "ui/world/world_map.h"

namespace {

// The pictures count from 1 and the scenes from 0: scene 0 uses schoolscene1.
std::string SeatPainting(int sceneId) { return fmt::format("art/scene/schoolscene{}", sceneId + 1); }

}  // namespace

UI_SceneInfo::UI_SceneInfo()
    : Window("ui_sceneinfo"),
      chooseSceneUI(GameUI()["ui_choosescene"]),
      Info(thisUI["window/img_back"]),
      Info2(thisUI["window/img_back2"]),
      event_(Info),
      sect_(Info2) {
  Info2["btn_close"].OnClick([this] { CloseWindow(); });
  for (const Node& panel : {Info, Info2}) {
    // SceneId is read at the click, so handlers attached once serve every site.
    panel["btn_call"].OnClick([this] { Scene::Get<NpcList>().OpenWindow(NpcListType_Call, SceneId); });
    panel["btn_students"].OnClick([this] { Scene::Get<NpcList>().OpenWindow(NpcListType_Recall, SceneId); });
  }
  chooseSceneUI["window/img_back/btn_confirm"].OnClick([this] { ChooseScene(); });
  for (const char* cancel : {"window/img_back/btn_cancel", "window/btn_close"}) {
    chooseSceneUI[cancel].OnClick([this] { chooseSceneUI.Hide(); });
  }
}

// The window is made behind the loading cover.
void UI_SceneInfo::Start() {
  thisUI.WhenMade([this] { event_.Reserve(); });
}

void UI_SceneInfo::OpenWindow(int sceneId) {
  // Comes first, since all the paths below but the Kun window's depend on it.
  SceneId = sceneId;
  if (!GameData::Player::FirstEnter) return OpenWindow_Choose();
  // The order matters: a site held by a sect opens as that sect, and only an unheld one is
  // compared with KunSceneId.
  if (const int school = GameData::Scene::SchoolId[sceneId]; school != None) return OpenWindow_School(school);
  if (sceneId == GameDefine::KunSceneId) return Scene::Get<UI_Kun>().OpenWindow();
  ShowPanel(Info, SiteSprite(sceneId));
}

void UI_SceneInfo::RefreshUI() {
  if (Info.IsShown()) event_.Refresh();
  if (Info2.IsShown()) sect_.Refresh();
}

void UI_SceneInfo::OpenWindow_Choose() const {
  const GameConfig::SceneRow& site = GameConfig::Scene[SceneId];
  // Only sect sites can be founded on; elsewhere a message takes the place of the choice.
  if (site.Type != SceneType::SectSite) return GameTip::SystemMsg(Msg::SiteUnfitForFounding);
  chooseSceneUI["window/img_back/name"].SetText(Text(site.NameId));
  chooseSceneUI["window/img_back/picture"].SetSprite(SeatPainting(SceneId));
  chooseSceneUI.Show();
}

void UI_SceneInfo::ChooseScene() const {
  // The founding must come before LookAtHome, which looks up the player's seat and would otherwise
  // aim at the middle of all the seats.
  GameLogic::FoundSchoolAt(SceneId);
  Scene::Get<WorldMap>().CloseWorldMap();
  Scene::Get<CameraMove>().LookAtHome();
  chooseSceneUI.Hide();
  GameTip::SystemTip_Normal(Msg::ChooseMainMethodFirst);
  Scene::Get<UI_SelectSkill>().OpenWindow(SkillType::Main);
}

void UI_SceneInfo::OpenWindow_School(int school) {
  // Tested before the player's own sect, so a destroyed one gives the tip whoever it belonged to.
  if (GameData::Schools::Death[school] == 1) {
    return GameTip::SystemTip(Text(Msg::SectDestroyed, GameData::GetSchoolName(school)));
  }
  // The player's own seat has no panel: closing the map leads back to it.
  if (school == PlayerSchool) return Scene::Get<WorldMap>().CloseWorldMap();
  // Must precede ShowPanel, which ends by refreshing the sect panel.
  sect_.Load(school);
  ShowPanel(Info2, SeatPainting(SceneId));
}

void UI_SceneInfo::ShowPanel(const Node& panel, const std::string& sprite) {
  // The tag and both Show calls must come before RefreshUI: the event panel takes its site from
  // the tag, and a hidden panel is passed over.
  panel.SetTag(SceneId);
  panel["name"].SetText(SiteTitle(SceneId));
  panel["info"].SetText(Text(GameConfig::Scene[SceneId].InfoId));
  panel["picture"].SetSprite(sprite);
  Info.Show(panel == Info);
  Info2.Show(panel == Info2);
  thisUI.Show();
  RefreshUI();
}
