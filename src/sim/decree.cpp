/*
 * Carries out an order to feed one kind of pill to our disciples. IssueDecree gathers the
 * candidates, looks for a reason to refuse, and only then hands out pills, with GameTip::LingState
 * raised just for that stretch.
 */
#include "sim/decree.h"

#include <optional>
#include <vector>

#include "design/game_config.h"
#include "design/game_define.h"
#include "sim/buffs.h"
#include "sim/game_tip.h"
#include "sim/pills.h"
#include "sim/tasks.h"
#include "state/game_data.h"

using namespace GameData;

namespace GameLogic {
namespace {

// Tied to the list's order: whichever pill stands first gets the healing rules below.
constexpr int HealingPill = GameDefine::LingItems.front();

bool IsCandidate(int PId, const Decree& decree) {
  if (!Tasks::IsOurDisciple(PId)) return false;
  const float talentCeiling = GameDefine::StudentTalentRange_Normal_All[decree.talentBand][1];
  // The talent ceiling itself is excluded, while the realm limit is included.
  if (Npc::Talent[PId] >= talentCeiling || Npc::Level[PId] > decree.realm) return false;
  if (decree.pill == HealingPill) return !BuffManager::IsNpcHaveBuff(PId, BuffType_MedicineCoolDown);
  return Npc::Level[PId] >= GameConfig::Item[decree.pill].Level;
}

std::vector<int> Candidates(const Decree& decree) {
  std::vector<int> candidates;
  for (int PId = 0; PId < Npc::Count(); ++PId) {
    if (IsCandidate(PId, decree)) candidates.push_back(PId);
  }
  return candidates;
}

std::optional<Msg> WhyNotIssue(const Decree& decree, const std::vector<int>& candidates) {
  if (Player::OurItemsCount[decree.pill] < 1) return Msg::NotEnoughPills;
  // Must precede the check for candidates: a pill above the realm limit leaves none, except for
  // the healing pill, and would be reported with the vaguer reason.
  if (GameConfig::Item[decree.pill].Level > decree.realm) return Msg::DecreePillTooStrong;
  if (candidates.empty()) return Msg::DecreeNoCandidates;
  return std::nullopt;
}

// Offers each a pill while the store lasts. True when somebody took one.
bool FeedRound(const std::vector<int>& candidates, int pill) {
  bool taken = false;
  // The |= calls NpcUseItem for everyone; a short-circuiting || would stop at the first taker.
  for (const int PId : candidates) taken |= ItemManager::NpcUseItem(PId, pill);
  return taken;
}

void HandOut(std::vector<int> candidates, int pill) {
  if (pill == HealingPill) {
    std::erase_if(candidates, [](int PId) { return !BuffManager::IsNpcHaveBuff(PId, BuffType_Injury); });
    FeedRound(candidates, pill);
    return;
  }
  // Round by round, so that a short store is shared out evenly.
  while (FeedRound(candidates, pill)) {
  }
}

}  // namespace

bool IssueDecree(const Decree& decree) {
  const std::vector<int> candidates = Candidates(decree);
  if (const auto refusal = WhyNotIssue(decree, candidates)) {
    GameTip::SystemMsg(*refusal);
    return false;
  }
  GameTip::LingState = true;
  HandOut(candidates, decree.pill);
  GameTip::LingState = false;
  GameTip::SystemMsg(Msg::DecreeCarriedOut);
  return true;
}

}  // namespace GameLogic
