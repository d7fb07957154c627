#include "ui/offers/buy_mask.h"

#include "sim/game_start.h"
#include "sim/world_clock.h"
#include "text/text.h"
#include "ui/common/window.h"

void GameLogic::ShowBuyMask(BuyType buytype) {
  const Node mask = GameUI()["ui_restore"];
  mask["window/tip"].SetText(Text(buytype == BuyType::Restore ? Msg::RestoreWait : Msg::PurchaseWait));
  mask.Show();
  WorldTimePause();
  Scheduler::After(BuyMaskTimeout, CloseBuyMask);
}

void GameLogic::CloseBuyMask() {
  // The time-out may come when the player is already on the way to the title.
  if (GameData::IsGameLoaded()) WorldTimeContinue();
  GameUI()["ui_restore"].Hide();
}
