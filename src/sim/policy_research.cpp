/*
 * Starts, stops and revokes policies. One research runs at a time, held in StudyPolicyId and
 * StudyPolicyLeftTime; StudyPolicy fills them once WhyNotStudy finds no objection, and
 * CancelPolicyStudy empties them again. CancelPolicy works on finished policies instead, through
 * StudyFinishState.
 */
#include "sim/policy_research.h"

#include <algorithm>
#include <optional>

#include "design/game_config.h"
#include "sim/currency.h"
#include "sim/game_tip.h"
#include "sim/policies.h"
#include "state/departments.h"
#include "state/player.h"

using namespace GameData;
using GameConfig::ManagementStudy;

namespace GameLogic {
namespace {

// The row of the first policy in force that passes the test, or null.
const GameConfig::ManagementStudyRow* FindInForce(const auto& test) {
  for (int policyId = 0; policyId < std::ssize(ManagementStudy); ++policyId) {
    if (Base::IsPolicyResearched(policyId) && test(ManagementStudy[policyId]))
      return &ManagementStudy[policyId];
  }
  return nullptr;
}

std::optional<GameTip::Words> WhyNotStudy(int policyId) {
  const auto& policy = ManagementStudy[policyId];
  if (Management::StudyPolicyId != None) return Msg::PolicyResearchBusy;
  if (Base::IsPolicyResearched(policyId)) return Msg::AlreadyResearched;
  // The exclusion is read from the policy asked for and compared with the effect types in force;
  // what those policies exclude themselves is not looked at.
  const auto excludes = [&](const auto& other) { return other.EffectType == policy.ExclusionType; };
  if (const auto* opposite = FindInForce(excludes)) {
    return Text(Msg::PolicyExcluded, Text(opposite->NameId), Text(policy.NameId));
  }
  if (!Base::IsFrontPolicyUnlock(policyId))
    return Text(Msg::PolicyNeedsPrerequisite, Base::GetFrontPolicyName(policyId));
  if (policy.Cost > 0 && Player::Money < policy.Cost) return Msg::NotEnoughMoney;
  return std::nullopt;
}

}  // namespace

bool StudyPolicy(int policyId) {
  if (const auto refusal = WhyNotStudy(policyId)) {
    GameTip::SystemMsg(*refusal);
    return false;
  }
  const auto& policy = ManagementStudy[policyId];
  if (policy.Cost > 0) SetMoney(-policy.Cost);
  Management::StudyPolicyId = policyId;
  Management::StudyPolicyLeftTime = policy.NeedTime;
  return true;
}

void CancelPolicyStudy() {
  if (Management::StudyPolicyId == None) return;
  // Read before the id is cleared, since the id is the index to the cost. A cost of 0 or less was
  // not charged, so nothing is paid back for it.
  const int cost = ManagementStudy[Management::StudyPolicyId].Cost;
  Management::StudyPolicyId = None;
  Management::StudyPolicyLeftTime = -1;
  if (cost > 0) SetMoney(cost);
  GameTip::SystemMsg(Text(Msg::PolicyResearchCancelled) + (cost > 0 ? Text(Msg::ResearchRefunded) : ""));
}

bool CancelPolicy(int policyId) {
  if (ManagementStudy[policyId].CanCancel != 1) return false;
  // A policy that can never be given up holds nothing, or its prerequisites would be stuck for good.
  const auto holds = [policyId](const auto& other) {
    return other.CanCancel == 1 && std::ranges::count(other.FrontUnlock, policyId) > 0;
  };
  // A revocable dependent blocks this even if another of its alternatives is in force: when C
  // needs A or B and all three are researched, C must go before A.
  if (FindInForce(holds)) {
    GameTip::SystemMsg(Msg::RevokeDependentsFirst);
    return false;
  }
  Management::StudyFinishState[policyId] = 0;
  return true;
}

}  // namespace GameLogic
