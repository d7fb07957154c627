#include "sim/herb_field.h"

#include <utility>

#include "core/random.h"
#include "design/game_config.h"
#include "design/game_define.h"
#include "sim/attributes.h"
#include "sim/countdown.h"
#include "sim/currency.h"
#include "sim/game_tip.h"
#include "sim/items.h"
#include "sim/policies.h"
#include "sim/record.h"
#include "state/game_data.h"

namespace GameLogic {

using namespace GameData;

namespace {

void Report(const std::string& text) {
  GameTip::SystemTip_Normal(text);
  Record(RecordType::HerbField, text);
}

void HerbPlantFinish() {
  const auto& field = GameConfig::Herb[Herb::HerbLevel];
  Herb::HerbLeftTime = GameDefine::Herb_PlantNeedTime;
  const int count = Random::In(field.ProduceCountRange);
  ItemManager::GetReward({{field.ProduceId, count}});
  Report(Text(Msg::HerbsHarvested, count, Text(GameConfig::Item[field.ProduceId].NameId)));
}

void HerbUpgradeFinish() {
  ++Herb::HerbLevel;
  Herb::HerbUpgradeState = 0;
  std::string text = Text(Msg::HerbFieldUpgraded, Herb::HerbLevel + 1);

  // No recipe takes the old herbs any more, so they are traded for the new kind at a small loss.
  int oldHerbs = 0;
  for (int level = 0; level < Herb::HerbLevel; ++level) {
    oldHerbs += std::exchange(Player::OurItemsCount[GameConfig::Herb[level].ProduceId], 0);
  }
  if (oldHerbs > 0) {
    const int newHerbs = static_cast<int>(GameDefine::Herb_OldtoNewScale * oldHerbs);
    ItemManager::AddItem(GameConfig::Herb[Herb::HerbLevel].ProduceId, newHerbs);
    text += Text(Msg::HerbsConverted);
  }
  Report(text);
}

void Grow() {
  const int upkeep = GameConfig::Herb[Herb::HerbLevel].MaintainCost;
  if (Player::Money < upkeep) return;
  SetMoney(-upkeep);
  const float speed = 1 + GetNpcHerbSpeedUp(Staff::Head) + GetNpcHerbSpeedUp(Staff::Elders);
  if (RunsOut(Herb::HerbLeftTime, speed)) HerbPlantFinish();
}

}  // namespace

void CheckHerbField() {
  if (!Base::IsPolicyResearched(GameDefine::PolicyId_UnlockHerb)) return;
  Grow();
  if (Herb::HerbUpgradeState == 1 && RunsOut(Herb::HerbUpgradeLefeTime)) HerbUpgradeFinish();
}

bool HerbFieldWantsAttention() {
  const int nextLevel = Herb::HerbLevel + 1;
  return Herb::HeadId != None && nextLevel < std::ssize(GameConfig::Herb) && Herb::HerbUpgradeState == 0 &&
         Player::Money > GameConfig::Herb[nextLevel].UpgradeCost;
}

}  // namespace GameLogic
