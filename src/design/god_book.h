#pragma once

#include <array>

#include "design/table.h"

namespace GameConfig {

// What a sect enjoys, by the number of pages that it understands.
struct GodBookRow {
  int BookCount;
  float Effect1;        // added to the speed of cultivation
  int Effect2;          // main-skill progress of a stay in the page space
  int NeedClick;        // taps that open the page space
  float IncreaseScale;  // a rival grows faster by the excess of this over row 1's
  float SkillSpeedUp;   // added to the speed of skill research
};

// clang-format off
inline constexpr std::array<GodBookRow, 10> GodBook{{
  // BookCount  Effect1  Effect2  NeedClick  IncreaseScale  SkillSpeedUp
    {        0,       0,       0,         0,             0,            0},  // 0
    {        1,   0.06f,  251311,       100,         0.06f,            0},  // 1
    {        2,   0.08f,  335081,       110,       0.0825f,        0.15f},  // 2
    {        3,    0.1f,  418852,       120,        0.105f,         0.3f},  // 3
    {        4,   0.12f,  502622,       130,       0.1275f,        0.45f},  // 4
    {        5,   0.14f,  586392,       140,         0.15f,         0.6f},  // 5
    {        6,   0.16f,  670163,       150,       0.1725f,        0.75f},  // 6
    {        7,   0.18f,  753933,       160,        0.195f,         0.9f},  // 7
    {        8,    0.2f,  837704,       170,       0.2175f,        1.05f},  // 8
    {        9,   0.22f,  921474,       180,         0.24f,         1.2f},  // 9
}};
// clang-format on

}  // namespace GameConfig
