#include "ui/offers/buy_mask.h"

#include "sim/game_start.h"
#include "sim/world_clock.h"
#include "text/text.h"
#include "ui/common/window.h"
#include "ui/messages/tips.h"

void GameLogic::ShowBuyMask(BuyType buytype) {
  const Node mask = GameUI()["ui_restore"];
  mask["window/tip"].SetText(Text(buytype == BuyType::Restore ? Msg::RestoreWait : Msg::PurchaseWait));
  mask.Show();
  WorldTimePause();
  Scheduler::After(BuyMaskTimeout, CloseBuyMask);
}

void GameLogic::CloseBuyMask() {
  // The time-out may come when the player is already on the way to the title. A tip that opened under the
  // mask, such as that of a save that failed as a pack was bought, keeps the clock stopped until it closes.
  const SystemTip* tips = Scene::TryGet<SystemTip>();
  if (GameData::IsGameLoaded() && !(tips && tips->AnyOpen())) WorldTimeContinue();
  GameUI()["ui_restore"].Hide();
}
