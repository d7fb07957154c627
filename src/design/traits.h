#pragma once

#include <array>

#include "design/table.h"

namespace GameConfig {

// The traits of character, by Trait.
struct NpcCharacterRow {
  int NameId;
  int InfoId;
  int IconId;
  int Type;      // tier: a trait of tier k can only fill slot k
  float Effect;  // in the unit of the rule that asks for this trait
  int Weight;    // within its tier
};

// clang-format off
inline constexpr std::array<NpcCharacterRow, 13> NpcCharacter{{
  // NameId  InfoId  IconId  Type  Effect  Weight
    {    61,     75,    106,    0,   1.0f,    100},  //  0 静
    {    62,     76,    107,    0,   1.0f,    100},  //  1 动
    {    63,     77,    108,    1,  0.15f,    105},  //  2 战意
    {    64,     78,    109,    1,  0.15f,    105},  //  3 坚守
    {    65,     79,    110,    1,  0.05f,     20},  //  4 情圣
    {    66,     80,    111,    1,   0.2f,     30},  //  5 为百姓服务
    {    67,     81,    112,    2,  0.05f,     50},  //  6 授业解惑
    {    68,     82,    113,    2,   3.0f,     50},  //  7 炼宝大师
    {    69,     83,    114,    2,  0.04f,     50},  //  8 药草大师
    {    70,     84,    115,    2,  34.0f,     20},  //  9 情报专家
    {    71,     85,    116,    2,   0.1f,    120},  // 10 勤奋
    {   825,    826,    165,    1,   1.0f,     15},  // 11 忠诚
    {   874,    875,    171,    2,  10.0f,     20},  // 12 经商头脑
}};
// clang-format on

// The odds that a newcomer has one, two or three traits, tried from the last to the first.
inline constexpr std::array<std::array<int, 2>, 3> NpcCharacterTypeProb{{{100, 100}, {100, 30}, {100, 10}}};

}  // namespace GameConfig
