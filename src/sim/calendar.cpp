/*
 * Advances the running events once per call and then starts whatever is due by date or by chance.
 * Because the advance comes first, an event started here is first advanced on the next call.
 */
#include "sim/calendar.h"

#include <array>

#include "core/random.h"
#include "design/game_define.h"
#include "sim/dreamland.h"
#include "sim/policies.h"
#include "sim/relations.h"
#include "sim/rival_growth.h"
#include "sim/tournament.h"
#include "sim/world_events.h"
#include "state/world.h"

namespace GameLogic {

using namespace GameData;

namespace {

// The pair is a period in years and a tick: {3, 5} is due at tick 5 of each year divisible by 3.
// The period must not be 0.
bool IsDue(const std::array<int, 2>& date) {
  const auto [period, tick] = date;
  return World::Year() % period == 0 && World::Tick() == tick;
}

void CheckHappeningEvent() {
  CheckSchoolDreamland();
  CheckWorldEvent();
  CheckKnockout();
}

}  // namespace

void CheckEvent() {
  CheckHappeningEvent();

  if (IsDue(GameDefine::SchoolPowerIncreaseTime)) SchoolPowerIncrease();
  if (IsDue(GameDefine::SchoolDreamland_StartTime) &&
      Base::IsPolicyResearched(GameDefine::PolicyId_UnlockSchooldreamland)) {
    SchoolDreamlandReady();
  }
  if (World::Year() >= GameDefine::WorldEventStartYear && Random::Happens(GameDefine::WorldEvent_Prob) &&
      !IsWorldEventRunning()) {
    WorldEventStart();
  }
  if (World::Year() >= GameDefine::KnockoutStartYear && IsDue(GameDefine::Knockout_StartTime))
    KnockoutStart();
  if (IsDue(GameDefine::OtherSchool_RelationChangeTime)) OtherSchoolRelationChange();
}

}  // namespace GameLogic
