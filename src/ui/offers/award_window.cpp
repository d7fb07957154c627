/*
 * Leads the player from the view button through the choice panel to the ad, and then to the claim
 * button. Which button shows depends on viewAD_Award, which the ad flow sets; RefreshUI just reads
 * it.
 */
#include "ui/offers/award_window.h"

#include "engine/audio.h"
#include "sim/ad_rewards.h"
#include "sim/queries.h"
#include "text/text.h"
#include "ui/common/sound.h"
#include "ui/offers/ad_flow.h"

UI_Award::UI_Award() : Window("ui_award"), window_(thisUI["window"]), choice_(window_["choice"]) {
  window_["btn_view"].OnClick([this] { choice_.Show(); });
  window_["btn_get"].OnClick([this] {
    Settings::GetADAward();
    RefreshUI();
  });
  choice_["btn_confirm"].OnClick([] { Settings::ViewAd_Normal(Settings::Index_AdType_Normal); });
  choice_["btn_cancel"].OnClick([this] { choice_.Hide(); });
}

void UI_Award::OpenWindow() {
  Audio::MuteMusic(true);
  window_["txt_tip"].SetText(Text(Notice::AdPaysGems, GameDefine::awardGem));
  RefreshUI();
  thisUI.Show();
}

void UI_Award::CloseWindow() {
  thisUI.Hide();
  Settings::MusicInit();
  choice_.Hide();
}

void UI_Award::RefreshUI() {
  // An ad that is merely requested does not count, so the view button stays until the grant
  // arrives.
  const bool watched = Settings::viewAD_Award == Settings::AwardAd::Watched;
  window_["btn_view"].Show(!watched);
  window_["btn_get"].Show(watched);

  const std::string countdown = Base::GetCountdown(Settings::AwardSecondsLeft());
  window_["time"].SetText(countdown);
  window_["time"].Show(!countdown.empty());
}

void UI_Award::RefreshADAwardUI() {
  // The grant may come after the window was closed; the next opening refreshes it anyway.
  if (!IsOpen()) return;
  choice_.Hide();
  RefreshUI();
}
