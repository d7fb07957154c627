#pragma once

#include <array>

#include "design/table.h"

namespace GameConfig {

struct SchoolRow {
  int NameId;
  int InitPolicyType;        // a row of GameDefine::SchoolPolicyType
  std::array<int, 4> Skill;  // by skill slot, the main method first
  std::array<int, 6> InitRelation;
  // What the sect's other columns hold in a new game.
  int Init = 0;
  int InitOther = None;
  float InitFloat = 0;
};

// clang-format off
inline constexpr std::array<SchoolRow, 6> School{{
  // NameId  InitPolicyType  Skill         InitRelation
    {   156,              0, {0, 3, 4, 5}, {0, 0,   0,   0, 0, 0}},  // 0 the player's, shown under its own name
    {   156,              0, {0, 3, 4, 7}, {0, 0,   0,   0, 0, 0}},  // 1 元宗
    {   157,              1, {1, 5, 6, 8}, {0, 0,   0, 201, 0, 0}},  // 2 太虚门
    {   158,              1, {2, 3, 5, 7}, {0, 0, 201,   0, 0, 0}},  // 3 紫霄宫
    {   159,              2, {0, 3, 5, 7}, {0, 0,   0,   0, 0, 0}},  // 4 无量门
    {   160,              3, {2, 3, 5, 8}, {0, 0,   0,   0, 0, 0}},  // 5 荒神堂
}};
// clang-format on

// The rivals' skills rise by grades: theirs is the last whose condition lies below the years passed.
inline constexpr std::array<int, 27> SchoolSkillLevelCondition{0,   0,   0,   0,   1,   5,   17,  24,  25,
                                                               29,  42,  54,  56,  64,  82,  109, 137, 161,
                                                               216, 244, 285, 343, 400, 516, 573, 649, 747};

// By grade, the level of each of a rival's skill slots.
// clang-format off
inline constexpr std::array<std::array<int, 4>, 27> SchoolSkillLevel{{
  // main  1  2  3
    {   1, 0, 0, 0},  //  0 after 0 years
    {   2, 0, 0, 0},  //  1 after 0 years
    {   3, 0, 0, 0},  //  2 after 0 years
    {   4, 0, 0, 0},  //  3 after 0 years
    {   4, 1, 0, 0},  //  4 after 1 year
    {   4, 2, 0, 0},  //  5 after 5 years
    {   4, 3, 0, 0},  //  6 after 17 years
    {   5, 3, 0, 0},  //  7 after 24 years
    {   5, 3, 1, 0},  //  8 after 25 years
    {   5, 3, 2, 0},  //  9 after 29 years
    {   6, 3, 2, 0},  // 10 after 42 years
    {   6, 3, 3, 0},  // 11 after 54 years
    {   6, 3, 3, 1},  // 12 after 56 years
    {   6, 3, 3, 2},  // 13 after 64 years
    {   7, 3, 3, 2},  // 14 after 82 years
    {   7, 4, 3, 2},  // 15 after 109 years
    {   7, 4, 4, 2},  // 16 after 137 years
    {   7, 4, 4, 3},  // 17 after 161 years
    {   7, 4, 4, 4},  // 18 after 216 years
    {   8, 4, 4, 4},  // 19 after 244 years
    {   9, 4, 4, 4},  // 20 after 285 years
    {   9, 5, 4, 4},  // 21 after 343 years
    {   9, 5, 5, 4},  // 22 after 400 years
    {   9, 5, 5, 5},  // 23 after 516 years
    {  10, 5, 5, 5},  // 24 after 573 years
    {  11, 5, 5, 5},  // 25 after 649 years
    {  12, 5, 5, 5},  // 26 after 747 years
}};
// clang-format on

// The levels of a sect's protective array.
struct ZhenRow {
  int Cost;          // of the upgrade to this level
  int Life;          // the full shield
  int Attack;        // dealt to the besiegers each tick
  int RepairCost;    // of a broken array of the level below
  int Power;         // added to the sect's battle power
  int MaintainCost;  // each tick
  float NeedTime = 3550;
};

// clang-format off
inline constexpr std::array<ZhenRow, 20> Zhen{{
  //     Cost      Life  Attack  RepairCost  Power  MaintainCost
    {  250000,  1975590,   1356,     150000,  1561,          100},  //  0
    {  305000,  2842320,   2006,     157500,  2412,          210},  //  1
    {  372100,  5213490,   3785,     165375,  4742,          220},  //  2
    {  453900,  9644940,   7110,     173643,  9095,          231},  //  3
    {  553700, 11628090,   8598,     182325, 11043,          242},  //  4
    {  675500, 14172120,  10507,     191441, 13542,          254},  //  5
    {  824100, 14754840,  10944,     201013, 14114,          266},  //  6
    { 1005400, 20951700,  15594,     211063, 20201,          279},  //  7
    { 1226500, 21559770,  16050,     221616, 20799,          292},  //  8
    { 1496300, 22273200,  16585,     232696, 21499,          306},  //  9
    { 1825400, 23130300,  17228,     244330, 22341,          321},  // 10
    { 2226900, 24184560,  18019,     256546, 23377,          337},  // 11
    { 2716800, 25703520,  19159,     269373, 24869,          353},  // 12
    { 3314400, 27274050,  20338,     282841, 26412,          370},  // 13
    { 4043500, 29694420,  22154,     296983, 28789,          388},  // 14
    { 4933000, 32498970,  24258,     311832, 31544,          407},  // 15
    { 6018200, 36608970,  27342,     327423, 35581,          427},  // 16
    { 7342200, 41921340,  31328,     343794, 40800,          448},  // 17
    { 8957400, 49074720,  36695,     360983, 47826,          470},  // 18
    {10928000, 55808490,  41747,     379032, 54441,          493},  // 19
}};
// clang-format on

}  // namespace GameConfig
