#include "ui/events/dreamland_window.h"

#include <algorithm>
#include <optional>
#include <string>

#include "sim/dreamland.h"
#include "sim/game_tip.h"
#include "sim/npc_queries.h"
#include "sim/policies.h"
#include "state/npc.h"
#include "state/world.h"
#include "ui/common/pictures.h"
#include "ui/disciples/picker.h"

namespace Npc = GameData::Npc;

namespace {

std::optional<Msg> WhyNotOpen() {
  const DreamlandState state = GameData::Event::SchoolDreamland_State;
  if (!Base::IsPolicyResearched(GameDefine::PolicyId_UnlockSchooldreamland))
    return Msg::UnlockInMainHallFirst;
  if (state == DreamlandState::Closed) return Msg::DreamlandNotReady;
  if (state == DreamlandState::Running) return Msg::DreamlandRunning;
  return std::nullopt;
}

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
  if (const auto refusal = WhyNotOpen()) return GameTip::SystemMsg(*refusal);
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
    selectIndex = slot;
    return Scene::Get<NpcList>().OpenWindow(NpcListType_SchoolDreamland);
  }
  if (GameLogic::IsInDreamland(PId)) Npc::State[PId] = NpcState_Study;
  RefreshUI();
}

void UI_SchoolDreamland::SelectNpc(int pId) {
  if (!IsOpen()) return;
  List_NpcId[selectIndex] = pId;
  Npc::State[pId] = NpcState_SchoolDreamland;
  RefreshUI();
}

void UI_SchoolDreamland::StartEvent() {
  RefreshUI();
  if (std::ranges::count(List_NpcId, None) > 0) {
    return GameTip::SystemMsg(Text(Msg::DreamlandNeedsDisciples, GameDefine::SchoolDreamland_NpcCount));
  }
  GameLogic::SchoolDreamlandStart(List_NpcId);
  CloseWindow();
}
