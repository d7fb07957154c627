/*
 * Turns picture numbers into resource paths, and lists which of those pictures serve as parts of a
 * portrait. Icon is indexed directly: the position of a row is the picture's id, and the numbers
 * in the trailing comments only echo it. HeadIcon sits on top of it, tagging 64 of those ids with
 * a sex and a layer, so a portrait part goes from a HeadIcon row through its IconId to a path in
 * Icon. Both tables are compile-time constants that hold no state. Rows of Icon must keep their
 * places, since HeadIcon, KnownIcon and other design tables refer to them by bare number.
 */
#pragma once

#include <array>
#include <string_view>

#include "design/table.h"

namespace GameConfig {

// Every picture that is named by number. Several ids may share one.
struct IconRow {
  // A view of a string literal, so it stays valid for the whole run and nobody has to free it. Ids
  // run from 0 to 249, and None (-1) is no row, so it must be ruled out before indexing. New
  // pictures belong at the end, with the array's size raised to match: a row put in the middle
  // would shift each later id, and KnownIcon's faces 185 to 190 would no longer land on yao01 to
  // yao06. Too many rows for the stated size fail to compile, but too few compile and leave empty
  // paths at the end.
  std::string_view iconPath;  // from the root of the resources, with no extension
};

// clang-format off
inline constexpr std::array<IconRow, 250> Icon{{
  // iconPath
    {"art/ui/money/gem"},              //   0
    {"art/ui/money/money"},            //   1
    {"art/ui/icon/baoxiang_3"},        //   2
    {"art/ui/image/zhuanchang"},       //   3
    {"art/ui/image/zhuanchang"},       //   4
    {"art/ui/image/zhuanchang"},       //   5
    {"art/ui/image/zhuanchang"},       //   6
    {"art/ui/image/zhuanchang"},       //   7
    {"art/ui/image/zhuanchang"},       //   8
    {"art/ui/icon/weizhi"},            //   9
    {"art/ui/icon/ditu_jia"},          //  10
    {"art/ui/buff/buff01"},            //  11
    {"art/ui/buff/buff02"},            //  12
    {"art/ui/buff/buff03"},            //  13
    {"art/ui/buff/buff04"},            //  14
    {"art/ui/icon/ditu_jia"},          //  15
    {"art/ui/icon/ditu_jia"},          //  16
    {"art/ui/icon/ditu_jia"},          //  17
    {"art/ui/image/event_fight"},      //  18
    {"art/ui/image/event_time"},       //  19
    {"art/ui/face/zhangmen/head"},     //  20
    {"art/ui/face/zhangmen/head01"},   //  21
    {"art/ui/face/zhangmen/head02"},   //  22
    {"art/ui/face/zhangmen/head03"},   //  23
    {"art/ui/face/zhangmen/head04"},   //  24
    {"art/ui/face/zhangmen/head05"},   //  25
    {"art/ui/skill/m01"},              //  26
    {"art/ui/skill/m02"},              //  27
    {"art/ui/skill/m03"},              //  28
    {"art/ui/skill/s01"},              //  29
    {"art/ui/skill/s02"},              //  30
    {"art/ui/skill/s03"},              //  31
    {"art/ui/skill/s04"},              //  32
    {"art/ui/skill/b01"},              //  33
    {"art/ui/skill/b02"},              //  34
    {"art/ui/face/boss/boss01"},       //  35
    {"art/ui/face/boss/boss02"},       //  36
    {"art/ui/face/boss/boss03"},       //  37
    {"art/ui/face/boss/boss04"},       //  38
    {"art/ui/face/boss/boss05"},       //  39
    {"art/ui/face/boss/boss06"},       //  40
    {"art/ui/face/boss/boss07"},       //  41
    {"art/ui/face/boss/boss08"},       //  42
    {"art/ui/icon/jian"},              //  43
    {"art/ui/icon/lingdang"},          //  44
    {"art/ui/icon/feidao"},            //  45
    {"art/ui/icon/jinganghuan"},       //  46
    {"art/ui/icon/shanzi"},            //  47
    {"art/ui/icon/zhaoyaojing"},       //  48
    {"art/ui/icon/hulu"},              //  49
    {"art/ui/icon/yuruyi"},            //  50
    {"art/ui/icon/gaojijian"},         //  51
    {"art/ui/icon/yao01"},             //  52
    {"art/ui/icon/yao02"},             //  53
    {"art/ui/icon/yao03"},             //  54
    {"art/ui/icon/yao04"},             //  55
    {"art/ui/icon/yao05"},             //  56
    {"art/ui/icon/yao06"},             //  57
    {"art/ui/icon/yao07"},             //  58
    {"art/ui/icon/xuanlingshi"},       //  59
    {"art/ui/icon/cao01"},             //  60
    {"art/ui/icon/cao02"},             //  61
    {"art/ui/icon/lucky"},             //  62
    {"art/ui/icon/peifang01"},         //  63
    {"art/ui/icon/peifang02"},         //  64
    {"art/ui/icon/baoxiang_2"},        //  65
    {"art/ui/icon/baoxiang_1"},        //  66
    {"art/ui/icon/kun/k1"},            //  67
    {"art/ui/icon/kun/k2"},            //  68
    {"art/ui/icon/kun/k3"},            //  69
    {"art/ui/icon/kun/k4"},            //  70
    {"art/ui/icon/kun/k5"},            //  71
    {"art/ui/icon/kun/k6"},            //  72
    {"art/ui/icon/kun/k7"},            //  73
    {"art/ui/icon/kun/k8"},            //  74
    {"art/ui/icon/kun/k9"},            //  75
    {"art/ui/icon/kun/k10"},           //  76
    {"art/ui/icon/kun/k11"},           //  77
    {"art/ui/icon/kun/k12"},           //  78
    {"art/ui/icon/kun/k13"},           //  79
    {"art/ui/icon/kun/k14"},           //  80
    {"art/ui/icon/kun/k15"},           //  81
    {"art/ui/icon/kun/k16"},           //  82
    {"art/ui/icon/kun/k17"},           //  83
    {"art/ui/icon/kun/k18"},           //  84
    {"art/ui/icon/kun/k19"},           //  85
    {"art/ui/icon/kun/k20"},           //  86
    {"art/ui/policy/policy01"},        //  87
    {"art/ui/policy/policy02"},        //  88
    {"art/ui/policy/policy03"},        //  89
    {"art/ui/policy/policy04"},        //  90
    {"art/ui/policy/policy05"},        //  91
    {"art/ui/policy/policy06"},        //  92
    {"art/ui/policy/policy10"},        //  93
    {"art/ui/policy/policy06"},        //  94
    {"art/ui/policy/policy10"},        //  95
    {"art/ui/policy/policy06"},        //  96
    {"art/ui/policy/policy10"},        //  97
    {"art/ui/policy/policy09"},        //  98
    {"art/ui/policy/policy04"},        //  99
    {"art/ui/policy/policy07"},        // 100
    {"art/ui/policy/policy08"},        // 101
    {"art/ui/policy/policy07"},        // 102
    {"art/ui/policy/policy08"},        // 103
    {"art/ui/policy/policy07"},        // 104
    {"art/ui/policy/policy08"},        // 105
    {"art/ui/character/character01"},  // 106
    {"art/ui/character/character02"},  // 107
    {"art/ui/character/character03"},  // 108
    {"art/ui/character/character04"},  // 109
    {"art/ui/character/character05"},  // 110
    {"art/ui/character/character06"},  // 111
    {"art/ui/character/character07"},  // 112
    {"art/ui/character/character08"},  // 113
    {"art/ui/character/character09"},  // 114
    {"art/ui/character/character10"},  // 115
    {"art/ui/character/character11"},  // 116
    {"art/ui/face/nan/toufa_1"},       // 117
    {"art/ui/face/nan/toufa_2"},       // 118
    {"art/ui/face/nan/toufa_3"},       // 119
    {"art/ui/face/nan/toufa_4"},       // 120
    {"art/ui/face/nan/toufa_5"},       // 121
    {"art/ui/face/nan/toufa_6"},       // 122
    {"art/ui/face/nan/meimao_1"},      // 123
    {"art/ui/face/nan/meimao_2"},      // 124
    {"art/ui/face/nan/yanjing_1"},     // 125
    {"art/ui/face/nan/yanjing_2"},     // 126
    {"art/ui/face/nan/yanjing_3"},     // 127
    {"art/ui/face/nan/yanjing_4"},     // 128
    {"art/ui/face/nan/bizi_1"},        // 129
    {"art/ui/face/nan/bizi_2"},        // 130
    {"art/ui/face/nan/bizi_3"},        // 131
    {"art/ui/face/nan/bizi_4"},        // 132
    {"art/ui/face/nan/zui_1"},         // 133
    {"art/ui/face/nan/zui_2"},         // 134
    {"art/ui/face/nan/zui_3"},         // 135
    {"art/ui/face/nan/zui_4"},         // 136
    {"art/ui/face/nan/lian_1"},        // 137
    {"art/ui/face/nan/lian_2"},        // 138
    {"art/ui/face/nan/lian_3"},        // 139
    {"art/ui/face/nan/lian_4"},        // 140
    {"art/ui/face/nan/yifu_1"},        // 141
    {"art/ui/face/nan/yifu_2"},        // 142
    {"art/ui/face/nan/yifu_3"},        // 143
    {"art/ui/face/nan/yifu_4"},        // 144
    {"art/ui/face/nan/yifu_5"},        // 145
    {"art/ui/face/nv/toufa_1"},        // 146
    {"art/ui/face/nv/toufa_2"},        // 147
    {"art/ui/face/nv/toufa_3"},        // 148
    {"art/ui/face/nv/toufa_4"},        // 149
    {"art/ui/face/nv/toufa_5"},        // 150
    {"art/ui/face/nv/toufa_6"},        // 151
    {"art/ui/face/nv/meimao_1"},       // 152
    {"art/ui/face/nv/meimao_2"},       // 153
    {"art/ui/face/nv/yanjing_1"},      // 154
    {"art/ui/face/nv/yanjing_2"},      // 155
    {"art/ui/face/nv/yanjing_3"},      // 156
    {"art/ui/face/nv/yanjing_4"},      // 157
    {"art/ui/face/nv/bizi_1"},         // 158
    {"art/ui/face/nv/bizi_2"},         // 159
    {"art/ui/face/nv/bizi_3"},         // 160
    {"art/ui/icon/peifang03"},         // 161
    {"art/ui/icon/peifang04"},         // 162
    {"art/ui/image/zhuanchang"},       // 163
    {"art/ui/icon/weizhi"},            // 164
    {"art/ui/character/character12"},  // 165
    {"art/ui/face/chongzhi01"},        // 166
    {"art/ui/face/chongzhi01"},        // 167
    {"art/ui/face/chongzhi02"},        // 168
    {"art/ui/face/chongzhi02"},        // 169
    {"art/ui/image/zhuanchang"},       // 170
    {"art/ui/character/character13"},  // 171
    {"art/scene/schoolscene1"},        // 172
    {"art/scene/schoolscene2"},        // 173
    {"art/scene/schoolscene3"},        // 174
    {"art/scene/schoolscene4"},        // 175
    {"art/scene/schoolscene5"},        // 176
    {"art/scene/schoolscene6"},        // 177
    {"art/ui/face/chongzhi01"},        // 178
    {"art/ui/face/chongzhi02"},        // 179
    {"art/ui/yaotian/yaotian01"},      // 180
    {"art/ui/yaotian/yaotian02"},      // 181
    {"art/ui/yaotian/yaotian03"},      // 182
    {"art/ui/yaotian/yaotian04"},      // 183
    {"art/ui/yaotian/yaotian05"},      // 184
    {"art/ui/face/yao/yao01"},         // 185
    {"art/ui/face/yao/yao02"},         // 186
    {"art/ui/face/yao/yao03"},         // 187
    {"art/ui/face/yao/yao04"},         // 188
    {"art/ui/face/yao/yao05"},         // 189
    {"art/ui/face/yao/yao06"},         // 190
    {"art/ui/face/chongzhi01"},        // 191
    {"art/ui/face/chongzhi01"},        // 192
    {"art/ui/face/chongzhi01"},        // 193
    {"art/ui/face/chongzhi01"},        // 194
    {"art/ui/face/chongzhi01"},        // 195
    {"art/ui/face/chongzhi01"},        // 196
    {"art/ui/face/chongzhi01"},        // 197
    {"art/ui/face/chongzhi01"},        // 198
    {"art/ui/face/chongzhi01"},        // 199
    {"art/ui/face/chongzhi01"},        // 200
    {"art/ui/face/chongzhi01"},        // 201
    {"art/ui/face/chongzhi01"},        // 202
    {"art/ui/face/chongzhi01"},        // 203
    {"art/ui/face/chongzhi01"},        // 204
    {"art/ui/face/chongzhi01"},        // 205
    {"art/ui/face/chongzhi01"},        // 206
    {"art/ui/face/chongzhi02"},        // 207
    {"art/ui/face/chongzhi02"},        // 208
    {"art/ui/face/chongzhi02"},        // 209
    {"art/ui/face/chongzhi02"},        // 210
    {"art/ui/face/chongzhi02"},        // 211
    {"art/ui/face/chongzhi02"},        // 212
    {"art/ui/face/chongzhi02"},        // 213
    {"art/ui/face/chongzhi02"},        // 214
    {"art/ui/face/chongzhi02"},        // 215
    {"art/ui/face/chongzhi02"},        // 216
    {"art/ui/face/chongzhi02"},        // 217
    {"art/ui/face/chongzhi02"},        // 218
    {"art/ui/face/chongzhi02"},        // 219
    {"art/ui/face/chongzhi02"},        // 220
    {"art/ui/face/chongzhi02"},        // 221
    {"art/ui/face/chongzhi02"},        // 222
    {"art/ui/face/nv/bizi_4"},         // 223
    {"art/ui/face/nv/zui_1"},          // 224
    {"art/ui/face/nv/zui_2"},          // 225
    {"art/ui/face/nv/zui_3"},          // 226
    {"art/ui/face/nv/zui_4"},          // 227
    {"art/ui/face/nv/lian_1"},         // 228
    {"art/ui/face/nv/lian_2"},         // 229
    {"art/ui/face/nv/lian_3"},         // 230
    {"art/ui/face/nv/lian_4"},         // 231
    {"art/ui/face/nv/yifu_1"},         // 232
    {"art/ui/face/nv/yifu_2"},         // 233
    {"art/ui/face/nv/yifu_3"},         // 234
    {"art/ui/face/nv/yifu_4"},         // 235
    {"art/ui/face/nv/yifu_5"},         // 236
    {"art/ui/face/nan/yifu_6"},        // 237
    {"art/ui/face/nan/yifu_7"},        // 238
    {"art/ui/face/nan/yifu_8"},        // 239
    {"art/ui/face/nv/yifu_6"},         // 240
    {"art/ui/face/nv/yifu_7"},         // 241
    {"art/ui/face/nv/yifu_8"},         // 242
    {"art/ui/policy/policy11"},        // 243
    {"art/ui/policy/policy12"},        // 244
    {"art/ui/policy/policy13"},        // 245
    {"art/ui/icon/kun/k21"},           // 246
    {"art/ui/icon/kun/k22"},           // 247
    {"art/ui/icon/kun/k23"},           // 248
    {"art/ui/icon/kun/k24"},           // 249
}};
// clang-format on

// The pieces that a face is put together from: one of each layer, all of the person's sex.
struct HeadIconRow {
  // 1 goes with the pictures under nan and 0 with those under nv. Each sex has 32 rows: 6 for
  // hair, 2 for eyebrows, 4 each for eyes, nose, mouth and face, and 8 for clothes. One pick from
  // each layer thus allows 6 * 2 * 4 * 4 * 4 * 4 * 8 = 24576 different faces per sex. The rows of
  // a sex are not in one block: 1 holds rows 0 to 28 and 58 to 60, and 0 holds rows 29 to 57 and
  // 61 to 63, so they have to be picked by this field and not by a range of rows.
  int Sex;
  // A PortraitLayer value from 0 to 6; Count is the number of layers and not a layer itself. The
  // table's groups do not follow the numbering: Hair is 4 yet comes first, and Mouth is 0 yet
  // comes fifth. Clothes are also split, with five rows beside the other layers of their sex and
  // three more at the end of the table. Code that wants all the pieces of a layer must therefore
  // test Sex and Type on each row, as stopping at the end of the first run would miss rows 58 to
  // 63.
  int Type;
  // A row of Icon, not of this table. Row 44, for example, holds 223, and Icon[223] is
  // art/ui/face/nv/bizi_4. The ids of one layer may have gaps: the nv noses are 158, 159, 160 and
  // then 223, so an id cannot be worked out from the first one of its layer plus an offset. The
  // path in this row's trailing comment is only a reading aid that nothing checks, so a changed id
  // has to be compared with Icon by hand, for its sex as well as its layer.
  int IconId;
};

// clang-format off
inline constexpr std::array<HeadIconRow, 64> HeadIcon{{
  // Sex  Type                     IconId
    {  1, PortraitLayer::Hair,        117},  //  0 nan/toufa_1
    {  1, PortraitLayer::Hair,        118},  //  1 nan/toufa_2
    {  1, PortraitLayer::Hair,        119},  //  2 nan/toufa_3
    {  1, PortraitLayer::Hair,        120},  //  3 nan/toufa_4
    {  1, PortraitLayer::Hair,        121},  //  4 nan/toufa_5
    {  1, PortraitLayer::Hair,        122},  //  5 nan/toufa_6
    {  1, PortraitLayer::Eyebrows,    123},  //  6 nan/meimao_1
    {  1, PortraitLayer::Eyebrows,    124},  //  7 nan/meimao_2
    {  1, PortraitLayer::Eyes,        125},  //  8 nan/yanjing_1
    {  1, PortraitLayer::Eyes,        126},  //  9 nan/yanjing_2
    {  1, PortraitLayer::Eyes,        127},  // 10 nan/yanjing_3
    {  1, PortraitLayer::Eyes,        128},  // 11 nan/yanjing_4
    {  1, PortraitLayer::Nose,        129},  // 12 nan/bizi_1
    {  1, PortraitLayer::Nose,        130},  // 13 nan/bizi_2
    {  1, PortraitLayer::Nose,        131},  // 14 nan/bizi_3
    {  1, PortraitLayer::Nose,        132},  // 15 nan/bizi_4
    {  1, PortraitLayer::Mouth,       133},  // 16 nan/zui_1
    {  1, PortraitLayer::Mouth,       134},  // 17 nan/zui_2
    {  1, PortraitLayer::Mouth,       135},  // 18 nan/zui_3
    {  1, PortraitLayer::Mouth,       136},  // 19 nan/zui_4
    {  1, PortraitLayer::Face,        137},  // 20 nan/lian_1
    {  1, PortraitLayer::Face,        138},  // 21 nan/lian_2
    {  1, PortraitLayer::Face,        139},  // 22 nan/lian_3
    {  1, PortraitLayer::Face,        140},  // 23 nan/lian_4
    {  1, PortraitLayer::Clothes,     141},  // 24 nan/yifu_1
    {  1, PortraitLayer::Clothes,     142},  // 25 nan/yifu_2
    {  1, PortraitLayer::Clothes,     143},  // 26 nan/yifu_3
    {  1, PortraitLayer::Clothes,     144},  // 27 nan/yifu_4
    {  1, PortraitLayer::Clothes,     145},  // 28 nan/yifu_5
    {  0, PortraitLayer::Hair,        146},  // 29 nv/toufa_1
    {  0, PortraitLayer::Hair,        147},  // 30 nv/toufa_2
    {  0, PortraitLayer::Hair,        148},  // 31 nv/toufa_3
    {  0, PortraitLayer::Hair,        149},  // 32 nv/toufa_4
    {  0, PortraitLayer::Hair,        150},  // 33 nv/toufa_5
    {  0, PortraitLayer::Hair,        151},  // 34 nv/toufa_6
    {  0, PortraitLayer::Eyebrows,    152},  // 35 nv/meimao_1
    {  0, PortraitLayer::Eyebrows,    153},  // 36 nv/meimao_2
    {  0, PortraitLayer::Eyes,        154},  // 37 nv/yanjing_1
    {  0, PortraitLayer::Eyes,        155},  // 38 nv/yanjing_2
    {  0, PortraitLayer::Eyes,        156},  // 39 nv/yanjing_3
    {  0, PortraitLayer::Eyes,        157},  // 40 nv/yanjing_4
    {  0, PortraitLayer::Nose,        158},  // 41 nv/bizi_1
    {  0, PortraitLayer::Nose,        159},  // 42 nv/bizi_2
    {  0, PortraitLayer::Nose,        160},  // 43 nv/bizi_3
    {  0, PortraitLayer::Nose,        223},  // 44 nv/bizi_4
    {  0, PortraitLayer::Mouth,       224},  // 45 nv/zui_1
    {  0, PortraitLayer::Mouth,       225},  // 46 nv/zui_2
    {  0, PortraitLayer::Mouth,       226},  // 47 nv/zui_3
    {  0, PortraitLayer::Mouth,       227},  // 48 nv/zui_4
    {  0, PortraitLayer::Face,        228},  // 49 nv/lian_1
    {  0, PortraitLayer::Face,        229},  // 50 nv/lian_2
    {  0, PortraitLayer::Face,        230},  // 51 nv/lian_3
    {  0, PortraitLayer::Face,        231},  // 52 nv/lian_4
    {  0, PortraitLayer::Clothes,     232},  // 53 nv/yifu_1
    {  0, PortraitLayer::Clothes,     233},  // 54 nv/yifu_2
    {  0, PortraitLayer::Clothes,     234},  // 55 nv/yifu_3
    {  0, PortraitLayer::Clothes,     235},  // 56 nv/yifu_4
    {  0, PortraitLayer::Clothes,     236},  // 57 nv/yifu_5
    {  1, PortraitLayer::Clothes,     237},  // 58 nan/yifu_6
    {  1, PortraitLayer::Clothes,     238},  // 59 nan/yifu_7
    {  1, PortraitLayer::Clothes,     239},  // 60 nan/yifu_8
    {  0, PortraitLayer::Clothes,     240},  // 61 nv/yifu_6
    {  0, PortraitLayer::Clothes,     241},  // 62 nv/yifu_7
    {  0, PortraitLayer::Clothes,     242},  // 63 nv/yifu_8
}};
// clang-format on

}  // namespace GameConfig
