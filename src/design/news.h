/*
 * Two fixed tables, one of news items and one of two-way choices, built at compile time and shared
 * as a single copy by every file that includes them. Rows are filled by position, so field order
 * is column order: swapping two int fields still compiles but moves the values. The array sizes
 * are written by hand; an extra row fails to build, while a missing one leaves a zero-filled row
 * at the end.
 */
#pragma once

#include <array>

#include "design/table.h"

namespace GameConfig {

// What GameNews can send by id. No rule sends any yet.
struct NewsRow {
  // Runs in step with the row number, 500 + row: row 7 holds 507. A row inserted in the middle
  // breaks this and renumbers the rows after it.
  int InfoId;
  int EffectType;
  // Not unique, so it can't identify a row: 31 stands in both rows 2 and 7.
  int Effect;
  int IsEventNews;
  // From row 1 on this is 2029 + row, so row 22 holds 2051; row 0 shares 2030 with row 1.
  int CreateTime_y;
  int CreateTime_m;
  int CreateTime_w;
  // Rows leave this out and get 0. Keep it last, or the positional values before it shift.
  float EffectiveTime = 0;
};

// clang-format off
inline constexpr std::array<NewsRow, 23> News{{
  // InfoId  EffectType  Effect  IsEventNews  CreateTime_y  CreateTime_m  CreateTime_w
    {   500,          0,      0,           0,         2030,            1,            1},  //  0
    {   501,          1,     30,           1,         2030,            1,            2},  //  1
    {   502,          1,     31,           1,         2031,            1,            2},  //  2
    {   503,          1,     29,           1,         2032,            1,            2},  //  3
    {   504,          1,     25,           1,         2033,            1,            2},  //  4
    {   505,          1,     35,           1,         2034,            1,            2},  //  5
    {   506,          1,     37,           1,         2035,            1,            2},  //  6
    {   507,          1,     31,           1,         2036,            1,            2},  //  7
    {   508,          1,     16,           1,         2037,            1,            2},  //  8
    {   509,          1,     12,           1,         2038,            1,            2},  //  9
    {   510,          1,     35,           1,         2039,            1,            2},  // 10
    {   511,          1,     37,           1,         2040,            1,            2},  // 11
    {   512,          1,     28,           1,         2041,            1,            2},  // 12
    {   513,          1,     35,           1,         2042,            1,            2},  // 13
    {   514,          1,     29,           1,         2043,            1,            2},  // 14
    {   515,          1,     29,           1,         2044,            1,            2},  // 15
    {   516,          1,     24,           1,         2045,            1,            2},  // 16
    {   517,          1,     29,           1,         2046,            1,            2},  // 17
    {   518,          1,     35,           1,         2047,            1,            2},  // 18
    {   519,          1,     29,           1,         2048,            1,            2},  // 19
    {   520,          1,     35,           1,         2049,            1,            2},  // 20
    {   521,          1,     33,           1,         2050,            1,            2},  // 21
    {   522,          1,     37,           1,         2051,            1,            2},  // 22
}};
// clang-format on

struct NewsChoiceRow {
  // Rows 2 to 4 hold 0 in both ids, not the None used in other tables.
  int Select0Id;
  int Select1Id;
  // One more than the row number.
  int IconId;
};

// clang-format off
inline constexpr std::array<NewsChoiceRow, 5> NewsChoice{{
  // Select0Id  Select1Id  IconId
    {      470,       471,      1},  // 0
    {      472,       473,      2},  // 1
    {        0,         0,      3},  // 2
    {        0,         0,      4},  // 3
    {        0,         0,      5},  // 4
}};
// clang-format on

}  // namespace GameConfig
