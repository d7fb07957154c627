/*
 * A constant table of the tutorial's steps, in order: from the main window to a skill's upgrade (0
 * to 2), through management to a study button (3 to 5), then the function panel, the npc list and
 * six pointers in one npc window (6 to 13), and back to the main window (14 and 15). The last
 * index equals GameDefine::MaxGuideTipNum, so a step added here has to raise that number too.
 */
#pragma once

#include <array>
#include <string_view>

#include "design/table.h"

namespace GameConfig {

// The steps of the tutorial.
struct GuideRow {
  // Equal to the row's own index throughout, as are StartId and FinishId: Guide[5] holds 5, 5, 5.
  // A row inserted in the middle shifts the numbers of those after it.
  int TipId;
  int StartId;
  int FinishId;
  // A view of a string literal, so it stays valid for the whole run. Where one window has several
  // pointers, a digit at the end tells them apart.
  std::string_view Path;  // of the pointer that marks what to press next
};

// clang-format off
inline constexpr std::array<GuideRow, 16> Guide{{
  // TipId  StartId  FinishId  Path
    {    0,       0,        0, "Canvas/UI/mainUI/btn_skill/guide"},                                             //  0
    {    1,       1,        1, "Canvas/UI/ui_skill/window/img_back/guide"},                                     //  1
    {    2,       2,        2, "Canvas/UI/ui_skillinfo/window/img_back/btn_upgrade/guide"},                     //  2
    {    3,       3,        3, "Canvas/UI/mainUI/btn_management/guide"},                                        //  3
    {    4,       4,        4, "Canvas/UI/ui_management/window/img_back/guide"},                                //  4
    {    5,       5,        5, "Canvas/UI/ui_management/window/studyList/img_back/info/lock/btn_study/guide"},  //  5
    {    6,       6,        6, "Canvas/UI/mainUI/function/img_back/guide1"},                                    //  6
    {    7,       7,        7, "Canvas/UI/npclist/img_back/guide"},                                             //  7
    {    8,       8,        8, "Canvas/UI/ui_npcInfo/window/img_back/guide1"},                                  //  8
    {    9,       9,        9, "Canvas/UI/ui_npcInfo/window/img_back/guide2"},                                  //  9
    {   10,      10,       10, "Canvas/UI/ui_npcInfo/window/img_back/guide3"},                                  // 10
    {   11,      11,       11, "Canvas/UI/ui_npcInfo/window/img_back/guide4"},                                  // 11
    {   12,      12,       12, "Canvas/UI/ui_npcInfo/window/img_back/guide5"},                                  // 12
    {   13,      13,       13, "Canvas/UI/ui_npcInfo/window/img_back/guide6"},                                  // 13
    {   14,      14,       14, "Canvas/UI/mainUI/btn_closestudy/guide"},                                        // 14
    {   15,      15,       15, "Canvas/UI/mainUI/function/img_back/guide2"},                                    // 15
}};
// clang-format on

}  // namespace GameConfig
