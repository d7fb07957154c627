/*
 * Reads the disciples through Tasks::Candidates and narrows them down for the chores. FitFor drops
 * those for whom Tasks::WhyNot has a reason, and SpareFor also drops the top realm. CanAscend
 * builds on IsAscensionNear, so it can never hold without it.
 */
#include "playthrough/roster.h"

#include "design/game_config.h"
#include "design/game_define.h"
#include "sim/ascension.h"
#include "sim/sect_power.h"

using namespace GameData;

std::vector<int> Disciples() { return Tasks::Candidates({}); }

std::vector<int> FitFor(const Task& task) {
  std::vector<int> fit = Tasks::Candidates(task);
  std::erase_if(fit, [&](int PId) { return Tasks::WhyNot(task, PId).has_value(); });
  // Level decides before experience: (3, 10) comes ahead of (2, 900). Equals keep the order of
  // Candidates, which makes the choice repeatable.
  std::ranges::stable_sort(fit, std::greater(),
                           [](int PId) { return std::pair(Npc::Level[PId], Npc::Exp[PId]); });
  return fit;
}

std::vector<int> SpareFor(const Task& task) {
  std::vector<int> spare = FitFor(task);
  std::erase_if(spare, HasTopRealm);
  return spare;
}

bool HasTopRealm(int PId) { return Npc::Level[PId] == GameConfig::TopRealm; }

bool IsAscensionNear() {
  return Base::GetAllGodBookCount(PlayerSchool) == GameDefine::Feisheng_NeedGodbookCount &&
         std::ssize(DisciplesWho(HasTopRealm)) >= GameDefine::Feisheng_NeedNpcCount;
}

bool CanAscend() {
  return IsAscensionNear() &&
         std::ssize(GameLogic::GetFeishengNeedNpcList()) >= GameDefine::Feisheng_NeedNpcCount;
}
