#pragma once

#include <array>

#include "design/table.h"

namespace GameConfig {

// The timed conditions of a person, by BuffType.
struct BuffRow {
  int NameId;
  int InfoId;
  int CanAdd;  // 1 if it stacks, 0 if adding it again only restarts it
  float Time;  // seconds
  int IconId;
  int EffectType;
  float Effect;
};

// clang-format off
inline constexpr std::array<BuffRow, 4> Buff{{
  // NameId  InfoId  CanAdd  Time  IconId  EffectType                Effect
    {    90,     94,      0,  300,     11, BuffEffect::ScalesAttack,   0.2f},  // 0 重伤
    {    91,     95,      0,   60,     12, None,                         -1},  // 1 服药
    {    92,     96,      0,   -1,     13, BuffEffect::ScalesAttack,   0.8f},  // 2 懈怠
    {    93,     97,      1,   30,     14, BuffEffect::ScalesAttack,   0.9f},  // 3 受伤
}};
// clang-format on

}  // namespace GameConfig
