/*
 * Books what the sect gains and uses up. A drop is rolled into a list of rewards, and GetReward
 * pays such a list, splitting money and gems from the items. Every item gained passes through
 * AddItem, which learns recipes at once and stores the rest.
 */
#include "sim/items.h"

#include <algorithm>
#include <span>

#include "core/random.h"
#include "design/game_config.h"
#include "sim/currency.h"
#include "sim/game_tip.h"
#include "sim/queries.h"
#include "state/game_data.h"
#include "text/text.h"

using namespace GameData;

namespace {

// Herbs of levels already passed turn one for one into the present herb, so none of an outgrown
// kind comes into stock after an upgrade. Other ids pass unchanged.
int RaisedToHerbLevel(int itemId) {
  for (int level = 0; level < Herb::HerbLevel; ++level) {
    if (GameConfig::Herb[level].ProduceId == itemId) return GameConfig::Herb[Herb::HerbLevel].ProduceId;
  }
  return itemId;
}

void Roll(const GameConfig::DropRow& drop, RewardList& rewards) {
  // The first None ends the list, and only the weights before it take part in the draw.
  const auto entries = std::ranges::find(drop.ItemId, None) - drop.ItemId.begin();
  if (entries > 0) {
    const int pick = Base::GetRandIndexByWeight(std::span(drop.Weight).first(entries));
    // Raised here as well as in AddItem, so that the list sent with RewardPaid names the herb that
    // is really stored.
    rewards.push_back({RaisedToHerbLevel(drop.ItemId[pick]), drop.Count[pick]});
  }
  if (drop.Money_Max > 0) rewards.push_back({RewardId::Money, Random::Range(drop.Money_Min, drop.Money_Max)});
  if (drop.Gem_Max > 0) rewards.push_back({RewardId::Gem, Random::Range(drop.Gem_Min, drop.Gem_Max)});
  for (std::size_t extra = 0; extra < drop.Item2Id.size(); ++extra) {
    if (drop.Item2Id[extra] != None && drop.Count2[extra] > 0) {
      rewards.push_back({drop.Item2Id[extra], drop.Count2[extra]});
    }
  }
}

}  // namespace

namespace ItemManager {

void AddItem(int itemId, int num) {
  // GetReward passes money and gems through here too; their ids must be negative to be skipped.
  if (itemId < 0) return;
  const auto& item = GameConfig::Item[itemId];
  if (item.Type == ItemType::Recipe) {
    WeaponMaker::RecipeState[item.Effect] = 1;
    return GameTip::SystemTip(Text(Msg::RecipeLearnt, Text(item.NameId)));
  }
  Player::OurItemsCount[RaisedToHerbLevel(itemId)] += num;
}

void UseItem(int itemId, int num) {
  // Nothing at all is taken when the stock is too small.
  if (Player::OurItemsCount[itemId] >= num) Player::OurItemsCount[itemId] -= num;
}

void GetReward_Money(Currency type, int num) {
  switch (type) {
    case Currency::Gem: return SetGem(num);
    case Currency::Money: return SetMoney(num);
    case Currency::Belief: return SetBelief(num);
  }
}

void GetReward(const RewardList& items) {
  int gems = 0;
  std::int64_t money = 0;
  for (const auto [id, count] : items) {
    if (id == RewardId::Gem) gems += count;
    if (id == RewardId::Money) money += count;
    AddItem(id, count);
  }
  // Summed up first, so that each currency is booked once for the whole list.
  SetGem(gems);
  SetMoney(money);
  Signals::RewardPaid(items);
}

}  // namespace ItemManager

void Base::GetDropReward(int dropId, int count) {
  RewardList rewards;
  // All rounds go into one list, so opening ten treasures is announced as a single reward.
  for (int round = 0; round < count; ++round) Roll(GameConfig::Drop[dropId], rewards);
  if (!rewards.empty()) ItemManager::GetReward(rewards);
}
