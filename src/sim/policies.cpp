/*
 * Answers questions about policies from the design table and StudyFinishState without changing
 * either; a policy counts only while its state is 1.
 */
#include "sim/policies.h"

#include <algorithm>

#include "design/game_config.h"
#include "state/departments.h"
#include "text/text.h"

namespace Base {

bool IsPolicyResearched(int policyId) {
  return policyId != None && GameData::Management::StudyFinishState[policyId] == 1;
}

bool IsFrontPolicyUnlock(int policyId) {
  // Unused places hold None. If all do, nothing is needed; otherwise one researched policy is
  // enough, and IsPolicyResearched turns None away before it can serve as an index.
  const auto& needed = GameConfig::ManagementStudy[policyId].FrontUnlock;
  return std::ranges::count(needed, None) == std::ssize(needed) ||
         std::ranges::any_of(needed, IsPolicyResearched);
}

std::string GetFrontPolicyName(int policyId) {
  std::string names;
  for (const int needed : GameConfig::ManagementStudy[policyId].FrontUnlock) {
    if (needed == None) continue;
    if (!names.empty()) names += "或";
    names += Text(GameConfig::ManagementStudy[needed].NameId);
  }
  return names;
}

float GetPolicyEffectByType(int policyType) {
  // Effects add up: 0.25 and 0.5 in force give 0.75, and none gives 0.
  float effect = 0;
  for (int policyId = 0; policyId < std::ssize(GameConfig::ManagementStudy); ++policyId) {
    const auto& policy = GameConfig::ManagementStudy[policyId];
    if (policy.EffectType == policyType && IsPolicyResearched(policyId)) effect += policy.Effect;
  }
  return effect;
}

}  // namespace Base
