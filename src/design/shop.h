#pragma once

#include <array>
#include <string_view>

#include "design/table.h"

namespace GameConfig {

// The wandering merchant's goods.
struct RandomShopRow {
  int ItemId;
  int Count;
  int Price;  // gems
};

// clang-format off
inline constexpr std::array<RandomShopRow, 7> RandomShop{{
  // ItemId  Count  Price
    {    42,   120,   140},  // 0 玄灵石
    {    43,   120,   140},  // 1 灵草·一品
    {    38,    16,   190},  // 2 大梦丹
    {    39,     4,   190},  // 3 修髓丹
    {    40,    12,   190},  // 4 易命丸
    {    41,    16,   190},  // 5 大还丹
    {    48,    20,   190},  // 6 玄冥符
}};
// clang-format on

// The outcomes of the item draw.
struct MysteryRow {
  int Type;
  int Param01;  // the item, or the amount of spirit stones
  int Param02;  // how many of the item
  int Weight;
};

// clang-format off
inline constexpr std::array<MysteryRow, 13> Mystery{{
  // Type                Param01  Param02  Weight
    {MysteryType::Item,       31,       2,    200},  //  0 纳元丹·五品
    {MysteryType::Item,       34,       2,    100},  //  1 聚灵丹·三品
    {MysteryType::Item,       37,       2,    100},  //  2 真元丹·三品
    {MysteryType::Item,       38,       8,    200},  //  3 大梦丹
    {MysteryType::Item,       39,       2,    200},  //  4 修髓丹
    {MysteryType::Item,       40,       6,    150},  //  5 易命丸
    {MysteryType::Item,       41,       8,    100},  //  6 大还丹
    {MysteryType::Item,       14,       1,    100},  //  7 江山
    {MysteryType::Item,       17,       1,    100},  //  8 幻影
    {MysteryType::Item,       48,      10,    100},  //  9 玄冥符
    {MysteryType::Item,       42,      80,    150},  // 10 玄灵石
    {MysteryType::Item,       43,      80,    100},  // 11 灵草·一品
    {MysteryType::Money,  500000,       1,    180},  // 12 仙石
}};
// clang-format on

// The gem packs of the store.
struct PayRow {
  int InfoId;
  float Cost;              // US dollars
  std::string_view IAPID;  // the store's name for the product
  int IAPParam;            // gems
  int DiscountId = None;
};

// clang-format off
inline constexpr std::array<PayRow, 5> Pay{{
  // InfoId    Cost  IAPID            IAPParam
    {   554,  0.99f, "teklor_gem_01",      600},  // 0 仙晶600
    {   555,  4.99f, "teklor_gem_02",     3000},  // 1 仙晶3000
    {   556, 14.99f, "teklor_gem_03",     9000},  // 2 仙晶9000
    {   557, 29.99f, "teklor_gem_04",    18000},  // 3 仙晶18000
    {   558, 99.99f, "teklor_gem_05",    60000},  // 4 仙晶60000
}};
// clang-format on

// The row of the pack that the store calls by this name, or None.
constexpr int FindPack(std::string_view productId) {
  for (int pack = 0; pack < std::ssize(Pay); ++pack) {
    if (Pay[pack].IAPID == productId) return pack;
  }
  return None;
}

}  // namespace GameConfig
