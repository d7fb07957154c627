/*
 * Adds the stops for the award, payment, sharing, review and link windows. Most open through
 * OpenWindowOf and differ only in the state set beforehand or the script run afterwards. Fields of
 * the player are set in Prepare, while keys of the store are set in Setup, once the game runs.
 */
#include "core/clock.h"
#include "core/store.h"
#include "sim/social_rewards.h"
#include "state/player.h"
#include "tour/tour.h"
#include "ui/offers/award_window.h"
#include "ui/offers/follow_window.h"
#include "ui/offers/more_games_window.h"
#include "ui/offers/pay_window.h"
#include "ui/offers/recharge_reward_window.h"
#include "ui/offers/review_window.h"
#include "ui/offers/share_window.h"

namespace {

// Ends with a line break, so that further commands can be appended. The strings must stay above
// the list and in this order, since each is built from those before it during static
// initialization.
const std::string AskForAd = "tap ui_award/window/btn_view\ntap ui_award/window/choice/btn_confirm\n";
// Plays four seconds before asking, unlike AskForAd alone: with "wait 2" added the script reads
// play, tap, tap, wait.
const std::string WatchAd = "play 4\n" + AskForAd;
const std::string AskForPack = "tap ui_pay/window/list/grid/#4/btn_iap\n";

const Tour stops{
    {.Name = "award", .Open = OpenWindowOf<UI_Award>},
    {.Name = "award-waiting", .Open = OpenWindowOf<UI_Award>, .Then = AskForAd},
    {.Name = "award-video", .Open = OpenWindowOf<UI_Award>, .Then = WatchAd + "wait 2"},
    {.Name = "award-watched", .Open = OpenWindowOf<UI_Award>, .Then = WatchAd + "play 5.5"},
    {.Name = "award-countdown",
     .Prepare = [] { GameData::Player::ADAward_Time = Clock::UtcText(); },
     .Open = OpenWindowOf<UI_Award>},
    {.Name = "pay", .Open = OpenWindowOf<UI_Pay>},
    {.Name = "pay-sheet", .Open = OpenWindowOf<UI_Pay>, .Then = AskForPack + "wait 1"},
    {.Name = "recharge-reward",
     .Prepare = [] { GameData::Player::RechargeReward01 = "get"; },
     .Setup = [] { Store::SetFloat("rechargeAmount", 5.98f); },
     .Open = OpenWindowOf<UI_RechargeReward>},
    {.Name = "share",
     .Setup = [] { Store::SetString(Clock::LocalDate(), "got"); },
     .Open = OpenWindowOf<UI_Share>},
    {.Name = "share-spent",
     .Prepare = [] { GameData::Player::ShareAwardLeft = 0; },
     .Open = OpenWindowOf<UI_Share>},
    {.Name = "review", .Open = OpenWindowOf<UI_Review>},
    {.Name = "review-given",
     .Open = OpenWindowOf<UI_Review>,
     .Then = "tap ui_review/window/btn_review\nplay 2"},
    {.Name = "review-paid",
     .Setup =
         [] {
           // The review is made before its award is asked for, so the window opens with both steps
           // behind it.
           Settings::ToReview();
           Settings::GetReviewaward();
         },
     .Open = OpenWindowOf<UI_Review>},
    {.Name = "follow", .Open = OpenWindowOf<UI_Focus>},
    {.Name = "more-games", .Open = OpenWindowOf<UI_NewGames>},
};

}  // namespace
