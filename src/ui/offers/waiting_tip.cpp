/*
 * Shows a waiting note over the game until it is closed by call or its time runs out.
 */
#include "ui/offers/waiting_tip.h"

#include "ui/common/window.h"

void GameLogic::ShowNetRequestTip(std::string_view tip) { Scene::Get<UI_NetRequest>().ShowRequestTip(tip); }

void GameLogic::CloseNetRequestTip() { Scene::Get<UI_NetRequest>().CloseRequestTip(); }

UI_NetRequest::UI_NetRequest() : overlay_(GameUI()["ui_netrequest"]) {}

void UI_NetRequest::ShowRequestTip(std::string_view tip) {
  overlay_["tip"].SetText(tip);
  overlay_.Show();
  // Without the restart, a second request would inherit the time that the first had used up.
  timekeeping_.Restart();
}

void UI_NetRequest::Update(float frameTime) {
  if (overlay_.IsShown() && timekeeping_.Elapsed(frameTime)) CloseRequestTip();
}
