#pragma once

#include <array>

#include "design/table.h"

namespace GameConfig {

// One entry for each level from 0 to the skill's top: 12 for a main method, 5 for the others.
template <typename T>
using PerSkillLevel = FixedList<T, 13>;

// All skills of a type grow at the same pace. The last entry stands at the top level and is never met.
inline constexpr PerSkillLevel<int> MainProgress{13440,  24192,  48384,   96768,   174160,  296016,    444080,
                                                 666176, 999264, 1399104, 1832768, 2382688, 99'999'999};
inline constexpr PerSkillLevel<float> MainNeedTime{1,    59,   119,  239,  430,  732,        1098,
                                                   1648, 2472, 3461, 4534, 5895, 100'000'000};
inline constexpr PerSkillLevel<int> TechniqueProgress{24192, 96768, 296016, 666176, 1399104, 99'999'999};
inline constexpr PerSkillLevel<float> TechniqueNeedTime{59, 239, 732, 1648, 3461, 100'000'000};
inline constexpr PerSkillLevel<int> UltimateProgress{48384, 193536, 592032, 1332352, 2798208, 99'999'999};
inline constexpr PerSkillLevel<float> UltimateNeedTime{118, 478, 1464, 3296, 6922, 100'000'000};

struct SkillRow {
  int SkillId;
  int NameId;
  int InfoId;
  int Type;
  int IconId;
  float TalentCondition;           // reserved: no rule reads it
  PerSkillLevel<int> Progress;     // what a person must exceed to leave the level
  PerSkillLevel<float> NeedTime;   // the sect's research of the next level
  PerSkillLevel<int> AttributeId;  // the row of SkillAttribute that the level gives
  int EffectType = None;           // a SkillEffect
  std::array<float, 13> Effect{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  int InitUnlock = None;  // the sect's level in a new game: unknown

  constexpr int TopLevel() const { return static_cast<int>(AttributeId.size()) - 1; }
};

// clang-format off
inline constexpr std::array<SkillRow, 9> Skill{{
  // SkillId  NameId  InfoId  Type                  IconId  TalentCondition  Progress           NeedTime           AttributeId
    {      0,    601,    610, SkillType::Main,          26,               0, MainProgress,      MainNeedTime,      {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},            // 0 玄天仙法
    {      1,    602,    827, SkillType::Main,          27,               0, MainProgress,      MainNeedTime,      {-1, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}},  // 1 不灭大道
    {      2,    603,    828, SkillType::Main,          28,               0, MainProgress,      MainNeedTime,      {-1, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35}},  // 2 逍遥长生功
    {      3,    604,    611, SkillType::Technique,     29,            1.2f, TechniqueProgress, TechniqueNeedTime, {-1, 36, 37, 38, 39, 40}},                              // 3 雷霆
    {      4,    605,    611, SkillType::Technique,     30,            1.2f, TechniqueProgress, TechniqueNeedTime, {-1, 36, 37, 38, 39, 40}},                              // 4 血雨
    {      5,    606,    612, SkillType::Technique,     31,            1.2f, TechniqueProgress, TechniqueNeedTime, {-1, 41, 42, 43, 44, 45}},                              // 5 金钟
    {      6,    607,    612, SkillType::Technique,     32,            1.2f, TechniqueProgress, TechniqueNeedTime, {-1, 41, 42, 43, 44, 45}},                              // 6 清虚
    {      7,    608,    613, SkillType::Ultimate,      33,           1.64f, UltimateProgress,  UltimateNeedTime,  {-1, 46, 47, 48, 49, 50}},                              // 7 七杀
    {      8,    609,    614, SkillType::Ultimate,      34,           1.64f, UltimateProgress,  UltimateNeedTime,  {-1, 51, 52, 53, 54, 55}},                              // 8 玄武
}};
// clang-format on

// What one skill gives at one level.
struct SkillAttributeRow {
  int Life;
  int Mana;
  int Attack;
  int Defence;
  int Speed;
  int Critical;  // percent
};

// clang-format off
inline constexpr std::array<SkillAttributeRow, 56> SkillAttribute{{
  //   Life  Mana  Attack  Defence  Speed  Critical
    {   750,    0,    250,      75,     0,        0},  //  0 玄天仙法 1
    {  1125,    1,    375,     112,     0,        0},  //  1 玄天仙法 2
    {  1687,    2,    562,     168,     0,        0},  //  2 玄天仙法 3
    {  2530,    3,    843,     252,     0,        0},  //  3 玄天仙法 4
    {  3795,    4,   1264,     378,     0,        0},  //  4 玄天仙法 5
    {  5692,    5,   1896,     567,     0,        0},  //  5 玄天仙法 6
    {  8538,    6,   2844,     850,     0,        0},  //  6 玄天仙法 7
    { 12807,    7,   4266,    1275,     0,        0},  //  7 玄天仙法 8
    { 19210,    8,   6399,    1912,     0,        0},  //  8 玄天仙法 9
    { 28815,    9,   9598,    2868,     0,        0},  //  9 玄天仙法 10
    { 43222,   10,  14397,    4302,     0,        0},  // 10 玄天仙法 11
    { 64833,   11,  21595,    6453,     0,        0},  // 11 玄天仙法 12
    {  1250,    0,    150,     130,     0,        0},  // 12 不灭大道 1
    {  1875,    1,    225,     195,     0,        0},  // 13 不灭大道 2
    {  2812,    2,    337,     292,     0,        0},  // 14 不灭大道 3
    {  4218,    3,    505,     438,     0,        0},  // 15 不灭大道 4
    {  6327,    4,    757,     657,     0,        0},  // 16 不灭大道 5
    {  9490,    5,   1135,     985,     0,        0},  // 17 不灭大道 6
    { 14235,    6,   1702,    1477,     0,        0},  // 18 不灭大道 7
    { 21352,    7,   2553,    2215,     0,        0},  // 19 不灭大道 8
    { 32028,    8,   3829,    3322,     0,        0},  // 20 不灭大道 9
    { 48042,    9,   5743,    4983,     0,        0},  // 21 不灭大道 10
    { 72063,   10,   8614,    7474,     0,        0},  // 22 不灭大道 11
    {108094,   11,  12921,   11211,     0,        0},  // 23 不灭大道 12
    {   900,    0,    200,     100,     0,        0},  // 24 逍遥长生功 1
    {  1350,    1,    300,     150,     0,        0},  // 25 逍遥长生功 2
    {  2025,    2,    450,     225,     0,        0},  // 26 逍遥长生功 3
    {  3037,    3,    675,     337,     0,        0},  // 27 逍遥长生功 4
    {  4555,    4,   1012,     505,     0,        0},  // 28 逍遥长生功 5
    {  6832,    5,   1518,     757,     0,        0},  // 29 逍遥长生功 6
    { 10248,    6,   2277,    1135,     0,        0},  // 30 逍遥长生功 7
    { 15372,    7,   3415,    1702,     0,        0},  // 31 逍遥长生功 8
    { 23058,    8,   5122,    2553,     0,        0},  // 32 逍遥长生功 9
    { 34587,    9,   7683,    3829,     0,        0},  // 33 逍遥长生功 10
    { 51880,   10,  11524,    5743,     0,        0},  // 34 逍遥长生功 11
    { 77820,   11,  17286,    8614,     0,        0},  // 35 逍遥长生功 12
    {     0,    0,    337,       0,     0,        0},  // 36 雷霆, 血雨 1
    {     0,    0,    572,       0,     0,        0},  // 37 雷霆, 血雨 2
    {     0,    0,    972,       0,     0,        0},  // 38 雷霆, 血雨 3
    {     0,    0,   1652,       0,     0,        0},  // 39 雷霆, 血雨 4
    {     0,    0,   2808,       0,     0,        0},  // 40 雷霆, 血雨 5
    {     0,    0,      0,     337,     0,        0},  // 41 金钟, 清虚 1
    {     0,    0,      0,     572,     0,        0},  // 42 金钟, 清虚 2
    {     0,    0,      0,     972,     0,        0},  // 43 金钟, 清虚 3
    {     0,    0,      0,    1652,     0,        0},  // 44 金钟, 清虚 4
    {     0,    0,      0,    2808,     0,        0},  // 45 金钟, 清虚 5
    {     0,    0,      0,       0,     0,        7},  // 46 七杀 1
    {     0,    0,      0,       0,     0,        9},  // 47 七杀 2
    {     0,    0,      0,       0,     0,       11},  // 48 七杀 3
    {     0,    0,      0,       0,     0,       13},  // 49 七杀 4
    {     0,    0,      0,       0,     0,       15},  // 50 七杀 5
    {     0,    0,      0,     556,     0,        0},  // 51 玄武 1
    {     0,    0,      0,     943,     0,        0},  // 52 玄武 2
    {     0,    0,      0,    1603,     0,        0},  // 53 玄武 3
    {     0,    0,      0,    2725,     0,        0},  // 54 玄武 4
    {     0,    0,      0,    4633,     0,        0},  // 55 玄武 5
}};
// clang-format on

}  // namespace GameConfig
