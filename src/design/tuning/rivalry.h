#pragma once

#include <array>

namespace GameDefine {

// --- Combat ---

inline constexpr float CriticalBase = 100.0f;  // a critical value counts out of this
inline constexpr float CriticalScale = 2.0f;
inline constexpr float RealAttackParam_Attack = 1.0f;
inline constexpr float CalculateDamageParam_Defence = 1.0f;
inline constexpr int ShoushangToZhongshangParam = 3;  // light injuries that make a severe one
// An artefact's power for a point of each attribute.
inline constexpr std::array<float, 6> AttributePower{0.01f, 0.0f, 0.1f, 0.15f, 0.0f, 1.0f};
inline constexpr int BattleShowIconCount = 20;  // the last place of a side that gets a portrait

// --- How the rival sects grow ---

inline constexpr std::array<int, 6> School_HeadInitAge{50, 56, 52, 50, 76, 65};
inline constexpr std::array<int, 2> SchoolPowerIncreaseTime{5, 1};  // calendar
// The power that a rival gains at each date of that calendar.
// clang-format off
inline constexpr std::array<int, 240> SchoolPowerIncreaseParam{
     147,  221,  331,  497,  745, 1118,  670,  804,  241,  253,  266,  279,  // to year 60
     398,  426,  454,  485,  518,  554,  591,  631,  674,  720,  769,  821,  // to year 120
     632,  663,  695,  730,  765,  803,  842,  883,  927,  972, 1020, 1070,  // to year 180
     893,  928,  964, 1002, 1041, 1081, 1123, 1167, 1213, 1260, 1309, 1360,  // to year 240
     688,  701,  715,  728,  742,  756,  771,  785,  800,  815,  831,  847,  // to year 300
     908,  926,  945,  964,  983, 1003, 1023, 1043, 1064, 1085, 1107, 1129,  // to year 360
     288,  289,  290,  292,  293,  295,  296,  298,  299,  301,  302,  304,  // to year 420
     305,  307,  308,  310,  311,  313,  315,  316,  318,  319,  321,  323,  // to year 480
     259,  260,  261,  262,  263,  264,  265,  267,  268,  269,  270,  271,  // to year 540
     340,  342,  343,  345,  347,  349,  350,  352,  354,  356,  357,  359,  // to year 600
     433,  436,  438,  441,  444,  446,  449,  452,  455,  457,  460,  463,  // to year 660
     543,  547,  551,  555,  559,  562,  566,  570,  574,  578,  582,  586,  // to year 720
     734,  741,  747,  753,  760,  767,  773,  780,  787,  794,  801,  808,  // to year 780
     796,  803,  809,  816,  823,  830,  837,  844,  852,  859,  866,  873,  // to year 840
    1244, 1259, 1274, 1289, 1305, 1320, 1336, 1352, 1368, 1385, 1401, 1418,  // to year 900
    1375, 1391, 1407, 1423, 1440, 1456, 1473, 1490, 1507, 1525, 1542, 1560,  // to year 960
    2058, 2089, 2120, 2152, 2184, 2217, 2250, 2284, 2318, 2353, 2388, 2424,  // to year 1020
    2625, 2667, 2709, 2753, 2797, 2841, 2887, 2933, 2980, 3028, 3076, 3125,  // to year 1080
    3572, 3637, 3702, 3769, 3837, 3906, 3976, 4048, 4120, 4195, 4270, 4347,  // to year 1140
    3368, 3414, 3461, 3508, 3556, 3605, 3654, 3705, 3755, 3807, 3859, 3912,  // to year 1200
};
// clang-format on
inline constexpr std::array<float, 2> SchoolPowerIncreaseScaleRange{0.98f, 1.02f};
// The years in which a rival's array reaches each level.
inline constexpr std::array<int, 20> SchoolZhenCondition{
    60, 120, 180, 240, 300, 360, 420, 480, 540, 600, 660, 720, 780, 840, 900, 960, 1020, 1080, 1140, 1200};
inline constexpr int OtherSchoolNpc_LevelLessThanHead = 1;
inline constexpr std::array<float, 2> OtherSchoolNpc_TalentRange{0.7f, 1.3f};  // times the template's talent
// Four temperaments, each a list of policies adopted in the years of SchoolPolicyCondition.
inline constexpr std::array<std::array<int, 6>, 4> SchoolPolicyType{
    {{6, 8, 10, 14, 16, 18}, {5, 7, 8, 13, 15, 17}, {5, 7, 8, 14, 16, 18}, {6, 8, 10, 13, 15, 17}}};
inline constexpr std::array<int, 6> SchoolPolicyCondition{70, 85, 110, 195, 210, 235};

// --- Relations between sects ---

inline constexpr int MinRelation = -400;
inline constexpr int RelationLevel_Archenemy = -200;  // at or below
inline constexpr int RelationLevel_Friend = 200;      // above; help and gifts already come at it
inline constexpr int RelationLevel_BestFriend = 600;  // at or above: allies, who share their pages
inline constexpr std::array<int, 2> OtherSchool_RelationChangeTime{10, 1};  // calendar of the drift
inline constexpr int OtherSchool_RelationChange = 7;
inline constexpr std::array<int, 2> OtherSchool_RelationChange_GiftProb{1000, 167};
inline constexpr float SchoolGiftScale = 0.06f;  // relation for a point of a gift's value
inline constexpr int ReduceRelation_Battle = -10;
inline constexpr int ReduceRelation_SchoolBattle = -201;
inline constexpr int AddRelation_SchoolBattleHelp = 80;      // with the friend who is helped
inline constexpr int ReduceRelation_SchoolBattleHelp = -50;  // with that friend's enemy

// --- Sect wars ---

inline constexpr int SchoolBattle_PowerCondition = 5000;  // no rival attacks a sect this weak
inline constexpr int SchoolBattle_PowerCost = 550;        // what a war costs a rival
inline constexpr int SchoolBattle_MoneyCost = 2'000'000;  // what it costs the player
inline constexpr float SchoolBattle_HelpParam = 0.25f;    // share of its power that a friend lends
inline constexpr std::array<int, 2> SchoolBattle_CoolDown{240, 480};  // {after a victory, after a defeat}
// Each severely injured attacker, after a defeat.
inline constexpr std::array<float, 2> SchoolBattleNpcDieProb{100.0f, 2.0f};
inline constexpr int MaxSchoolBattleNpcDieCount = 2;
inline constexpr int SchoolBattleStudentEscapeAllegiance = 60;  // below this one may flee a siege
inline constexpr std::array<float, 2> SchoolBattleStudentEscapeProb{100.0f, 30.0f};
inline constexpr int MaxSchoolBattleStudentEscapeCount = 2;
inline constexpr float SchoolDispatchScale = 0.3f;  // share of a sect's power that may be sent afield

// --- The protective array: shares of its full shield, each tick ---

inline constexpr float SchoolZhenRecoverPercent_Normal = 0.0166f;
inline constexpr float SchoolZhenRecoverPercent_Hurt = 0.0055f;  // while under repair
inline constexpr float SchoolZhenNoMaintain_Reduce = 0.025f;     // while the upkeep goes unpaid

}  // namespace GameDefine
