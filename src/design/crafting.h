#pragma once

#include <array>

#include "design/table.h"

namespace GameConfig {

// The forge's recipes.
struct WeaponMakerRow {
  std::array<int, 3> ProductId;  // the artefact in its three grades
  std::array<int, 3> MaterialsCount;
  int Cost;
  int InitUpgradedUnlock;                  // 1 if a new sect knows it
  std::array<float, 3> Weight{60, 34, 6};  // of the grades, before luck
  std::array<int, 3> MaterialsId{KnownItem::ForgeStone, None, None};
};

// clang-format off
inline constexpr std::array<WeaponMakerRow, 9> WeaponMaker{{
  // ProductId     MaterialsCount    Cost  InitUpgradedUnlock
    {{ 0,  1,  2}, { 2, -1, -1},     5000,                  1},  // 0 灵剑
    {{ 3,  4,  5}, { 4, -1, -1},    13000,                  0},  // 1 清音
    {{ 6,  7,  8}, { 8, -1, -1},    33800,                  0},  // 2 无影
    {{ 9, 10, 11}, { 8, -1, -1},    33800,                  0},  // 3 金刚
    {{12, 13, 14}, {16, -1, -1},    87800,                  0},  // 4 江山
    {{15, 16, 17}, {16, -1, -1},    87800,                  0},  // 5 幻影
    {{18, 19, 20}, {32, -1, -1},   228200,                  0},  // 6 纳万物
    {{21, 22, 23}, {32, -1, -1},   228200,                  0},  // 7 仙剑
    {{24, 25, 26}, {32, -1, -1},   228200,                  0},  // 8 如意
}};
// clang-format on

// The levels of the herb field.
struct HerbRow {
  int Info;         // a string id
  int UpgradeCost;  // of the upgrade to this level
  float UpgradeNeedTime;
  int ProduceId;
  std::array<int, 2> ProduceCountRange;
  int MaintainCost;  // each tick
  int Icon;
};

// clang-format off
inline constexpr std::array<HerbRow, 5> Herb{{
  // Info  UpgradeCost  UpgradeNeedTime  ProduceId  ProduceCountRange  MaintainCost  Icon
    {  44,      500000,             120,        43, {22, 33},                    50,  180},  // 0 灵草·一品
    {  45,     1500000,             144,        44, {22, 33},                   150,  181},  // 1 灵草·二品
    {  46,     3000000,             172,        45, {22, 33},                   250,  182},  // 2 灵草·三品
    {  47,     6000000,             206,        46, {22, 33},                   350,  183},  // 3 灵草·四品
    {  48,    12000000,             247,        47, {22, 33},                   500,  184},  // 4 灵草·五品
}};
// clang-format on

// By level of the herb field, the pills that a batch of its herb may yield: one entry, by weight.
struct HerbRecipeRow {
  FixedList<int, 15> ProductId;
  FixedList<int, 15> ProduceCount;
  FixedList<int, 15> Weight;
  int MaterialsId;
  int MaterialsCount = 3;
};

// clang-format off
inline constexpr std::array<HerbRecipeRow, 5> HerbRecipe{{
    {.ProductId    = {27, 41},  // 0 灵草·一品
     .ProduceCount = { 1,  1},
     .Weight       = {40,  5},
     .MaterialsId  = 43},
    {.ProductId    = {27, 28, 32, 41},  // 1 灵草·二品
     .ProduceCount = { 1,  1,  1,  1},
     .Weight       = {40, 30, 40,  5},
     .MaterialsId  = 44},
    {.ProductId    = {27, 28, 29, 32, 33, 35, 38, 41},  // 2 灵草·三品
     .ProduceCount = { 2,  1,  1,  1,  1,  1,  2,  1},
     .Weight       = {40, 30, 15, 40, 15, 40, 15,  5},
     .MaterialsId  = 45},
    {.ProductId    = {27, 28, 29, 30, 32, 33, 34, 35, 36, 38, 40, 41},  // 3 灵草·四品
     .ProduceCount = { 3,  2,  1,  1,  2,  1,  1,  2,  1,  2,  1,  1},
     .Weight       = {40, 30, 15,  5, 40, 15,  5, 40, 15, 15, 10,  5},
     .MaterialsId  = 46},
    {.ProductId    = {27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41},  // 4 灵草·五品
     .ProduceCount = { 3,  2,  1,  1,  1,  2,  1,  1,  2,  1,  1,  2,  1,  1,  1},
     .Weight       = {27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40,  5},
     .MaterialsId  = 47},
}};
// clang-format on

}  // namespace GameConfig
