/*
 * Changes an NPC's allegiance and carries out what follows from it. AddStudentAllegiance filters
 * out the dead, the player's sect head and losses for those who never waver, then clamps the
 * value, adds the delay buff after a loss that ends low, and lets Report choose the one message
 * shown.
 */
#include "sim/allegiance.h"

#include <algorithm>

#include "design/game_config.h"
#include "design/game_define.h"
#include "sim/attributes.h"
#include "sim/buffs.h"
#include "sim/game_tip.h"
#include "sim/npc_queries.h"
#include "state/game_data.h"
#include "text/text.h"

using namespace GameData;

namespace NpcManager {
namespace {

bool NeverWavers(int PId) {
  return GetNpcPrefabType(PId) == NpcPrefabType_Reward || IsHaveTheCharacter(PId, Trait::Loyal) ||
         Npc::Level[PId] >= GameConfig::TopRealm;
}

// The worst that there is to say.
std::string Report(int PId, bool loss, bool lazy) {
  const std::string& name = Npc::Name[PId];
  // Tested on the value after the change, so even a gain brings this warning while allegiance
  // stays below the limit.
  if (Npc::Allegiance[PId] < GameDefine::StudentLowAllegiance_Out) {
    return Text(Msg::LoyaltyMayDesert, name, GameDefine::StudentLowAllegiance_Out);
  }
  if (lazy) return Text(Msg::LoyaltySlack, name, GameDefine::StudentLowAllegiance_Lazy);
  return Text(loss ? Msg::LoyaltyFell : Msg::LoyaltyRose, name);
}

}  // namespace

void AddStudentAllegiance(int PId, int add) {
  const bool loss = add < 0;
  if (Npc::Death[PId] == 1 || PId == Schools::HeadId[PlayerSchool] || (loss && NeverWavers(PId))) return;

  int& allegiance = Npc::Allegiance[PId];
  allegiance = std::clamp(allegiance + add, 0, GameDefine::StudentMaxAllegiance);
  // A loss that ends at 0 brings neither buff nor message: 3 with -5 is clamped to 0 and stops
  // here.
  if (loss && allegiance == 0) return;

  const bool lazy = loss && allegiance < GameDefine::StudentLowAllegiance_Lazy;
  if (lazy) BuffManager::AddBuff(PId, BuffType_Delay);
  // A decree would queue a line for every pill, minutes of them.
  if (Npc::School[PId] == PlayerSchool && !GameTip::LingState)
    GameTip::SystemMsg_Special2(Report(PId, loss, lazy));
}

}  // namespace NpcManager
