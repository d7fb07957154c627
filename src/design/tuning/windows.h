#pragma once

#include <array>
#include <string_view>

namespace GameDefine {

// --- Choices on offer ---

// The pills that the master can order handed out.
inline constexpr std::array<int, 13> LingItems{41, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 39};
inline constexpr std::array<std::string_view, 15> RandomSchoolNames{
    "药王谷", "宝器宗", "九星剑派", "万花宫", "紫薇谷", "天元城",   "鬼王谷", "凌霄阁",
    "血战帮", "风雨楼", "映月门",   "飞羽阁", "修罗门", "落花神教", "云霞宗"};

// --- Colours ---

struct Colour {
  float r, g, b, a;

  constexpr bool operator==(const Colour&) const = default;
};

inline constexpr Colour Text_CostNormal{1.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Colour Text_CostNotEnough{1.0f, 0.0f, 0.0f, 1.0f};
// By amount: up to seven digits, eight, nine, ten, more.
inline constexpr std::array<Colour, 5> Text_Money{{{1.0f, 1.0f, 1.0f, 1.0f},
                                                   {0.0f, 1.0f, 0.25f, 1.0f},
                                                   {1.0f, 1.0f, 0.0f, 1.0f},
                                                   {1.0f, 0.43f, 0.0f, 1.0f},
                                                   {0.0f, 0.0f, 0.0f, 1.0f}}};
// By quality.
inline constexpr std::array<Colour, 5> Item_Back{{{0.96f, 0.96f, 0.96f, 1.0f},
                                                  {0.34f, 0.66f, 0.45f, 1.0f},
                                                  {0.32f, 0.62f, 0.76f, 1.0f},
                                                  {0.67f, 0.46f, 0.8f, 1.0f},
                                                  {0.84f, 0.6f, 0.29f, 1.0f}}};

// --- Fixed pictures ---

inline constexpr int HeadIconId = 20;                     // the player's master; the rivals' follow
inline constexpr int DepartmentNpcBackgroundIconId = 16;  // an empty post
inline constexpr int ItemBackgroundIconId = 15;           // an empty artefact slot
inline constexpr int SkillInitIconId = 10;                // an empty skill slot

// --- Camera, taps and the tutorial ---

inline constexpr std::array<float, 2> SceneMaxPos{15.0f, 9.0f};  // {x, y} of the camera over the world map
inline constexpr std::array<float, 2> SceneMinPos{-15.0f, -9.0f};
inline constexpr float DoubleClickTime = 0.38f;  // seconds
inline constexpr float NpclistClickTime = 1.0f;  // seconds after which a held press is no tap
inline constexpr int MaxGuideTipNum = 15;        // the last step

}  // namespace GameDefine
