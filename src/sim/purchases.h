#pragma once

#include <array>
#include <string_view>

#include "design/game_define.h"
#include "design/shop.h"

// Gem packs, and the two disciples who join a sect whose master has spent enough.
namespace Purchases {

// US dollars spent on this device, in all its games.
float RechargeAmount();

// Pays out a bought pack and saves, so that the gems, the device's totals and the purchase's id reach the
// disk together, before the store is told that the purchase is complete. When the save fails nothing is
// granted and it answers false: the store keeps the purchase and delivers it again. A purchase whose id was
// granted already is not paid again. Nobody is told of the gems yet (ShowGemGain).
enum class Grant { Paid, PaidBefore, NotSaved };
[[nodiscard]] Grant GrantPack(const GameConfig::PayRow& pack, std::string_view purchaseId);

// The total that each reward disciple asks for.
inline constexpr std::array<float, 2> RechargeRewardNeed{GameDefine::RechargeRewardNeed01_ZR,
                                                         GameDefine::RechargeRewardNeed02_ZR};

// Whether this game has taken that reward disciple.
bool HasStudent(int index);

// Whether it may take it now. False for an index that names none.
bool CanGetStudent(int index);

// Whether the recharge-reward button shows its dot.
inline bool CanGetAnyStudent() { return CanGetStudent(0) || CanGetStudent(1); }

// Brings that reward disciple into the sect and returns its PId, or refuses and returns None.
int GetStudent(int index);

}  // namespace Purchases
