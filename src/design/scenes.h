#pragma once

#include <array>

#include "design/table.h"

namespace GameConfig {

// The sites of the world map.
struct SceneRow {
  int NameId;
  int InfoId;
  int Type;
  float Pos_X;
  float Pos_Y;
  int EffectType;  // a SceneEffect; 0 and 1 are reserved and give nothing
  float Effect;
  // What the site's columns hold in a new game.
  int InitSchool = None;
  int InitEvent = 0;
};

// clang-format off
inline constexpr std::array<SceneRow, 12> Scene{{
  // NameId  InfoId  Type                  Pos_X  Pos_Y  EffectType              Effect
    {   119,    131, SceneType::SectSite,   -525,   115, 0,                        0.1f},  //  0 飞仙岭
    {   120,    132, SceneType::SectSite,    -92,   -66, 0,                        0.1f},  //  1 渭太山
    {   121,    133, SceneType::SectSite,   -196,   334, 1,                        1.1f},  //  2 风凌谷
    {   122,    134, SceneType::SectSite,   -772,   535, 1,                        1.1f},  //  3 云河山
    {   123,    135, SceneType::SectSite,    401,  -124, SceneEffect::ForgeLuck,     10},  //  4 灵溪谷
    {   124,    136, SceneType::SectSite,    105,   234, SceneEffect::ForgeLuck,     10},  //  5 海皇山
    {   125,    137, SceneType::Wild,        207,   674, None,                        0},  //  6 北部冰原
    {   126,    138, SceneType::Wild,      -1418,   -80, None,                        0},  //  7 死亡沙漠
    {   127,    139, SceneType::Wild,       1610,   319, None,                        0},  //  8 黑暗森林
    {   128,    140, SceneType::Wild,       1351,  -216, None,                        0},  //  9 青鸾岛
    {   129,    141, SceneType::Wild,       -897,  -553, None,                        0},  // 10 炼狱山
    {   130,    142, SceneType::Whirlpool,  1248,  -603, None,                        0},  // 11 迷失漩涡
}};
// clang-format on

}  // namespace GameConfig
