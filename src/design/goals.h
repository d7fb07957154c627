/*
 * Holds a compile-time list of 23 goals in four runs by Type (0, 3, 4 and 5), where Condition and
 * Award both rise from row to row within a run. A row carries no id of its own and is known by its
 * position alone.
 */
#pragma once

#include <array>
#include <cstdint>

#include "design/table.h"

namespace GameConfig {

// Goals are not in play: the table only gives the saved list of goals its length and first value.
struct GoalRow {
  int InfoId;
  int IconId;
  int Type;
  // 64 bits wide because rows 12 to 14 do not fit a 32-bit int: 5000000000 against a limit of
  // 2147483647. The scale depends on Type, so conditions compare only within one Type.
  std::int64_t Condition;
  int AwardType;
  int Award;
  // No row gives this or InitGoal, so both are 0 throughout. Rows are filled by position, so a
  // field added before these two shifts the values after it.
  int NeedRecord = 0;
  int InitGoal = 0;
};

// clang-format off
inline constexpr std::array<GoalRow, 23> Goal{{
  // InfoId  IconId  Type    Condition  AwardType  Award
    {   500,      1,    0,           3,         1,    20},  //  0
    {   501,      2,    0,           6,         1,    25},  //  1
    {   502,      3,    0,          10,         1,    30},  //  2
    {   503,      4,    0,          14,         1,    35},  //  3
    {   504,      5,    0,          18,         1,    40},  //  4
    {   505,      6,    0,          22,         1,    45},  //  5
    {   506,      7,    0,          27,         1,    50},  //  6
    {   507,      8,    0,          32,         1,    55},  //  7
    {   508,      9,    0,          37,         1,    60},  //  8
    {   509,     10,    0,          42,         1,    65},  //  9
    {   510,     11,    0,          47,         1,    70},  // 10
    {   511,     12,    3,   250000000,         1,    20},  // 11
    {   512,     13,    3,  5000000000,         1,    35},  // 12
    {   513,     14,    3, 12000000000,         1,    60},  // 13
    {   514,     15,    3, 25000000000,         1,    80},  // 14
    {   515,     16,    4,           5,         1,    20},  // 15
    {   516,     17,    4,          15,         1,    35},  // 16
    {   517,     18,    4,          30,         1,    60},  // 17
    {   518,     19,    4,          45,         1,    80},  // 18
    {   519,     20,    5,           5,         1,    20},  // 19
    {   520,     21,    5,          10,         1,    35},  // 20
    {   521,     22,    5,          20,         1,    60},  // 21
    {   522,     23,    5,          35,         1,    80},  // 22
}};
// clang-format on

}  // namespace GameConfig
