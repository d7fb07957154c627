/*
 * Pays the award for a code that the player types: the confirm button and the field's "accepted"
 * both lead to GetAward.
 */
#include "ui/offers/follow_window.h"

#include "services/services.h"
#include "sim/social_rewards.h"
#include "sim/world_clock.h"

UI_Focus::UI_Focus() : Window("ui_focus"), input_(thisUI["window/InputField"]) {
  thisUI["window/btn_confirm"].OnClick([this] { GetAward(); });
  input_.On("accepted", [this] { GetAward(); });
}

void UI_Focus::OpenWindow() {
  thisUI["window/award/num"].SetNumber(GameDefine::focusAwardMoney);
  input_.SetText("");
  thisUI.Show();
}

void UI_Focus::CloseWindow() {
  GameLogic::WorldTimeContinue();
  thisUI.Hide();
}

void UI_Focus::GetAward() {
  // A refused code leaves the window open with the typed text still in it.
  if (Settings::GetFocusAward(input_.Text(), Scene::Get<Services>().deployment.FocusCode)) CloseWindow();
}
