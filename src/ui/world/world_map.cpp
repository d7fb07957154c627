/*
 * Draws the map from two templates: a node for each configured site, made once in the constructor,
 * and a marker for a walker, made when the first step is signalled. Signals from the simulation
 * drive the later changes. RefreshScene does nothing while the map is hidden, so OpenWorldMap
 * calls it after showing the map to catch up on what was missed. Markers are different: they are
 * moved and removed even while the map is hidden, and only their animation is left out.
 */
#include "ui/world/world_map.h"

#include <fmt/core.h>

#include "design/game_config.h"
#include "sim/founding.h"
#include "sim/npc_queries.h"
#include "sim/walking.h"
#include "sim/world_clock.h"
#include "state/game_data.h"
#include "ui/common/pictures.h"
#include "ui/common/sound.h"
#include "ui/common/window.h"
#include "ui/crafts/forge_window.h"
#include "ui/crafts/herb_window.h"
#include "ui/crafts/skill_hall_window.h"
#include "ui/disciples/disciple_window.h"
#include "ui/disciples/picker.h"
#include "ui/events/sea_ladder_window.h"
#include "ui/frame/game_loop.h"
#include "ui/halls/department_window.h"
#include "ui/halls/management_window.h"
#include "ui/items/inventory_window.h"
#include "ui/items/item_window.h"
#include "ui/world/scene_window.h"

namespace {

namespace Npc = GameData::Npc;
namespace Player = GameData::Player;
namespace Sites = GameData::Scene;

// What the second half of a tag says about a child of the map.
enum MapChild { Site, Marker };

// The map counts y upwards, the canvas downwards.
Point OnMap(float x, float y) { return {x, -y}; }

void CloseIfOpen(Window& window) {
  if (window.IsOpen()) window.CloseWindow();
}

// These serve both views, and stay open in neither when it changes.
template <typename... Others>
void CloseSharedWindowsAnd() {
  (CloseIfOpen(Scene::Get<Others>()), ...);
  // The fold above closes the windows named by the caller first, from left to right, and these
  // follow.
  CloseIfOpen(Scene::Get<UI_Items>());
  CloseIfOpen(Scene::Get<UI_ItemInfo>());
  CloseIfOpen(Scene::Get<NpcList>());
  CloseIfOpen(Scene::Get<UI_NpcInfo>());
}

// Game time stands still for as long as the effects are on, so a call with true needs a later one
// with false, or the clock never goes on.
void HoldTransition(bool held) {
  GameLogic::TimeGo = !held;
  const Node effects = Scene::Find("UICamera");
  effects.SetFlag("ripple", held);
  effects.SetFlag("blur", held);
}

void ChangeSceneEffect(float time) {
  HoldTransition(true);
  GameLogic::ShowUICover(time);
  Scheduler::After(time, [] { HoldTransition(false); });
}

}  // namespace

// Scene ids count from 0 and the pictures from 1, with two digits: id 0 gives site01 and id 11
// gives site12.
std::string SiteSprite(int sceneId) { return fmt::format("art/scene/map/site{:02}", sceneId + 1); }

std::string SiteTitle(int sceneId) {
  const std::string name = Text(GameConfig::Scene[sceneId].NameId);
  const int school = Sites::SchoolId[sceneId];
  // Until FirstEnter is set, a site shows its bare name even if a sect already sits there.
  return school != None && Player::FirstEnter ? name + "·" + GameData::GetSchoolName(school) : name;
}

WorldMap::WorldMap() : World(GameUI()["world"]), header_(GameUI()["information/img_back"]) {
  for (int sceneId = 0; sceneId < std::ssize(GameConfig::Scene); ++sceneId) AddSite(sceneId);
  header_["btn_world"].OnClick([this] { OpenWorldMap(); });
  header_["btn_school"].OnClick([this] { CloseWorldMap(); });

  Signals::NpcWalked.Connect(*this, [this](int PId) { MoveMarker(PId); });
  // The marker goes whoever has moved, but the sites are redrawn only for one of the player's own
  // people.
  Signals::NpcRelocated.Connect(*this, [this](int PId) {
    RemoveMarker(PId);
    if (Npc::School[PId] == PlayerSchool) RefreshScene();
  });
  Signals::WorldTicked.Connect(*this, [this] {
    RemoveStrayMarkers();
    RefreshScene();
  });
  Signals::DisciplesWalking.Connect(*this, [this] { RefreshScene(); });
  Signals::SchoolRenamed.Connect(*this, [this] { RefreshScene(); });
}

// The map is painted as it first appears, which takes a moment: the transition's last image covers it.
void WorldMap::OpenWorldMap() {
  if (Player::FirstEnter) ChangeSceneEffect(GameDefine::OpenWorldMapEffectTime);
  // The wait applies without the transition too. IsOpen is false until World.Show has run, so the
  // refresh has to come after it or it would return at once.
  Scheduler::After(GameDefine::OpenWorldMapEffectTime, [this] {
    World.Show();
    RefreshScene();
    Settings::ChangeBackgroundMusic("music01");
  });
  header_["init_miniscene"].Show(!Player::FirstEnter);
  header_["btn_school"].Show(Player::FirstEnter);
  header_["btn_world"].Hide();
  Scene::Get<UI_Skill>().CloseWindow();
  CloseSharedWindowsAnd<UI_Management, UI_Herb, UI_WeaponMaker, UI_Department>();
}

void WorldMap::CloseWorldMap() {
  World.Hide();
  Settings::ChangeBackgroundMusic("music02");
  header_["btn_school"].Hide();
  header_["btn_world"].Show();
  if (Player::FirstEnter) header_["init_miniscene"].Hide();
  CloseSharedWindowsAnd<UI_SceneInfo, UI_Kun>();
}

void WorldMap::RefreshScene() const {
  if (!IsOpen()) return;
  for (const Node& site : sites_) {
    const int sceneId = site.Tag().ID;
    const Node board = site["img_name"];
    board["name"].SetText(SiteTitle(sceneId));
    // Sites are marked for choosing only before FirstEnter is set, and only those of the type
    // SectSite.
    board.SetFlag("select", !Player::FirstEnter && GameConfig::Scene[sceneId].Type == SceneType::SectSite);
    board.SetFlag("mine", Sites::SchoolId[sceneId] == PlayerSchool);
    const int students = GameData::GetStudentCountInScene(sceneId);
    site["students"].Show(students > 0);
    site["students/num"].SetNumber(students);
    site["event"].Show(Sites::WorldEvent[sceneId] == 1);
  }
}

void WorldMap::AddSite(int sceneId) {
  const Node site = sites_.emplace_back(World["map/site"].Copy());
  site.SetName(fmt::format("site{}", sceneId));
  site.SetTag(sceneId, Site);
  site.SetSprite(SiteSprite(sceneId));
  const Point centre = OnMap(GameConfig::Scene[sceneId].Pos_X, GameConfig::Scene[sceneId].Pos_Y);
  // The configured position is the middle of the picture, while the node is placed by its corner.
  // A site of 100 by 80 at (300, 200) has its centre at (300, -200) on the canvas and its corner
  // at (250, -240).
  site.SetPosition({centre.x - site.Number("width") / 2, centre.y - site.Number("height") / 2});
  site.OnClick([sceneId] { Scene::Get<UI_SceneInfo>().OpenWindow(sceneId); });
}

void WorldMap::MoveMarker(int PId) {
  const Point place = OnMap(Npc::Pos_X[PId], Npc::Pos_Y[PId]);
  // For a PId without a marker the index operator inserts an empty Node, which tests false and is
  // filled in below.
  Node& marker = markers_[PId];
  if (marker) {
    // The old position has to be read before SetPosition overwrites it. From (10, -20) to a place
    // at (13, -24) the step is 3 and -4, and neither mirror flag is set. A step straight up or
    // down sets the first flag, as equal x counts.
    const Point before = marker.Position();
    marker["feijian"].SetMirrored(before.x >= place.x, before.y < place.y);
    marker.SetNumber("stepX", place.x - before.x);
    marker.SetNumber("stepY", place.y - before.y);
  } else {
    marker = World["map/npc"].Copy();
    marker.SetName(std::to_string(PId));
    marker.SetTag(PId, Marker);
    Base::SetNpcHeadIcon(marker["icon"], PId);
    marker["name"].SetText(Npc::Name[PId]);
  }
  marker.SetPosition(place);
  if (IsOpen()) marker.Trigger("move");
}

void WorldMap::RemoveMarker(int PId) {
  // For a PId without a marker, extract gives an empty handle and nothing happens. Otherwise the
  // entry has left the map already and the handle keeps the Node until it is destroyed.
  if (const auto gone = markers_.extract(PId)) gone.mapped().Destroy();
}

// A walk can also end without an arrival: the walker leaves the sect, or is called to another duty.
void WorldMap::RemoveStrayMarkers() {
  std::erase_if(markers_, [](const auto& entry) {
    const auto& [PId, marker] = entry;
    const bool stray = Npc::School[PId] != PlayerSchool || Npc::State[PId] != NpcState_Move;
    // Destroy deals with the node and the returned true with the entry, so that a later walk of
    // the same PId starts with a new marker.
    if (stray) marker.Destroy();
    return stray;
  });
}
