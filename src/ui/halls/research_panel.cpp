/*
 * Drives the display and buttons of one research. The owner calls ShowProgress or ShowIdle, and
 * both end in ShowRunning, which switches between the two views. Cancelling takes several taps,
 * counted in cancelCount_, before the owner's callback runs. AdViewMark, which is shared game
 * state, decides whether the ad is still on offer.
 */
#include "ui/halls/research_panel.h"

#include <array>

#include "sim/game_tip.h"
#include "sim/queries.h"
#include "ui/offers/ad_flow.h"

using GameData::Player::AdViewMark;

namespace {

// Hours of research must not be lost to one slip of the finger.
constexpr int MaxCancelCount = 3;

// Indexed by AdMark, so the order has to follow that enum.
constexpr std::array AdTypeOfMark{Settings::Index_AdType_Skill, Settings::Index_AdType_Manage,
                                  Settings::Index_AdType_Zhen};

}  // namespace

ResearchPanel::ResearchPanel(const Node& panel, AdMark mark, std::function<void()> cancel)
    : panel_(panel), mark_(mark), cancel_(std::move(cancel)) {
  panel["btn_cancel"].OnClick([this] { CancelStudy(); });
  BindSpeedUpAd(panel["btn_ad"], mark);
  panel.OnShown([this](bool) { cancelCount_ = 0; });
}

void ResearchPanel::ShowProgress(float needTime, float leftTime, bool offersAd) {
  panel_["studying/progress/Slider"].SetValue((needTime - leftTime) / needTime);
  panel_["studying/progress/value"].SetText(Base::GetCountdown(leftTime));
  panel_["btn_ad"].Show(offersAd && AdViewMark[mark_] == 0);
  ShowRunning(true);
}

void ResearchPanel::ShowIdle() {
  // Taps spent on a research that has ended must not count towards cancelling the next.
  cancelCount_ = 0;
  panel_["btn_ad"].Hide();
  ShowRunning(false);
}

void ResearchPanel::ShowRunning(bool running) const {
  panel_["studying"].Show(running);
  panel_["btn_cancel"].Show(running);
  panel_["tip_nostudy"].Show(!running);
}

void ResearchPanel::CancelStudy() {
  // The first tap reports 2 more, the second 1 more, and the third goes through.
  if (++cancelCount_ < MaxCancelCount)
    return GameTip::SystemMsg(Text(Msg::TapsToCancel, MaxCancelCount - cancelCount_));
  cancelCount_ = 0;
  cancel_();
  AdViewMark[mark_] = 0;
}

void BindSpeedUpAd(const Node& button, AdMark mark) {
  button.OnClick([mark] { Settings::ViewAd(AdTypeOfMark[mark]); });
}
