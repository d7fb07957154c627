/*
 * Brings in the sect's income from collecting, from the exorcists' tribute and from trade.
 * Collecting runs on frame time, with its timer held in this file; tribute and trade use
 * countdowns in Exorcist and Business, which stand still while their posts are empty. A profitable
 * trade runs on by itself, while a loss leaves it Idle until it is started again.
 */
#include "sim/earnings.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/random.h"
#include "core/store.h"
#include "design/game_config.h"
#include "design/game_define.h"
#include "sim/attributes.h"
#include "sim/countdown.h"
#include "sim/currency.h"
#include "sim/game_tip.h"
#include "sim/items.h"
#include "sim/npc_queries.h"
#include "sim/policies.h"
#include "sim/record.h"
#include "state/device_keys.h"
#include "state/game_data.h"

namespace GameLogic {

using namespace GameData;

namespace {

// Indexed by kingdom, like Exorcist::ExorcistId and ExorcistGetMoney, so the three must keep the
// same order.
constexpr std::array<Msg, 2> TributeTexts{Msg::JinbangTribute, Msg::ShuiqinTribute};

// Seconds of running clock since the last collect.
float timekeeping_clickgetmoney = GameDefine::ClickGetMoney_cooldown;

bool IsCollectReady() { return timekeeping_clickgetmoney >= GameDefine::ClickGetMoney_cooldown; }

// Pays exactly one kind of reward, since the stone roll is made only after the gem roll fails. If
// gems come up one time in ten and stones one in five, stones are paid in 0.9 * 0.2 = 18% of
// collects and money in the remaining 72%.
void PayCollect() {
  if (Random::Happens(GameDefine::ClickGetMoney_GemProb)) {
    SetGem(GameDefine::ClickGetMoney_Gem);
    Record(RecordType::SectAffairs, Text(Msg::CollectedGems, GameDefine::ClickGetMoney_Gem));
  } else if (Random::Happens(GameDefine::ClickGetMoney_StoneProb)) {
    ItemManager::AddItem(KnownItem::ForgeStone, GameDefine::ClickGetMoney_Stone);
    Record(RecordType::SectAffairs, Text(Msg::CollectedItem, GameDefine::ClickGetMoney_Stone,
                                         Text(GameConfig::Item[KnownItem::ForgeStone].NameId)));
  } else {
    SetMoney_ClickGetMoney(
        static_cast<int>(Random::In(GameDefine::ClickGetMoney_range) * GameDefine::ClickGetMoney_base));
  }
}

bool IsAnyonePosted(const std::array<int, 2>& posts) {
  return std::ranges::any_of(posts, [](int PId) { return PId != None; });
}

bool IsBigProfit() {
  // A copy of the base odds, so the bonuses of the posted traders count for this roll only.
  auto odds = GameDefine::BusinessBigSuccessProb;
  for (const int PId : Business::Businessman) {
    if (PId != None)
      odds[1] += GameDefine::BusinessAddBigSuccessParam + GetNpcCharacterEffect(PId, Trait::Merchant);
  }
  return Random::Happens(odds);
}

// The stake stays in the trade for the next trip, so only what exceeds it is paid out.
void PayProfit(bool big) {
  // With a stake of 1000 and a return of 1500, the player is told of 500 and paid 500.
  const int profit = (big ? GameDefine::BusinessBigSuccessGetMoney : GameDefine::BusinessSuccessGetMoney) -
                     GameDefine::BusinessCost;
  const std::string text = Text(big ? Msg::TradeWindfall : Msg::TradeProfit, profit);
  GameTip::SystemMsg_Special(text);
  SetMoney(profit);
  Record(RecordType::WorldlyAffairs, text);
}

void EndTradeWithLoss() {
  Business::State = TradeState::Idle;
  const std::string text = Text(Msg::TradeLoss);
  GameTip::SystemTip_Normal(text);
  SetMoney(GameDefine::BusinessFaildGetMoney);
  Record(RecordType::WorldlyAffairs, text);
}

void FinishTrip() {
  // Beginner's luck, once for each save slot.
  if (const std::string key = SaveIndex + std::string(DeviceKeys::FirstTradeSuffix); !Store::IsYes(key)) {
    Store::SetYes(key, true);
    PayProfit(true);
  } else if (Random::Happens(GameDefine::BusinessSuccessProb)) {
    PayProfit(IsBigProfit());
  } else {
    EndTradeWithLoss();
  }
}

}  // namespace

void ClickGetMoney() {
  if (!IsCollectReady()) return;
  timekeeping_clickgetmoney = 0;
  PayCollect();
  Signals::StonesCollected(CollectsAutomatically());
}

bool CollectsAutomatically() { return Base::IsPolicyResearched(KnownPolicy::AutoCollect); }

// A frame that finds the timer full adds no time, and collecting sets it to 0, so the excess is
// not carried over. With a cooldown of 5 and frames of 2 it goes 2, 4, 6, and the fourth frame
// collects.
void UpdateCollecting(float frameTime) {
  if (!IsCollectReady()) {
    timekeeping_clickgetmoney += frameTime;
  } else if (CollectsAutomatically()) {
    ClickGetMoney();
  }
}

void ResetCollecting() { timekeeping_clickgetmoney = GameDefine::ClickGetMoney_cooldown; }

void CheckExorcist() {
  // The post test comes first, so RunsOut is not reached while both posts are empty. One countdown
  // serves both, and at its end each filled post pays in full.
  if (!IsAnyonePosted(Exorcist::ExorcistId) || !RunsOut(Exorcist::LeftTime)) return;
  Exorcist::LeftTime = GameDefine::ExorcistNeedTime;

  int tribute = 0;
  for (int kingdom = 0; kingdom < std::ssize(Exorcist::ExorcistId); ++kingdom) {
    if (Exorcist::ExorcistId[kingdom] == None) continue;
    tribute += GameDefine::ExorcistGetMoney[kingdom];
    const std::string text = Text(TributeTexts[kingdom], GameDefine::ExorcistGetMoney[kingdom]);
    GameTip::SystemMsg_Special(text);
    Record(RecordType::WorldlyAffairs, text);
  }
  // Each kingdom has its own message and record, but the money arrives as one sum: 300 and 500
  // make a single change of 800.
  SetMoney(tribute);
}

void CheckBusiness() {
  if (Business::State != TradeState::Running || !IsAnyonePosted(Business::Businessman)) return;
  if (!RunsOut(Business::LeftTime)) return;
  // Refilled before the outcome is known, so a profitable trade is already on its next trip. After
  // a loss it is the Idle state that stops it.
  Business::LeftTime = GameDefine::BusinessTime;
  FinishTrip();
}

bool WorldlyAffairsWantAttention() {
  for (int kingdom = 0; kingdom < std::ssize(Exorcist::ExorcistId); ++kingdom) {
    if (Exorcist::ExorcistId[kingdom] == None && Base::HaveStudentCanBeExorcist(kingdom)) return true;
  }
  // Too little money for the stake silences only the trade; the exorcist posts have been looked at
  // already.
  if (Player::Money < GameDefine::BusinessCost) return false;
  // The first post decides. While it is empty, the dot needs a disciple who could fill it; once it
  // is filled, it needs a trade that stands idle.
  return Business::Businessman[0] == None ? Base::HaveStudentCanBeBusiness(0)
                                          : Business::State == TradeState::Idle;
}

}  // namespace GameLogic
