/*
 * Carries an ad from the request to the grant. A request stores its purpose in CurAdType and
 * reaches ConfirmViewAd either at once or after a confirm tip; from there Ads is asked for a
 * video. ViewAdSuccess then looks the stored purpose up in Grants and runs its entry. Just one
 * purpose is held, so a new request replaces the one before.
 */
#include "ui/offers/ad_flow.h"

#include "sim/ad_rewards.h"
#include "sim/draws.h"
#include "sim/game_tip.h"
#include "sim/world_clock.h"
#include "ui/crafts/skill_hall_window.h"
#include "ui/halls/department_window.h"
#include "ui/halls/management_window.h"
#include "ui/items/draw_window.h"
#include "ui/offers/ads.h"
#include "ui/offers/award_window.h"

namespace Settings {
namespace {

void GrantAward() {
  viewAD_Award = AwardAd::Watched;
  Scene::Get<UI_Award>().RefreshADAwardUI();
}

void GrantSpeedUp(AdMark timer, Window& window) {
  if (!ShortenWait(timer)) return;
  if (window.IsOpen()) window.RefreshUI();
  GameTip::SystemMsg(Notice::WaitShortened);
}

void GrantDraw(DrawKind kind) {
  if (!GameLogic::HasAdDrawLeft(kind)) return;
  Scene::Get<UI_Mystery>().Chou_Ani(kind);
  GameLogic::CountAdDraw(kind);
}

// These are plain function pointers, so the lambdas cannot capture; each window is looked up when
// the grant runs.
constexpr std::pair<std::string_view, void (*)()> Grants[] = {
    {Index_AdType_Normal, GrantAward},
    {Index_AdType_Skill, [] { GrantSpeedUp(AdMark_SkillResearch, Scene::Get<UI_Skill>()); }},
    {Index_AdType_Manage, [] { GrantSpeedUp(AdMark_PolicyResearch, Scene::Get<UI_Management>()); }},
    {Index_AdType_Zhen, [] { GrantSpeedUp(AdMark_ArrayUpgrade, Scene::Get<UI_Department>()); }},
    {Index_AdType_Chou, [] { GrantDraw(DrawKind::Item); }},
    {Index_AdType_Chou2, [] { GrantDraw(DrawKind::Disciple); }},
};

}  // namespace

void ViewAd(std::string_view AdType) {
  CurAdType = AdType;
  GameTip::SystemTip_AdConfirm(Text(Notice::ConfirmSpeedUpAd, GameDefine::AdEffect * 100));
}

void ViewAd_Normal(std::string_view AdType) {
  CurAdType = AdType;
  ConfirmViewAd();
}

void ConfirmViewAd() {
  if (CurAdType.empty()) return;
  if (CurAdType == Index_AdType_Normal) {
    // The wait is checked before the state changes, so a refused request leaves viewAD_Award as it
    // was.
    if (!IsAwardReady()) return GameTip::SystemMsg(Text(Msg::WaitSeconds, FixedText(AwardSecondsLeft(), 0)));
    viewAD_Award = AwardAd::Requested;
  }
  Scene::Get<Ads>().ShowRewardedAd();
}

void ViewAdSuccess() {
  // A purpose that matches no entry grants nothing, yet the event below is still sent.
  for (const auto& [adType, grant] : Grants) {
    if (adType == CurAdType) grant();
  }
  Signals::AnalyticsEvent("AD_Count", CurAdType, 1);
}

}  // namespace Settings
