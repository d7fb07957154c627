/*
 * Runs the window in which the slots for the dreamland are filled one by one through the picker. A
 * tap on an empty slot notes it in selectIndex and opens the picker, whose signal brings the PId
 * back to SelectNpc. Each change of a slot is paired with a call that picks or releases the
 * disciple in the game logic, and RefreshUI checks the slots before it draws them.
 */
#include "ui/events/dreamland_window.h"

#include <algorithm>
#include <string>

#include "sim/dreamland.h"
#include "sim/game_tip.h"
#include "sim/npc_queries.h"
#include "state/npc.h"
#include "ui/common/pictures.h"
#include "ui/disciples/picker.h"

namespace Npc = GameData::Npc;

namespace {

void FillSlot(const Node& row, int PId) {
  const bool empty = PId == None;
  const std::string unknown = Text(Notice::EmptyDreamSlot);
  Base::SetNpcHeadIcon(row["icon"], PId);
  row["name"].SetText(empty ? unknown : Npc::Name[PId]);
  row["level"].SetText(empty ? unknown : GameData::GetNpcLevelName(PId));
  row["talent"].SetText(empty ? unknown : Text(Msg::TalentValue, GameData::ShowNpcTalent(PId)));
  row.SetFlag("empty", empty);
}

}  // namespace

UI_SchoolDreamland::UI_SchoolDreamland()
    : Window("ui_schooldreamland"),
      slots_(thisUI["window/img_back/npc/scroll/grid"],
             [this](const Node& row) { row.OnClick([this, row] { ClickNpc(row.Tag().ID); }); }) {
  thisUI["window/img_back/btn_start"].OnClick([this] { StartEvent(); });
  Signals::DreamlandPicked.Connect(*this, [this](int pId) { SelectNpc(pId); });
}

void UI_SchoolDreamland::OpenWindow() {
  if (GameTip::Refused(GameLogic::WhyNotOpenDreamland())) return;
  // Picks are released before the slots are emptied, so an opening starts with neither.
  GameLogic::ReleaseDreamlandPicks();
  List_NpcId.fill(None);
  RefreshUI();
  thisUI.Show();
}

void UI_SchoolDreamland::CloseWindow() {
  thisUI.Hide();
  GameLogic::ReleaseDreamlandPicks();
}

void UI_SchoolDreamland::RefreshUI() {
  GameLogic::CheckDreamlandSlots(List_NpcId);
  slots_.FillNumbered(std::ssize(List_NpcId),
                      [this](const Node& row, int slot) { FillSlot(row, List_NpcId[slot]); });
}

void UI_SchoolDreamland::ClickNpc(int slot) {
  const int PId = List_NpcId[slot];
  if (PId == None) {
    // The picker's signal carries only a PId, so the slot it is meant for has to be remembered
    // here.
    selectIndex = slot;
    return Scene::Get<NpcList>().OpenWindow(NpcListType_SchoolDreamland);
  }
  // The slot is not written here. The refresh puts it through CheckDreamlandSlots before drawing.
  GameLogic::ReleaseDreamlandPick(PId);
  RefreshUI();
}

void UI_SchoolDreamland::SelectNpc(int pId) {
  // The connection is made once in the constructor, so a pick can also be told while this window
  // is closed.
  if (!IsOpen()) return;
  List_NpcId[selectIndex] = pId;
  GameLogic::PickForDreamland(pId);
  RefreshUI();
}

void UI_SchoolDreamland::StartEvent() {
  // Puts the slots through the check once more, so that the count below is made on the slots as
  // the player sees them.
  RefreshUI();
  if (std::ranges::count(List_NpcId, None) > 0) {
    return GameTip::SystemMsg(Text(Msg::DreamlandNeedsDisciples, GameDefine::SchoolDreamland_NpcCount));
  }
  // Must come before CloseWindow, which releases the picks.
  GameLogic::SchoolDreamlandStart(List_NpcId);
  CloseWindow();
}
