#pragma once

#include <array>

#include "design/table.h"

namespace GameConfig {

// The policies that the main hall researches.
struct ManagementStudyRow {
  int NameId;
  int InfoId;
  int IconId;
  int EffectType;
  float Effect;  // researched policies of one type add up
  int Cost;
  float NeedTime;
  std::array<int, 2> FrontUnlock;  // either of these must be researched first
  int CanCancel;                   // 1 if it can be given up again
  int ExclusionType;               // a researched policy of this effect bars it
  int FriendParam;                 // its share of the sect's friendliness towards others
  int InitUnlock = 0;
};

// clang-format off
inline constexpr std::array<ManagementStudyRow, 22> ManagementStudy{{
  // NameId  InfoId  IconId  EffectType                   Effect    Cost  NeedTime  FrontUnlock  CanCancel  ExclusionType            FriendParam
    {   501,    531,     87, PolicyEffect::Forge,              0, 300000,      900, {-1, -1},            0, None,                              0},  //  0 藏宝阁
    {   502,    532,     88, PolicyEffect::HerbField,          0, 300000,      900, {-1, -1},            0, None,                              0},  //  1 草堂
    {   503,    533,     89, PolicyEffect::Dreamland,          0, 300000,     1200, {-1, -1},            0, None,                              0},  //  2 后山幻境
    {   504,    534,     90, PolicyEffect::AffairReward,   0.05f,      0,      300, {-1, -1},            0, None,                              0},  //  3 门外事务奖励·一
    {   505,    535,     91, PolicyEffect::ForbidGoOut,        0,      0,      120, {-1, -1},            1, None,                              0},  //  4 禁止下山
    {   506,    536,     92, PolicyEffect::HelpStudy,          5,      0,      300, {-1, -1},            1, PolicyEffect::SelfStudy,           0},  //  5 互助互爱·一
    {   507,    537,     93, PolicyEffect::SelfStudy,     0.025f,      0,      300, {-1, -1},            1, PolicyEffect::HelpStudy,           0},  //  6 独善其身·一
    {   508,    538,     94, PolicyEffect::HelpStudy,         10,      0,      900, { 5, -1},            1, PolicyEffect::SelfStudy,           1},  //  7 互助互爱·二
    {   509,    539,     95, PolicyEffect::SelfStudy,      0.05f,      0,      900, { 6, -1},            1, PolicyEffect::HelpStudy,          -2},  //  8 独善其身·二
    {   510,    540,     96, PolicyEffect::HelpStudy,         20,      0,     1500, { 7, -1},            1, PolicyEffect::SelfStudy,           2},  //  9 互助互爱·三
    {   511,    541,     97, PolicyEffect::SelfStudy,       0.1f,      0,     1500, { 8, -1},            1, PolicyEffect::HelpStudy,          -4},  // 10 独善其身·三
    {   512,    542,     98, PolicyEffect::Lesson,          0.2f,      0,     2400, { 9, 10},            0, None,                              0},  // 11 传道授业
    {   513,    543,     99, PolicyEffect::AffairReward,   0.15f,      0,     2400, { 9, 10},            0, None,                              0},  // 12 门外事务奖励·二
    {   514,    544,    100, PolicyEffect::Friendly,           0,      0,      300, {-1, -1},            1, PolicyEffect::Hardline,            7},  // 13 友好·一
    {   515,    545,    101, PolicyEffect::Hardline,           0,      0,      300, {-1, -1},            1, PolicyEffect::Friendly,          -10},  // 14 强硬·一
    {   516,    546,    102, PolicyEffect::Friendly,           0,      0,      900, {13, -1},            1, PolicyEffect::Hardline,            7},  // 15 友好·二
    {   517,    547,    103, PolicyEffect::Hardline,           0,      0,      900, {14, -1},            1, PolicyEffect::Friendly,          -10},  // 16 强硬·二
    {   518,    548,    104, PolicyEffect::Friendly,           0,      0,     1500, {15, -1},            1, PolicyEffect::Hardline,            7},  // 17 友好·三
    {   519,    549,    105, PolicyEffect::Hardline,           0,      0,     1500, {16, -1},            1, PolicyEffect::Friendly,          -10},  // 18 强硬·三
    {  1246,   1249,    243, PolicyEffect::RetreatTaps,        4,      0,      300, { 9, 10},            0, None,                              0},  // 19 加速修炼
    {  1247,   1250,    244, PolicyEffect::PageSpaceTaps,      4,      0,      300, {19, -1},            0, None,                              0},  // 20 加速开辟
    {  1248,   1251,    245, PolicyEffect::AutoCollect,        0, 300000,      900, {20, -1},            0, None,                              0},  // 21 自动采集
}};
// clang-format on

}  // namespace GameConfig
