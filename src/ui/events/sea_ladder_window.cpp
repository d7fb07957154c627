/*
 * Shows each step of the ladder as a row and keeps its marks in line with the fights. FillStep
 * writes what is fixed for a step, its monster, reward and button handlers, when the window is
 * made. RefreshUI then walks those same rows and changes only the marks, the rewards' visibility
 * and the counts, both at each opening and whenever KunBeaten reports a fight.
 */
#include "ui/events/sea_ladder_window.h"

#include "design/game_config.h"
#include "sim/npc_queries.h"
#include "sim/sea_ladder.h"
#include "ui/common/pictures.h"
#include "ui/disciples/picker.h"
#include "ui/items/item_window.h"

using GameDefine::KunList;
using GameDefine::KunSceneId;

namespace {

void FillStep(const Node& row, int step) {
  const GameConfig::NpcPrefabRow& monster = GameConfig::NpcPrefab[KunList[step]];
  SetIcon(row["icon"], monster.IconId);
  row["step"].SetNumber(step + 1);
  row["name"].SetText(Text(monster.NameId));
  row["info"].SetText(Text(monster.InfoId));
  row["power/num"].SetNumber(monster.Lifespan);
  row["btn_attack"].OnClick([step] { GameLogic::AttackKun(step); });

  // The reward is read from the monster's first drop row alone, and money and gems show its Max
  // figures.
  const GameConfig::DropRow& drop = GameConfig::Drop[monster.DropId[0]];
  row["reward/money/num"].SetNumber(drop.Money_Max);
  row["reward/gem/num"].SetNumber(drop.Gem_Max);
  for (int place = 0; place < std::ssize(drop.Item2Id); ++place) {
    const int item = drop.Item2Id[place];
    // An empty place gets no cell but is still counted, so with items {5, None, 9} the two cells
    // are tagged with places 0 and 2.
    if (item == None) continue;
    const Node cell = row["reward/items/child"].Copy();
    cell.SetTag(step, place);
    SetItemCell(cell, item);
    cell.OnClick([item] { Scene::Get<UI_ItemInfo>().OpenWindow_T(item); });
    cell.Show();
  }
}

}  // namespace

UI_Kun::UI_Kun() : Window("ui_kun"), panel_(thisUI["window/img_back"]), kunlist(panel_["list/scroll/grid"]) {
  panel_["btn_view"].OnClick([] { Scene::Get<NpcList>().OpenWindow(NpcListType_Recall, KunSceneId); });
  panel_["btn_call"].OnClick([] { Scene::Get<NpcList>().OpenWindow(NpcListType_Call, KunSceneId); });
  Signals::KunBeaten.Connect(*this, [this](int) { RefreshUI(); });
}

// The ladder itself never changes, so its rows are made once, under the loading cover rather than at the
// first tap: two dozen rows of pictures would keep that tap waiting for more than a frame.
void UI_Kun::Start() {
  thisUI.WhenMade([this] { kunlist.FillNumbered(std::ssize(KunList), FillStep); });
}

void UI_Kun::OpenWindow() {
  // Made before the refresh, which walks rows that are filled only once the window is made.
  thisUI.MakeWindow();
  RefreshUI();
  thisUI.Show();
  panel_["list"].Trigger("showNext");
}

void UI_Kun::RefreshUI() {
  int beatenCount = 0;
  for (const Node& row : kunlist.Rows()) {
    const int step = row.Tag().ID;
    const bool beaten = GameLogic::IsKunBeaten(step);
    const bool locked = GameLogic::IsKunLocked(step);
    row["lock"].Show(locked);
    row["done"].Show(beaten);
    // The current step is one that is open and still unbeaten.
    row.SetFlag("current", !locked && !beaten);
    row["reward"].Show(!beaten);
    beatenCount += beaten;
  }
  panel_["list"].SetNumber("beaten", beatenCount);
  panel_["present/num"].SetNumber(GameData::GetStudentCountInScene(KunSceneId));
}
