/*
 * Applies gains and payments to money, gems and belief, holding each balance under its cap. Money
 * settles the balance first, then signals, then shows the pop-up; gems can be split, with SetGem2
 * changing the balance and ShowGemGain announcing it later. Separate counters track income and the
 * total ever gained.
 */
#include "sim/currency.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "core/store.h"
#include "design/game_define.h"
#include "sim/draws.h"
#include "sim/earnings.h"
#include "sim/game_tip.h"
#include "sim/world_clock.h"
#include "state/device_keys.h"
#include "state/game_data.h"

namespace GameData {
namespace {

// Added in 64 bits, since 2,000,000,000 + 500,000,000 would overflow an int before the cap could
// cut it.
int CappedSum(int held, int add, int cap) {
  return static_cast<int>(std::min<std::int64_t>(std::int64_t{held} + add, cap));
}

void AddMoney(std::int64_t add) {
  Player::Money += add;
  // A gain that overshoots the cap leaves AllMoney as it was, unlike in SetMoney_L.
  if (Player::Money > GameDefine::maxMoney) {
    Player::Money = GameDefine::maxMoney;
  } else if (add > 0) {
    Player::AllMoney += add;
  }
  Signals::MoneyChanged();
}

void ShowGain(GainKind kind, std::int64_t add) { GameTip::PlayUIAni(kind, add, GameLogic::IsGetBigMoney); }

}  // namespace

void SetMoney(std::int64_t add) {
  AddMoney(add);
  ShowGain(GainKind::Money, add);
}

void SetMoney_ClickGetMoney(int add) {
  AddMoney(add);
  if (!GameLogic::CollectsAutomatically()) ShowGain(GainKind::Money, add);
}

void SetMoney_L(std::int64_t add) {
  if (add > 0) Player::AllMoney += add;
  Player::Money = std::min(Player::Money + add, GameDefine::maxMoney);
  Signals::MoneyChanged();
  ShowGain(GainKind::Money, add);
}

void SetGem(int add) {
  SetGem2(add);
  ShowGemGain(add);
}

void ShowGemGain(int add) {
  Signals::GemChanged();
  ShowGain(GainKind::Gem, add);
  GameLogic::CheckCanChou();
}

void SetGem2(int add) { Player::Gem = CappedSum(Player::Gem, add, GameDefine::maxGem); }

void SetAllGem(int add) {
  const int carried = Store::GetInt(DeviceKeys::CarryOverGems);
  // Subtracting from the cap avoids an overflowing sum. A gain that does not fit is dropped whole:
  // with a cap of 100, 95 carried and 10 added stays 95.
  if (add > 0 && carried <= GameDefine::maxGem - add) Store::SetInt(DeviceKeys::CarryOverGems, carried + add);
}

void SetBelief(int add) { Player::Belief = CappedSum(Player::Belief, add, GameDefine::maxBelief); }

void GetAward(int awardType, int num) { awardType == 0 ? SetMoney(num) : SetGem(num); }

void SetMonthMoney_L(std::int64_t add) {
  // Clears the month's count alone; the year's and the overall income run on. The next line then
  // returns, as for any other add that is not positive.
  if (add == -1) Player::MonthMoney = 0;
  if (add <= 0) return;
  Player::EarnMoney += add;
  Player::MonthMoney += add;
  Player::YearMoney += add;
}

float GetMoneyScale() {
  const int lastIndex = std::ssize(GameDefine::MoneyScale) - 1;
  // Years outside the table use its nearest end: with 5 entries, the eighth year after the start
  // still reads index 4.
  return GameDefine::MoneyScale[std::clamp(World::Year() - GameDefine::worldStartTime[0], 0, lastIndex)];
}

void MoneyAnalitics() { Signals::AnalyticsEvent("AllMoney", "num", Player::AllMoney); }

float GetAllGoalProgress() {
  const auto reached = std::ranges::count_if(Player::Goal, [](int goal) { return goal > 0; });
  return static_cast<float>(reached) / static_cast<float>(Player::Goal.size());
}

std::vector<std::int64_t> ChangeStringListToLongList(const std::vector<std::string>& s) {
  std::vector<std::int64_t> numbers;
  // Text that does not begin with a number becomes 0, so the list keeps its length and order.
  for (const std::string& text : s) numbers.push_back(std::strtoll(text.c_str(), nullptr, 10));
  return numbers;
}

std::vector<std::string> ChangeLongListToStringList(const std::vector<std::int64_t>& l) {
  std::vector<std::string> texts;
  for (const std::int64_t number : l) texts.push_back(std::to_string(number));
  return texts;
}

std::vector<float> ChangeIntArrayToFloatList(const std::vector<int>& ia) { return {ia.begin(), ia.end()}; }

}  // namespace GameData
