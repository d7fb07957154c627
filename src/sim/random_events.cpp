/*
 * Rolls each tick for three independent events at the player's sect, so several can happen in the
 * same tick. Each event first picks its disciples through PickAtHome and ends silently when nobody
 * qualifies. The two study events then go through AdvanceMainSkill and report only when it returns
 * a gain, while the stroll pays out gems.
 */
#include "sim/random_events.h"

#include <optional>
#include <vector>

#include "core/random.h"
#include "design/game_config.h"
#include "design/game_define.h"
#include "sim/currency.h"
#include "sim/game_tip.h"
#include "sim/npc_progress.h"
#include "sim/npc_queries.h"
#include "sim/policies.h"
#include "sim/skill_slots.h"
#include "state/game_data.h"
#include "text/text.h"

using namespace GameData;

namespace RandomEvent {
namespace {

// The place is picked for the message alone and has no effect on the gems found.
constexpr std::array FreestylePlaces{Msg::PlaceCave, Msg::PlaceBambooGrove, Msg::PlaceLakeside};

// One of the disciples at home who pass a test, or None.
int PickAtHome(const auto& passes) {
  // Collecting everyone first gives each candidate one entry in the draw. The head of the sect is
  // never among them.
  std::vector<int> candidates;
  for (int PId = 0; PId < Npc::Count(); ++PId) {
    if (PId != Schools::HeadId[PlayerSchool] && IsAtHome(PId) && passes(PId)) candidates.push_back(PId);
  }
  return candidates.empty() ? None : Random::Pick(candidates);
}

// Advances the main skill by a share of its level and returns the gain; nothing for the untaught, nor for
// those who stand at the sect's research level.
std::optional<int> AdvanceMainSkill(int PId, float share) {
  const int slot = NpcManager::FindSkillSlotOfType(PId, SkillType::Main);
  if (slot == None) return std::nullopt;
  // The fraction is dropped: a share of 0.15 of a need of 90 is 13.5 and gives 13.
  const int gain = static_cast<int>(share * NpcManager::GetSkillProgressNeed(PId, slot));
  if (NpcManager::AddNpcSkillProgress(PId, slot, gain) == 0) return std::nullopt;
  return gain;
}

}  // namespace

void CheckRandomEvent() {
  // This is a copy, so the policy's bonus counts for this tick only and does not pile up in the
  // design constant.
  auto helpOdds = GameDefine::RandomEvent_HelpStudy_BaseProb;
  helpOdds[1] += Base::GetPolicyEffectByType(PolicyEffect::HelpStudy);
  if (Random::Happens(helpOdds)) HelpStudyHappen();
  if (Random::Happens(GameDefine::RandomEvent_SelfStudy_BaseProb)) SelpStudyHappen();
  if (Random::Happens(GameDefine::RandomEvent_Freestyle_GetGemProb)) Freestyle();
}

void HelpStudyHappen() {
  const int senior = PickAtHome([](int PId) {
    return IsStudying(PId) && Npc::Level[PId] > GameDefine::RandomEvent_HelpStudy_MinLevel;
  });
  if (senior == None) return;
  // The junior must be below both limits. For a senior at level 7 and a cap of 5, only levels up
  // to 4 qualify. As the comparison with the senior's own level is strict, nobody can be picked to
  // help themselves.
  const int realmLimit = std::min(Npc::Level[senior], GameDefine::RandomEvent_HelpStudy_BeHelpMaxLevel);
  const int junior = PickAtHome([=](int PId) { return IsStudying(PId) && Npc::Level[PId] < realmLimit; });
  if (junior == None) return;

  if (const auto gain = AdvanceMainSkill(junior, GameDefine::RandomEvent_HelpStudy_Effect)) {
    const std::string& name = Npc::Name[junior];
    GameTip::SystemTip(
        Text(Msg::HelpedToStudy, Npc::Name[senior], name, name, *gain, ShowRealmShare(junior, *gain)));
  }
}

void SelpStudyHappen() {
  const int student = PickAtHome([](int PId) {
    return Npc::Level[PId] > GameDefine::RandomEvent_SelfStudy_MinLevel &&
           Npc::Level[PId] < GameConfig::TopRealm;
  });
  if (student == None) return;

  // The policy adds to the share itself and does not scale it: 0.1 with a bonus of 0.05 makes
  // 0.15.
  const float share =
      GameDefine::RandomEvent_SelfStudy_Effect + Base::GetPolicyEffectByType(PolicyEffect::SelfStudy);
  if (const auto gain = AdvanceMainSkill(student, share)) {
    GameTip::SystemTip(Text(Msg::Breakthrough, Npc::Name[student], *gain, ShowRealmShare(student, *gain)));
  }
}

void Freestyle() {
  const int finder = PickAtHome(IsStudying);
  if (finder == None) return;
  const int gems = Random::In(GameDefine::RandomEvent_Freestyle_GetGemCountRange);
  SetGem(gems);
  GameTip::SystemTip(Text(Msg::GemsFoundStrolling, Npc::Name[finder], Random::Pick(FreestylePlaces), gems));
}

}  // namespace RandomEvent
