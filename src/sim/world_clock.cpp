/*
 * Turns frame time into world time. While TimeGo is set, Update lets each elapsed world tick
 * advance the calendar, run the rules in Going and then check the buffs, while rival thinking and
 * collecting keep their own pace. The real-time helpers work on stored UTC stamps and ignore the
 * pause.
 */
#include "sim/world_clock.h"

#include <chrono>
#include <cmath>

#include "core/clock.h"
#include "core/scheduler.h"
#include "design/game_define.h"
#include "sim/buffs.h"
#include "sim/calendar.h"
#include "sim/disciple_checks.h"
#include "sim/draws.h"
#include "sim/earnings.h"
#include "sim/founding.h"
#include "sim/god_book.h"
#include "sim/npc_progress.h"
#include "sim/random_events.h"
#include "sim/sect_affairs.h"
#include "sim/sect_war.h"
#include "sim/walking.h"
#include "state/world.h"

namespace GameLogic {
namespace {

Interval worldTick{GameDefine::perWorldTime};
Interval rivalThinking{GameDefine::OtherSchoolThinkTime};

}  // namespace

void InitVariable() {
  worldTick.Restart();
  rivalThinking.Restart();
  ResetCollecting();
}

void Update(float frameTime) {
  if (!TimeGo) return;
  if (worldTick.Elapsed(frameTime)) {
    // The calendar moves first, so the rules already see the new date.
    GameData::WorldTimeGo();
    Going();
    BuffManager::CheckBuff();
  }
  // The timer is asked first, so it runs before the founding too; a turn that falls due then is
  // simply spent.
  if (rivalThinking.Elapsed(frameTime) && IsFounded()) CheckSchoolsThink();
  UpdateCollecting(frameTime);
}

void Going() {
  CheckStudent();
  CheckHead();
  CheckSchoolAffair();
  CheckNpc();
  CheckSchools();
  CheckChou();
  CheckExorcist();
  CheckBusiness();
  // The clock also runs while the player is still choosing a seat, when there is nobody for events to befall.
  if (IsFounded()) {
    CheckEvent();
    RandomEvent::CheckRandomEvent();
    CheckOtherGodBook();
  }
  Signals::WorldTicked();
}

float GetRealTimeLong(std::string_view time) {
  const auto then = Clock::ParseUtc(time);
  // An unreadable stamp also gives 0, which is why IsTimeReady tests for one itself.
  return then ? std::abs(std::chrono::duration<float>(Clock::Now() - *then).count()) : 0;
}

}  // namespace GameLogic

namespace GameData {

void WorldTimeGo() {
  auto& [year, tick] = World::Time;
  // The last tick still belongs to the old year: with 360 ticks a year, 360 is kept and the next
  // one turns the year.
  if (++tick <= World::TicksPerYear) return;
  ++year;
  tick = GameDefine::worldStartTime[1];
  NpcManager::CheckNpcLifespan();
  Signals::AnalyticsEvent("Time", "Year", year);
}

bool IsTimeReady(std::string_view starttime, float timeneed) {
  // A stamp that cannot be read must not hold its cooldown for ever.
  if (!starttime.empty() && !Clock::ParseUtc(starttime)) return true;
  return GameLogic::GetRealTimeLong(starttime) >= timeneed;
}

bool IsTipTime() { return World::Year() >= GameDefine::reviewTime[0]; }

}  // namespace GameData
