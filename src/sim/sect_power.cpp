/*
 * Answers questions about the sects' wars, pages and power by reading the shared Schools and World
 * state, to which it writes nothing. The war questions build on EnemySchoolId, which says who
 * fights whom, and on the marks that a war leaves on its defender. The power figures serve the war
 * code when a rival weighs up a target.
 */
#include "sim/sect_power.h"

#include <algorithm>

#include "design/game_config.h"
#include "design/game_define.h"
#include "sim/outside_affairs.h"
#include "sim/relations.h"
#include "state/game_data.h"
#include "text/text.h"

using namespace GameData;

namespace Base {

std::vector<int> GetLivingRivals() {
  std::vector<int> living(Rivals.begin(), Rivals.end());
  std::erase_if(living, [](int rival) { return Schools::Death[rival] == 1; });
  return living;
}

SchoolBattleState GetSchoolBattleState(int schoolId) {
  if (!IsSchoolAtWar(schoolId)) return SchoolBattleState::None;
  const bool hasArray = Schools::ZhenLevel[schoolId] >= 0;
  // Siege is tested before State, so a besieged array decides the answer whatever State holds.
  if (hasArray && Schools::ZhenState[schoolId] == ArrayState::UnderSiege) return SchoolBattleState::Siege;
  if (Schools::State[schoolId] == WarState::Battle) return SchoolBattleState::Fighting;
  if (Schools::State[schoolId] == WarState::Melee || !hasArray) return SchoolBattleState::Melee;
  return SchoolBattleState::None;
}

std::string GetBattleStateDesc(int schoolId) {
  return Text(GetSchoolBattleState(schoolId) == SchoolBattleState::None ? Msg::SectStateAtPeace
                                                                        : Msg::SectStateAtWar);
}

bool IsSchoolAtWar(int schoolId) { return Schools::EnemySchoolId[schoolId] != None; }

bool IsSchoolAttacking(int schoolId) { return IsSchoolAtWar(schoolId) && !IsSchoolDefending(schoolId); }

// EnemySchoolId looks the same from both sides, so the defender is known by its marks: a besieged
// array or a State other than None. One of them must hold throughout a war, or the defender would
// read as the attacker.
bool IsSchoolDefending(int schoolId) {
  return IsSchoolAtWar(schoolId) && (Schools::ZhenState[schoolId] == ArrayState::UnderSiege ||
                                     Schools::State[schoolId] != WarState::None);
}

int GetGodBookCount(int schoolId) {
  return static_cast<int>(std::ranges::count(World::GodBook_School, schoolId));
}

bool SchoolHaveGodBook(int schoolId) { return GetGodBookCount(schoolId) > 0; }

int GetAllGodBookCount(int schoolId) {
  const auto knows = [schoolId](const std::vector<int>& page) { return page[schoolId] == 1; };
  return static_cast<int>(std::ranges::count_if(Schools::GodBook, knows));
}

int GetNotHaveGodBookCountBySchool(int schoolId, int targetSchoolId) {
  int count = 0;
  for (int page = 0; page < std::ssize(World::GodBook_School); ++page) {
    if (World::GodBook_School[page] == targetSchoolId && Schools::GodBook[page][schoolId] == 0) ++count;
  }
  return count;
}

int GetSchoolPower(int schoolId) { return Schools::Power[schoolId]; }

int GetSchoolHelpPower(int schoolId) {
  // The cast drops the fraction: with a parameter of 0.3, a power of 105 lends 31.
  return static_cast<int>(GameDefine::SchoolBattle_HelpParam * static_cast<float>(Schools::Power[schoolId]));
}

// Friends add only their help share, not their full power. A sect of 1000 with one friend lending
// 200 and an array worth 150 counts as 1350.
int GetSchoolBattlePower(int schoolId, int eSchoolId) {
  int power = Schools::Power[schoolId];
  for (int other = 0; other < Schools::Count(); ++other) {
    if (other != schoolId && WouldSideWith(other, schoolId, eSchoolId)) power += GetSchoolHelpPower(other);
  }
  if (const int level = Schools::ZhenLevel[schoolId]; level >= 0) power += GameConfig::Zhen[level].Power;
  return power;
}

std::vector<int> GetSchoolPowerRank() {
  std::vector<int> rank{PlayerSchool};
  for (const int rival : GetLivingRivals()) {
    // Goes in before the first sect that is at least as strong. With the player at 50, a rival of
    // 50 lands in front of the player, and a next one of 30 in front of both.
    rank.insert(std::ranges::lower_bound(rank, GetSchoolPower(rival), {}, GetSchoolPower), rival);
  }
  return rank;
}

int GetSchoolsAttackCost(int school, int targetSchool) {
  const int cost =
      school == PlayerSchool ? GameDefine::SchoolBattle_MoneyCost : GameDefine::SchoolBattle_PowerCost;
  const Relation relation = GetSchoolsRelaitionType(school, targetSchool);
  // Hatred makes war cheaper: a cost of 1000 falls to 250 against an archenemy and to 500 against
  // a sect on bad terms.
  if (relation == Relation_Archenemy) return cost / 4;
  return relation == Relation_Bad ? cost / 2 : cost;
}

int GetSchoolNewBeliefCount() {
  int count = 0;
  for (int affair = GameLogic::FirstLiveAffair(); affair < Belief::Count(); ++affair) {
    count += GameLogic::IsAffairWaiting(affair);
  }
  return count;
}

}  // namespace Base
