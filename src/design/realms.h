#pragma once

#include <array>

#include "design/table.h"

namespace GameConfig {

// The realms of cultivation, from mortal upwards.
struct LevelRow {
  int NameId;
  int Condition;  // experience needed to leave the realm; in the last it is only a cap
  int Power;      // what one person adds to the sect's power
  int LifeSpan;   // years gained on reaching the realm
  float HuntWeight;
  AttributeVector Attribute{};
};

// clang-format off
inline constexpr std::array<LevelRow, 13> Level{{
  // NameId  Condition  Power  LifeSpan  HuntWeight
    {    31,     13440,     1,        0,          1},  //  0 凡人
    {    32,     24192,    30,        2,         30},  //  1 炼体
    {    33,     48384,    45,        3,         45},  //  2 炼气
    {    34,     96768,   117,        7,        117},  //  3 凝神
    {    35,    174160,   185,       14,        185},  //  4 筑基
    {    36,    296016,   295,       25,        295},  //  5 开光
    {    37,    444080,   380,       44,        380},  //  6 融合
    {    38,    666176,   624,       55,        624},  //  7 心动
    {    39,    999264,   906,       60,        906},  //  8 金丹
    {    40,   1399104,  1336,       70,       1336},  //  9 元婴
    {    41,   1832768,  1958,       79,       1958},  // 10 空冥
    {    42,   2382688,  2533,       87,       2533},  // 11 洞虚
    {    43, 999999900,  3396,      714,       3396},  // 12 大乘
}};
// clang-format on

inline constexpr int TopRealm = Level.size() - 1;

}  // namespace GameConfig
