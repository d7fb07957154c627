/*
 * Shows the holder of a seat and lets the player view or release them. OpenWindow settles once
 * whether the post or the duty is at stake, and the label, the text and the release all follow
 * that choice in seat_.
 */
#include "ui/disciples/post_menu.h"

#include "sim/npc_progress.h"
#include "sim/npc_queries.h"
#include "sim/posts.h"
#include "text/text.h"
#include "ui/common/pictures.h"
#include "ui/disciples/disciple_window.h"

namespace Npc = GameData::Npc;

NpcInfoMenu::NpcInfoMenu() : Window("ui_npcinfomenu") {
  thisUI["btn_view"].OnClick([this] { ViewNpcInfo(); });
  thisUI["btn_cancel"].OnClick([this] { NpcLeave(); });
  // The holder may die while the menu is open, and its buttons would then act on the dead.
  Signals::NpcDied.Connect(*this, [this](int PId) {
    if (PId == curPId_) CloseWindow();
  });
}

void NpcInfoMenu::OpenWindow(int PId, Seat seat) {
  if (PId < 0) return;
  curPId_ = PId;
  // A plain disciple has no post to lose, so even a tap on a Post seat is treated as one on a
  // duty.
  seat_ = Npc::Position[PId] == Position::Disciple ? Seat::Duty : seat;
  const bool agent = seat_ == Seat::Duty && Npc::State[PId] == NpcState_Journalist;
  thisUI["btn_cancel/Text"].SetText(Text(agent ? Msg::Recall : Msg::Resign));
  Base::SetNpcHeadIcon(thisUI["icon"], PId);
  thisUI["name"].SetText(Npc::Name[PId]);
  thisUI["level"].SetText(GameData::GetNpcLevelName(PId));
  thisUI["post"].SetText(seat_ == Seat::Duty ? GameData::GetNpcStateName(PId)
                                             : GameData::GetNpcPositionName(PId));
  ShowOnTop();
}

void NpcInfoMenu::ViewNpcInfo() {
  Scene::Get<UI_NpcInfo>().OpenWindow2(curPId_);
  CloseWindow();
}

void NpcInfoMenu::NpcLeave() {
  if (seat_ == Seat::Duty) {
    NpcManager::RecallFromDuty(curPId_);
  } else if (!NpcManager::NpcLeave(curPId_)) {
    // A refused release leaves the menu open, as the holder is still in the seat.
    return;
  }
  CloseWindow();
}
