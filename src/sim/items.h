#pragma once

#include <vector>

#include "core/signal.h"

// So many of an item, or of one of RewardId's two currencies.
struct Reward {
  int id;
  int count;

  bool operator==(const Reward&) const = default;
};

using RewardList = std::vector<Reward>;

namespace Signals {
// After a list has been paid out. It is passed as it was given: equal ids are not merged.
inline Signal<const RewardList&> RewardPaid;
}  // namespace Signals

namespace ItemManager {

// Stores items. A forge recipe is learned instead, and a lesser herb arrives as the herb field's own grade.
void AddItem(int itemId, int num);

// Takes `num` out of the inventory, or nothing when there are fewer.
void UseItem(int itemId, int num);

enum class Currency { Gem, Money, Belief };
void GetReward_Money(Currency type, int num);

// Pays a list out and shows it.
void GetReward(const RewardList& items);

}  // namespace ItemManager

namespace Base {

// Rolls a drop table `count` times and pays the whole as one reward.
void GetDropReward(int dropId, int count);

}  // namespace Base
