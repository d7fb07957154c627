#include "core/clock.h"
#include "core/store.h"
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

template <typename T>
void Open() {
  Scene::Get<T>().OpenWindow();
}

const std::string AskForAd = "tap ui_award/window/btn_view\ntap ui_award/window/choice/btn_confirm\n";
const std::string WatchAd = "play 4\n" + AskForAd;
const std::string AskForPack = "tap ui_pay/window/list/grid/#4/btn_iap\n";

const Tour stops{
    {.Name = "award", .Open = Open<UI_Award>},
    {.Name = "award-waiting", .Open = Open<UI_Award>, .Then = AskForAd},
    {.Name = "award-video", .Open = Open<UI_Award>, .Then = WatchAd + "wait 2"},
    {.Name = "award-countdown",
     .Prepare = [] { GameData::Player::ADAward_Time = Clock::UtcText(); },
     .Open = Open<UI_Award>},
    {.Name = "pay", .Open = Open<UI_Pay>},
    {.Name = "pay-sheet", .Open = Open<UI_Pay>, .Then = AskForPack + "wait 1"},
    {.Name = "recharge-reward",
     .Prepare = [] { GameData::Player::RechargeReward01 = "get"; },
     .Open =
         [] {
           Store::SetFloat("rechargeAmount", 5.98f);
           Open<UI_RechargeReward>();
         }},
    {.Name = "share",
     .Open =
         [] {
           Store::SetString(Clock::LocalDate(), "got");
           Open<UI_Share>();
         }},
    {.Name = "review", .Open = Open<UI_Review>},
    {.Name = "follow", .Open = Open<UI_Focus>},
    {.Name = "more-games", .Open = Open<UI_NewGames>},
};

}  // namespace
