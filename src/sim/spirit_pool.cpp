/*
 * Works out the worth of a tap and settles a finished retreat, turning it into main skill
 * progress, a cooldown for the pool and a report.
 */
#include "sim/spirit_pool.h"

#include "design/game_config.h"
#include "design/game_define.h"
#include "sim/game_tip.h"
#include "sim/npc_progress.h"
#include "sim/npc_queries.h"
#include "sim/policies.h"
#include "sim/skill_slots.h"
#include "state/game_data.h"

using namespace GameData;
using NpcManager::MainSkillSlot;

namespace GameLogic {

// The cast drops fractions, so an Effect of 2.5 counts as 2.
int GetClickStep(int policyId) {
  return Base::IsPolicyResearched(policyId) ? static_cast<int>(GameConfig::ManagementStudy[policyId].Effect)
                                            : 1;
}

void FinishCloseStudy(int PId) {
  // Tested again at the end, before the main slot is trained. Returning here skips the cooldown as
  // well.
  if (Npc::School[PId] != PlayerSchool || Npc::Skill[MainSkillSlot][PId] == None) {
    return GameTip::SystemMsg(Notice::NoLongerEligible);
  }
  // The disciple's realm picks the entry of CloseStudy_Effect. The report uses the gain that comes
  // back from the call.
  const int gain =
      NpcManager::AddNpcSkillProgress(PId, MainSkillSlot, GameDefine::CloseStudy_Effect[Npc::Level[PId]]);
  Player::CloseStudy_CoolDownLeft = GameDefine::CloseStudy_CoolDown;
  GameTip::SystemTip_Sound(Text(Msg::RetreatFinished, Npc::Name[PId], gain, ShowRealmShare(PId, gain)));
}

}  // namespace GameLogic
