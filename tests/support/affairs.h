#pragma once

#include "design/game_define.h"
#include "state/affairs.h"
#include "text/text.h"

// A new outside affair of level 0 that needs no fight. Returns its row.
inline int AddErrand() {
  namespace Belief = GameData::Belief;
  const int affair = Belief::AppendRow();
  Belief::Type[affair] = AffairType::Errand;
  Belief::Info[affair] = Text(Msg::AffairFoulWater);
  Belief::ValidTime[affair] = GameDefine::Belief_ValidTime;
  return affair;
}
