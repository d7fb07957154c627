#pragma once

#include <array>

#include "design/table.h"

namespace GameConfig {

// What every person of the world is made from. A row names only the columns that leave their default.
struct NpcPrefabRow {
  int NameId = 0;  // only bosses, monsters and reward disciples keep it; the rest draw a name
  int InfoId = 0;
  NpcPrefabType Type;
  int Sex = None;      // None: either, with equal chance
  int IconId = None;   // None: a face is put together from HeadIcon
  int Level;           // the realm; for a boss its tier, for a sea monster its step of the ladder
  int SceneId = None;  // where it appears if it has no sect
  float Talent = 2;
  int Lifespan = 100;  // years left; the ladder shows a sea monster's as its power
  int Age = 100;
  std::array<int, 3> Fabao{None, None, None};
  AttributeVector Attribute{100, 0, 10, 5, 0, 0};
  std::array<int, 6> Skill{None, None, None, None, None, None};
  std::array<int, 6> SkillLevel{};
  std::array<int, 3> Character{None, None, None};
  std::array<int, 2> DropId{None, None};  // {drop, rolls}
};

// What the rows of one kind have in common, so that the table shows only where they differ.
namespace Make {

// clang-format off
constexpr NpcPrefabRow Rival(int level, float talent, int lifespan, int age, std::array<int, 6> skill_level) {
  return {.Type = NpcPrefabType_OtherStudent, .Level = level, .Talent = talent, .Lifespan = lifespan,
          .Age = age, .SkillLevel = skill_level};
}

constexpr NpcPrefabRow Boss(int tier, int name, int icon, int life, int attack, int defence) {
  return {.NameId = name, .Type = NpcPrefabType_Boss, .Sex = 0, .IconId = icon, .Level = tier, .SceneId = 10,
          .Attribute = {life, 0, attack, defence, 0, 0}, .DropId = {tier, 30}};
}

constexpr NpcPrefabRow SeaMonster(int step, int name, int info, int icon, int power, int life, int attack,
                                  int defence, int drop) {
  return {.NameId = name, .InfoId = info, .Type = NpcPrefabType_KunBoss, .Sex = 0, .IconId = icon,
          .Level = step, .SceneId = 11, .Lifespan = power, .Attribute = {life, 0, attack, defence, 0, 0},
          .DropId = {drop, 1}};
}

constexpr NpcPrefabRow Monster(int level, int artefact, std::array<int, 6> skill_level,
                               std::array<int, 3> traits) {
  return {.NameId = 822, .InfoId = 822, .Type = NpcPrefabType_Monster, .Sex = 0, .Level = level, .SceneId = 0,
          .Fabao = {artefact, None, None}, .Skill = {2, 4, 5, 8, None, None}, .SkillLevel = skill_level,
          .Character = traits};
}
// clang-format on

}  // namespace Make

// clang-format off
inline constexpr std::array<NpcPrefabRow, 94> NpcPrefab{{
    {.Type = NpcPrefabType_InitHead, .Level = 5, .Talent = 3, .Lifespan = 9999, .Age = 50,
     .Fabao = {23, 26, 20}, .Character = {0, 2, 3}},  // 0 a sect master
    {.Type = NpcPrefabType_Student, .Level = 0, .Talent = 1, .Lifespan = 40, .Age = 20},  // 1 a recruit
    {.Type = NpcPrefabType_ChouStudent, .Level = 0, .Talent = 2, .Lifespan = 40, .Age = 20},  // 2 won in a draw

  //            Level  Talent  Lifespan  Age  SkillLevel
    Make::Rival(    0,  1.54f,       40,  20, { 0, 0, 0, 0, 0, 0}),  //  3 凡人
    Make::Rival(    1,  1.54f,       52,  21, { 1, 0, 0, 0, 0, 0}),  //  4 炼体
    Make::Rival(    2,  1.54f,       55,  23, { 2, 0, 0, 0, 0, 0}),  //  5 炼气
    Make::Rival(    3,  1.54f,       62,  27, { 3, 0, 0, 0, 0, 0}),  //  6 凝神
    Make::Rival(    4,  1.54f,       76,  36, { 4, 1, 1, 0, 0, 0}),  //  7 筑基
    Make::Rival(    5,  1.54f,      101,  53, { 5, 2, 2, 0, 0, 0}),  //  8 开光
    Make::Rival(    6,  1.54f,      145,  81, { 6, 3, 3, 2, 0, 0}),  //  9 融合
    Make::Rival(    7,  1.54f,      200, 124, { 7, 4, 4, 3, 0, 0}),  // 10 心动
    Make::Rival(    8,  1.54f,      260, 188, { 8, 4, 4, 3, 0, 0}),  // 11 金丹
    Make::Rival(    9,  1.54f,      330, 284, { 9, 5, 5, 4, 0, 0}),  // 12 元婴
    Make::Rival(   10,      2,      409, 328, {10, 5, 5, 4, 0, 0}),  // 13 空冥
    Make::Rival(   11,      2,      496, 464, {11, 5, 5, 5, 0, 0}),  // 14 洞虚
    Make::Rival(   12,      2,     1210, 641, {12, 5, 5, 5, 0, 0}),  // 15 大乘

    {.Type = NpcPrefabType_KnockoutStudent, .Level = 4, .Talent = 2, .Lifespan = 50, .Age = 28,
     .Fabao = {4, -1, -1}, .Skill = {0, 3, 4, -1, -1, -1}, .SkillLevel = {4, 1, 1, 0, 0, 0}},  // 16 a rival's tournament entrant

  //           tier  NameId  IconId      life  attack  defence
    Make::Boss(   0,    161,     35,  1873800,  15601,   11501),  // 17 树精
    Make::Boss(   0,    162,     36,  1873800,  15601,   11501),  // 18 游魂
    Make::Boss(   1,    163,     37,  4343208,  36162,   26659),  // 19 狼妖
    Make::Boss(   1,    161,     35,  4343208,  36162,   26659),  // 20 树精
    Make::Boss(   2,    162,     36,  8535768,  71070,   62873),  // 21 游魂
    Make::Boss(   2,    163,     37,  8535768,  71070,   62873),  // 22 狼妖
    Make::Boss(   3,    161,     35, 16371168, 136308,  120588),  // 23 树精
    Make::Boss(   3,    162,     36, 16371168, 136308,  120588),  // 24 游魂
    Make::Boss(   4,    161,     35, 19877664, 165504,  146417),  // 25 树精
    Make::Boss(   4,    162,     36, 19877664, 165504,  146417),  // 26 游魂
    Make::Boss(   5,    164,     38, 24375864, 202956,  179550),  // 27 黑木虎
    Make::Boss(   5,    165,     39, 24375864, 202956,  179550),  // 28 白猿
    Make::Boss(   6,    166,     40, 25406184, 211535,  187139),  // 29 九尾狐
    Make::Boss(   6,    167,     41, 25406184, 211535,  187139),  // 30 巨蟒
    Make::Boss(   7,    168,     42, 36363048, 302763,  267847),  // 31 黑袍
    Make::Boss(   7,    164,     38, 36363048, 302763,  267847),  // 32 黑木虎
    Make::Boss(   8,    165,     39, 37438200, 311715,  275766),  // 33 白猿
    Make::Boss(   8,    166,     40, 37438200, 311715,  275766),  // 34 九尾狐
    Make::Boss(   9,    167,     41, 38699640, 322218,  285058),  // 35 巨蟒
    Make::Boss(   9,    168,     42, 38699640, 322218,  285058),  // 36 黑袍
    Make::Boss(  10,    164,     38, 40215144, 334836,  296221),  // 37 黑木虎
    Make::Boss(  10,    165,     39, 40215144, 334836,  296221),  // 38 白猿
    Make::Boss(  11,    166,     40, 42079224, 350357,  309952),  // 39 九尾狐
    Make::Boss(  11,    167,     41, 42079224, 350357,  309952),  // 40 巨蟒
    Make::Boss(  12,    168,     42, 44764920, 372718,  329734),  // 41 黑袍
    Make::Boss(  12,    164,     38, 44764920, 372718,  329734),  // 42 黑木虎
    Make::Boss(  13,    165,     39, 47541864, 395840,  350189),  // 43 白猿
    Make::Boss(  13,    166,     40, 47541864, 395840,  350189),  // 44 九尾狐
    Make::Boss(  14,    167,     41, 51821352, 431471,  381712),  // 45 巨蟒
    Make::Boss(  14,    168,     42, 51821352, 431471,  381712),  // 46 黑袍
    Make::Boss(  15,    164,     38, 56780184, 472759,  418238),  // 47 黑木虎
    Make::Boss(  15,    165,     39, 56780184, 472759,  418238),  // 48 白猿
    Make::Boss(  16,    166,     40, 64047240, 533265,  471766),  // 49 九尾狐
    Make::Boss(  16,    167,     41, 64047240, 533265,  471766),  // 50 巨蟒
    Make::Boss(  17,    168,     42, 73440264, 611473,  540955),  // 51 黑袍
    Make::Boss(  17,    164,     38, 73440264, 611473,  540955),  // 52 黑木虎
    Make::Boss(  18,    165,     39, 86088408, 716783,  634120),  // 53 白猿
    Make::Boss(  18,    166,     40, 86088408, 716783,  634120),  // 54 九尾狐
    Make::Boss(  19,    167,     41, 97994592, 815916,  721820),  // 55 巨蟒
    Make::Boss(  19,    168,     42, 97994592, 815916,  721820),  // 56 黑袍

  //                 Level  NameId  InfoId  IconId   power     life  attack  defence  drop
    Make::SeaMonster(    1,    169,    581,     67,   6246,   62460,   9360,    6901,   20),  // 57 土鲲
    Make::SeaMonster(    2,    170,    582,     68,  14475,  144774,  25313,   18661,   21),  // 58 骨鲲
    Make::SeaMonster(    3,    171,    583,     69,  28452,  284526,  56856,   41915,   22),  // 59 腐鲲
    Make::SeaMonster(    4,    172,    584,     70,  54570,  545706, 136308,  100490,   23),  // 60 蚀鲲
    Make::SeaMonster(    5,    173,    585,     71,  66258,  662589, 165504,  122014,   24),  // 61 尸鲲
    Make::SeaMonster(    6,    174,    586,     72,  81252,  812529, 202956,  149625,   25),  // 62 噬鲲
    Make::SeaMonster(    7,    175,    587,     73,  84687,  846873, 211535,  155949,   26),  // 63 霸鲲
    Make::SeaMonster(    8,    176,    588,     74, 121209, 1212102, 302763,  223206,   27),  // 64 狮鲲
    Make::SeaMonster(    9,    177,    589,     75, 124794, 1247940, 311715,  229805,   28),  // 65 虎鲲
    Make::SeaMonster(   10,    178,    590,     76, 128997, 1289988, 322218,  237548,   29),  // 66 鬼鲲
    Make::SeaMonster(   11,    179,    591,     77, 134049, 1340505, 334836,  246851,   30),  // 67 彩鲲
    Make::SeaMonster(   12,    180,    592,     78, 140262, 1402641, 350357,  258293,   31),  // 68 鳞鲲
    Make::SeaMonster(   13,    181,    593,     79, 149214, 1492164, 372718,  274779,   32),  // 69 海鲲
    Make::SeaMonster(   14,    182,    594,     80, 158472, 1584729, 395840,  291824,   33),  // 70 异鲲
    Make::SeaMonster(   15,    183,    595,     81, 172737, 1727379, 431471,  318093,   34),  // 71 渊鲲
    Make::SeaMonster(   16,    184,    596,     82, 188937, 1889379, 471936,  347925,   35),  // 72 玄鲲
    Make::SeaMonster(   17,    185,    597,     83, 205317, 2053179, 512851,  378088,   36),  // 73 道境鲲
    Make::SeaMonster(   18,    186,    598,     84, 221877, 2218779, 554215,  408583,   37),  // 74 巨灵鲲
    Make::SeaMonster(   19,    187,    599,     85, 238617, 2386179, 596029,  439410,   38),  // 75 万年鲲母
    Make::SeaMonster(   20,    188,    600,     86, 255537, 2555379, 638292,  470567,   39),  // 76 太古鲲祖

  //              Level  Fabao  SkillLevel           Character
    Make::Monster(    1,    -1, { 1, 0, 0, 0, 0, 0}, {-1, -1, -1}),  // 77 炼体
    Make::Monster(    2,    -1, { 2, 0, 0, 0, 0, 0}, {-1, -1, -1}),  // 78 炼气
    Make::Monster(    3,    -1, { 3, 0, 0, 0, 0, 0}, {-1, -1, -1}),  // 79 凝神
    Make::Monster(    4,     0, { 4, 1, 1, 0, 0, 0}, {-1, -1, -1}),  // 80 筑基
    Make::Monster(    5,     1, { 5, 2, 2, 0, 0, 0}, {-1, -1, -1}),  // 81 开光
    Make::Monster(    6,     1, { 6, 3, 3, 0, 0, 0}, {-1, -1, -1}),  // 82 融合
    Make::Monster(    7,     7, { 7, 4, 4, 1, 0, 0}, {-1, -1, -1}),  // 83 心动
    Make::Monster(    8,    13, { 8, 5, 5, 2, 0, 0}, { 1,  2, -1}),  // 84 金丹
    Make::Monster(    9,    13, { 9, 5, 5, 3, 0, 0}, { 1,  2,  3}),  // 85 元婴
    Make::Monster(   10,    19, {10, 5, 5, 4, 0, 0}, { 1,  2,  3}),  // 86 空冥
    Make::Monster(   11,    19, {11, 5, 5, 5, 0, 0}, { 1,  2,  3}),  // 87 洞虚

    {.NameId = 883, .Type = NpcPrefabType_Reward, .IconId = 178, .Level = 0, .Talent = 2.5f, .Lifespan = 40, .Age = 20,
     .Character = {0, 2, 3}},  // 88 叶澜
    {.NameId = 884, .Type = NpcPrefabType_Reward, .IconId = 179, .Level = 9, .Talent = 2.5f, .Lifespan = 320, .Age = 20,
     .Character = {0, 2, 3}},  // 89 墨冰

  //                 Level  NameId  InfoId  IconId   power     life  attack  defence  drop
    Make::SeaMonster(   21,   1257,    600,    246, 272637, 2726379, 681006,  502057,   60),  // 90 雪翼
    Make::SeaMonster(   22,   1258,    600,    247, 289917, 2899179, 724168,  533878,   61),  // 91 艮古
    Make::SeaMonster(   23,   1259,    600,    248, 307377, 3073779, 767780,  566030,   62),  // 92 沧溟
    Make::SeaMonster(   24,   1260,    600,    249, 326646, 3266487, 815916,  601517,   63),  // 93 启元
}};
// clang-format on

}  // namespace GameConfig
