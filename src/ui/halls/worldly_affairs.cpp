/*
 * Shows the preceptor seats and the trader, and starts a trade. A tap on a seat goes to
 * ViewDutySeat with the place and the level it needs, while RefreshSuShi repaints holders,
 * countdowns and the trade from the game state. Starting a trade charges the cost and sets
 * Business::State; the remaining times are only read here. WhyNotTrade is the one test behind both
 * the button's tip and the start, so the two agree.
 */
#include "ui/halls/worldly_affairs.h"

#include <array>
#include <optional>

#include "design/game_config.h"
#include "design/game_define.h"
#include "sim/currency.h"
#include "sim/game_tip.h"
#include "sim/queries.h"
#include "state/game_data.h"
#include "ui/halls/duty_seat.h"
#include "ui/halls/price.h"

using namespace GameData;

namespace {

constexpr int RecordLines = 4;
// The position in this array is the place, which also indexes ExorcistId, ExorcistNeedLevel and
// ExorcistGetMoney.
constexpr std::array PreceptorSeats{"Exorcist01", "Exorcist02"};

// The state has room for a second trader, whom the game never offers.
constexpr int TraderPlace = 0;

int Trader() { return Business::Businessman[TraderPlace]; }

void ViewGuoShi(int place) {
  ViewDutySeat(Exorcist::ExorcistId[place], NpcListType_SuShi, SuShiDuty::Preceptor,
               {place, GameDefine::ExorcistNeedLevel[place]});
}

void ViewBusiness() {
  ViewDutySeat(Trader(), NpcListType_SuShi, SuShiDuty::Trader, {TraderPlace, GameDefine::BusinessNeedLevel});
}

// Gives the first reason against a trade, a missing trader before missing money, or nothing if it
// may start. Money equal to the cost is enough.
std::optional<Msg> WhyNotTrade() {
  if (Trader() == None) return Msg::PickDiscipleFirst;
  if (Player::Money < GameDefine::BusinessCost) return Msg::NotEnoughMoney;
  return std::nullopt;
}

}  // namespace

WorldlyAffairs::WorldlyAffairs(const Node& panel)
    : SubPanel(panel),
      preceptors_(panel["window/Exorcist"]),
      trade_(panel["window/Business"]),
      record_(panel["window/record"], RecordType::WorldlyAffairs, RecordLines) {
  // The level and tribute of a seat are fixed, so they are written once here and left out of the
  // refresh.
  for (int place = 0; place < std::ssize(PreceptorSeats); ++place) {
    const Node seat = preceptors_[PreceptorSeats[place]];
    seat.OnClick([place] { ViewGuoShi(place); });
    seat["level"].SetText(Text(GameConfig::Level[GameDefine::ExorcistNeedLevel[place]].NameId));
    seat["tribute/num"].SetNumber(GameDefine::ExorcistGetMoney[place]);
  }
  trade_["Businessman01"].OnClick(ViewBusiness);
  trade_["btn_business"].OnClick([this] { GoToBusiness(); });
}

void WorldlyAffairs::Open() const {
  RefreshSuShi();
  root.Show();
}

void WorldlyAffairs::RefreshSuShi() const {
  RefreshPreceptors();
  RefreshTrade();
}

void WorldlyAffairs::RefreshPreceptors() const {
  bool anyHeld = false;
  for (int place = 0; place < std::ssize(PreceptorSeats); ++place) {
    ShowDutySeat(preceptors_[PreceptorSeats[place]], place, Exorcist::ExorcistId[place]);
    // The seats share one countdown, so a single holder is enough to show it.
    anyHeld |= Exorcist::ExorcistId[place] != None;
  }
  preceptors_["time"].Show(anyHeld);
  preceptors_["time"].SetText(Text(Msg::TributeCountdown, Base::GetCountdown(Exorcist::LeftTime)));
}

void WorldlyAffairs::RefreshTrade() const {
  ShowDutySeat(trade_["Businessman01"], TraderPlace, Trader());
  trade_["time"].Show(Business::State == TradeState::Running);
  trade_["time"].SetText(Text(Msg::TradeCountdown, Base::GetCountdown(Business::LeftTime)));
  trade_["tip_suspended"].Show(Business::State == TradeState::Suspended);
  trade_["btn_business"].Show(Business::State == TradeState::Idle);
  trade_["btn_business/tip"].Show(!WhyNotTrade());
  SetPrice(trade_["btn_business/cost/num"], GameDefine::BusinessCost);
}

void WorldlyAffairs::GoToBusiness() const {
  if (const auto refusal = WhyNotTrade()) return GameTip::SystemMsg(*refusal);
  // SetMoney takes a change, not a total. It comes after the check, so a refused trade costs
  // nothing.
  SetMoney(-GameDefine::BusinessCost);
  Business::State = TradeState::Running;
  GameTip::SystemMsg(Text(Msg::TradeStarted, Npc::Name[Trader()]));
  // Swaps the button for the countdown at once, without waiting for another refresh.
  RefreshTrade();
}
