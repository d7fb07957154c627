/*
 * Carries out the player's dealings with stored things: handing artefacts out and back, breaking
 * them down, giving presents and opening things. Whatever may refuse is checked before the first
 * change. When an artefact changes hands, attributes are renewed first, then the sect's power, and
 * the signal goes last, so that its listeners find both up to date.
 */
#include "sim/item_actions.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "design/game_config.h"
#include "design/game_define.h"
#include "sim/allegiance.h"
#include "sim/attributes.h"
#include "sim/founding.h"
#include "sim/game_tip.h"
#include "sim/items.h"
#include "sim/npc_queries.h"
#include "sim/posts.h"
#include "sim/relations.h"
#include "state/game_data.h"

using namespace GameData;

namespace ItemManager {

bool GiveArtefact(int PId, int itemId) {
  if (Npc::Level[PId] < GameConfig::Item[itemId].Level) {
    GameTip::SystemMsg(Msg::RealmTooLowForItem);
    return false;
  }
  const int previous = std::exchange(Npc::Fabao[WornArtefactSlot][PId], itemId);
  UseItem(itemId, 1);
  Base::SetNpcRealAttribute(PId);
  // An exchange earns no gratitude.
  if (previous == None) {
    NpcManager::AddStudentAllegiance(PId, GameDefine::AddAllegiance_GiveFB);
  } else {
    // Without this the replaced artefact would vanish. Giving the kind already worn leaves the
    // stock as it was.
    AddItem(previous, 1);
  }
  GameLogic::UpdatePower();
  Signals::ArtefactChangedHands();
  return true;
}

bool CanHandBackArtefact(int PId) { return IsStudying(PId) || NpcManager::IsDutyState(Npc::State[PId]); }

void TakeBackArtefact(int PId, int itemId) {
  // Fabao holds one column per slot, indexed by NPC, so this looks through all the slots of one
  // NPC.
  const auto slot = std::ranges::find(Npc::Fabao, itemId, [PId](const auto& column) { return column[PId]; });
  if (slot == Npc::Fabao.end()) return;
  (*slot)[PId] = None;
  AddItem(itemId, 1);
  NpcManager::AddStudentAllegiance(PId, GameDefine::ReduceAllegiance_GiveBackFB);
  Base::SetNpcRealAttribute(PId);
  GameLogic::UpdatePower();
  Signals::ArtefactChangedHands();
}

void Dismantle(int itemId) {
  const GameConfig::ItemRow& item = GameConfig::Item[itemId];
  // Read before UseItem empties the stock: 7 pieces at 3 materials each give 21.
  const int count = Player::OurItemsCount[itemId];
  UseItem(itemId, count);
  GetReward({{item.RecoverId, count * item.RecoverCount}});
}

bool GiveToSchool(int school, int itemId) {
  const GameConfig::ItemRow& item = GameConfig::Item[itemId];
  // Rounded to the nearest whole number: at a scale of 0.1, a value of 4 gives 0 and is refused,
  // while 6 gives 1.
  const int gain = std::lrint(GameDefine::SchoolGiftScale * static_cast<float>(item.Value));
  if (gain <= 0) {
    GameTip::SystemMsg(Msg::GiftTooCheap);
    return false;
  }
  UseItem(itemId, 1);
  Schools::Power[school] += item.Value;
  Camp::RelationChange(PlayerSchool, school, gain);
  GameTip::SystemMsg(Text(Msg::GiftGiven, GetSchoolName(school), Text(item.NameId), gain));
  return true;
}

void OpenItems(int itemId, int count) {
  const GameConfig::ItemRow& item = GameConfig::Item[itemId];
  UseItem(itemId, count);
  // Effect is a drop row for a treasure and a recipe index otherwise, so no other type of item may
  // get here.
  if (item.Type == ItemType::Treasure) return Base::GetDropReward(item.Effect, count);
  WeaponMaker::RecipeState[item.Effect] = 1;
  GameTip::SystemMsg(Msg::RecipeMastered);
}

}  // namespace ItemManager
