#pragma once

#include <optional>
#include <vector>

#include "design/codes.h"
#include "sim/game_tip.h"

// What the player chooses a disciple for: the modes of the picker.
enum NpcListType : int {
  NpcListType_All = 0,
  NpcListType_Head,
  NpcListType_Elder,
  NpcListType_Belief,
  NpcListType_SchoolDreamland,
  NpcListType_Study,
  NpcListType_Recall,
  NpcListType_Call,
  NpcListType_Search,
  NpcListType_Knockout,
  NpcListType_CloseStudy,
  NpcListType_GodBookSpace,
  NpcListType_SuShi,
};

// The two worldly duties: the subject of a NpcListType_SuShi task.
namespace SuShiDuty {
enum : int { Preceptor, Trader };
}
