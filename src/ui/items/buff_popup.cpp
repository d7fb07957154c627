/*
 * Shows one active buff: the fixed texts of its kind once at opening, its time and stacks at each
 * refresh.
 */
#include "ui/items/buff_popup.h"

#include "design/buffs.h"
#include "sim/queries.h"
#include "state/npc.h"
#include "text/text.h"
#include "ui/common/pictures.h"

namespace Buff = GameData::Buff;

UI_BuffInfo::UI_BuffInfo() : Window("ui_buffinfo"), info_(thisUI["window/img_back"]) {}

void UI_BuffInfo::OpenWindow2(int Index) {
  if (Index < 0) return;
  buffId_ = Index;
  // Holder and kind are kept beside the index because RefreshUI compares them with the record;
  // they must be set before it is called below.
  holder_ = Buff::NpcId[Index];
  buffPrefabId_ = Buff::PrefabId[Index];

  const GameConfig::BuffRow& kind = GameConfig::Buff[buffPrefabId_];
  info_["name"].SetText(Text(kind.NameId));
  SetIcon(info_["icon"], kind.IconId);
  info_["info"].SetText(Text(kind.InfoId));
  RefreshUI();
  thisUI.Show();
}

void UI_BuffInfo::RefreshUI() {
  // The record of a buff that has ended goes to the next one, whoever's that is.
  if (Buff::NpcId[buffId_] != holder_ || Buff::PrefabId[buffId_] != buffPrefabId_) return;
  info_["time"].SetText(Text(Msg::TimeLeft, Base::GetCountdown(Buff::LeftTime[buffId_])));
  info_["count"].SetText(Text(Msg::BuffStacks, Buff::BuffCount[buffId_]));
}
