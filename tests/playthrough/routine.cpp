/*
 * Holds the table of chores and runs through it. Habits is fixed, while logs_ keeps the count and
 * the next due year of each entry under the same index. Round calls the due chores from top to
 * bottom through Do, which tidies up and checks the rules after each one that acted. Tally reads
 * the counts back.
 */
#include "playthrough/routine.h"

#include <fmt/core.h>

#include "design/game_define.h"
#include "state/game_data.h"
#include "support/invariants.h"

using GameData::World::Year;

namespace {

constexpr int IdleTicks = 5;
// A rest longer than any game: a chore done in year 30 is due again in year 1000030, and PlayUntil
// gives up at year 1000.
constexpr int Once = 1'000'000;

// The merchant and the draws have opened by then.
constexpr int Shops = GameDefine::ShowChouYear + 1;

struct Habit {
  const char* name;
  Chore* chore;
  // With 0 the chore is due again in the next round, even within the same year.
  int rest = 0;  // years between two times
  int firstYear = 0;
};

// Order is priority within a round. Attack stands before march, so a party sent out now is looked
// at for an attack in a later round at the earliest. "send to sea" is first tried in year 40, and
// if done in year 43 it is due again in year 103.
constexpr Habit Habits[] = {
    {"prolong a life", ProlongLife, 0, Shops},
    {"heal", Heal, 0, Shops},
    {"collect", Collect},
    {"take the free gifts", TakeFreeGifts, Once},
    {"replace a technique", ReplaceTechnique, Once},
    {"research a skill", ResearchSkill},
    {"research a policy", ResearchPolicy},
    {"build a house", BuildHouse},
    {"recruit", Recruit},
    {"expel", Expel, Once, 30},
    {"give a first lesson", GiveFirstLesson},
    {"teach", Teach},
    {"choose an inner disciple", ChooseInnerDisciple},
    {"use the spirit pool", UseSpiritPool},
    {"open the page space", OpenPageSpace},
    {"enter the dreamland", EnterDreamland},
    {"enter the tournament", EnterTournament},
    {"fill a post", FillPost},
    {"hold a lesson", HoldLesson},
    {"relieve of a duty", RelieveOfDuty},
    {"fill a duty", FillDuty},
    {"trade", Trade},
    {"take an affair", TakeAffair, 2},
    {"attack", Attack},
    {"fight at a world event", FightAtWorldEvent, 2},
    {"fight at sea", FightAtSea},
    {"recall a party", RecallParty},
    {"march", March, 3},
    {"send to a world event", SendToWorldEvent, 40},
    {"send to sea", SendToSea, 60, 40},
    {"court a rival", Court, 1},
    {"raise talents", RaiseTalents, 10, Shops},
    {"hand out pills", HandOutPills, 1},
    {"brew", Brew, 15},
    {"forge", Forge, 40},
    {"open a treasure", OpenTreasure, 5},
    {"equip", Equip, 2},
    {"dismantle", Dismantle, 50},
    {"tend the array", TendArray, 0, 60},
    {"upgrade the herb field", UpgradeHerbField},
    {"take a reward disciple", TakeRewardDisciple},
    {"watch the award's ad", WatchAwardAd, 50, Shops},
    {"draw for an ad", DrawForAd, 0, Shops},
    {"draw for gems", DrawForGems, 15, Shops},
    {"rename", Rename, Once, 10},
    {"look around", LookAround, 100, 20},
};

}  // namespace

Routine::Routine() {
  for (const Habit& habit : Habits) logs_.push_back({.nextYear = habit.firstYear});
}

void Routine::Round(Hands& hands) {
  for (std::size_t i = 0; i < logs_.size(); ++i) {
    const Habit& habit = Habits[i];
    // The year is tested first, so a chore that is not due is not even called. One that finds
    // nothing to do keeps its due year and is asked again next round.
    if (Year() < logs_[i].nextYear || !Do(hands, habit.name, habit.chore)) continue;
    // Year() is read after the chore, which may have taken time itself, so the rest counts from
    // its end.
    logs_[i] = {logs_[i].count + 1, Year() + habit.rest};
  }
  // Time must pass even when no chore acted, or the callers that wait for a year would never see
  // it come.
  for (int tick = 0; tick < IdleTicks; ++tick) hands.WaitForTick();
}

// The handler covers the whole body, so a failure in the chore, on the way home or in the rule
// check carries the chore's name. A chore that returns false skips GoHome and must therefore leave
// the sect view as it found it. Calls made directly, not through Round, do not enter the tally.
bool Routine::Do(Hands& hands, std::string_view name, Chore* chore) try {
  if (!chore(hands)) return false;
  hands.GoHome();
  hands.WaitForTick();
  if (const std::string fault = FindBrokenRule(); !fault.empty()) throw DriverError(fault);
  return true;
} catch (const DriverError& error) {
  throw DriverError(fmt::format("{}: {}", name, error.what()));
}

std::string Routine::Tally() const {
  std::string tally;
  for (std::size_t i = 0; i < logs_.size(); ++i) {
    tally += fmt::format("{}{} {}", i == 0 ? "" : ", ", Habits[i].name, logs_[i].count);
  }
  return tally;
}
