/*
 * Runs the herb field by ticks: upkeep buys growth, growth ends in a harvest, and a paid upgrade
 * counts down beside it. Brewing stands apart from the ticks and keeps its state in MaterialCount,
 * which StartBrewing fills and FinishBrewing empties. HerbLevel picks the row for crop, upkeep and
 * recipe alike, so a finished upgrade changes all three at once.
 */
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
#include "sim/queries.h"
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
  // Raised first, so that the loop below takes in the level just left and the trade pays out the
  // new herb.
  ++Herb::HerbLevel;
  Herb::HerbUpgradeState = 0;
  // Levels count from 0 here and from 1 for the player: a rise from 0 to 1 is told as level 2.
  std::string text = Text(Msg::HerbFieldUpgraded, Herb::HerbLevel + 1);

  // No recipe takes the old herbs any more, so they are traded for the new kind at a small loss.
  int oldHerbs = 0;
  for (int level = 0; level < Herb::HerbLevel; ++level) {
    oldHerbs += std::exchange(Player::OurItemsCount[GameConfig::Herb[level].ProduceId], 0);
  }
  if (oldHerbs > 0) {
    // The fraction is dropped: at a scale of 0.9, say, 15 old herbs would give 13 new ones.
    const int newHerbs = static_cast<int>(GameDefine::Herb_OldtoNewScale * oldHerbs);
    ItemManager::AddItem(GameConfig::Herb[Herb::HerbLevel].ProduceId, newHerbs);
    text += Text(Msg::HerbsConverted);
  }
  Report(text);
}

// Upkeep is due on every tick of growth. A sect that cannot pay is charged nothing, but its field
// stands still for that tick.
void Grow() {
  const int upkeep = GameConfig::Herb[Herb::HerbLevel].MaintainCost;
  if (Player::Money < upkeep) return;
  SetMoney(-upkeep);
  const float speed = 1 + GetNpcHerbSpeedUp(Staff::Head) + GetNpcHerbSpeedUp(Staff::Elders);
  if (RunsOut(Herb::HerbLeftTime, speed)) HerbPlantFinish();
}

GameTip::Refusal WhyNotUpgrade(int level) {
  if (Herb::HeadId == None) return Msg::NoHeadToUpgrade;
  if (level > Herb::HerbLevel + 1) return Msg::UnlockPreviousLevel;
  if (level > Herb::HerbLevel && Player::Money < GameConfig::Herb[level].UpgradeCost)
    return Msg::NotEnoughMoney;
  return {};
}

GameTip::Refusal WhyNotBrew(const GameConfig::HerbRecipeRow& recipe) {
  if (Herb::HeadId == None) return Msg::NoHeadToBrew;
  if (Player::OurItemsCount[recipe.MaterialsId] < recipe.MaterialsCount) {
    return Text(Msg::NotEnoughHerbs, recipe.MaterialsCount);
  }
  return {};
}

}  // namespace

void CheckHerbField() {
  if (!Base::IsPolicyResearched(GameDefine::PolicyId_UnlockHerb)) return;
  // Growth goes before the upgrade, so a harvest due on the same tick still brings the old herb,
  // which the upgrade then trades in with the rest.
  Grow();
  if (Herb::HerbUpgradeState == 1 && RunsOut(Herb::HerbUpgradeLefeTime)) HerbUpgradeFinish();
}

bool HerbFieldWantsAttention() {
  const int nextLevel = Herb::HerbLevel + 1;
  // The bound on nextLevel must be tested before the cost is looked up, as the top level has no
  // next row.
  return Herb::HeadId != None && nextLevel < std::ssize(GameConfig::Herb) && Herb::HerbUpgradeState == 0 &&
         Player::Money > GameConfig::Herb[nextLevel].UpgradeCost;
}

bool UpgradeHerb(int level) {
  if (GameTip::Refused(WhyNotUpgrade(level))) return false;
  // Keeps the player from paying twice, for a level already reached or while an upgrade is
  // running.
  if (level <= Herb::HerbLevel || Herb::HerbUpgradeState == 1) return false;
  SetMoney(-GameConfig::Herb[level].UpgradeCost);
  Herb::HerbUpgradeState = 1;
  Herb::HerbUpgradeLefeTime = GameConfig::Herb[level].UpgradeNeedTime;
  GameTip::SystemMsg(Msg::UpgradeStarted);
  return true;
}

bool StartBrewing() {
  const auto& recipe = GameConfig::HerbRecipe[Herb::HerbLevel];
  if (GameTip::Refused(WhyNotBrew(recipe))) return false;
  const int stock = Player::OurItemsCount[recipe.MaterialsId];
  // Assigned, not added to, so the last brew must be finished before a new one starts. With 25
  // herbs and 10 to a batch, 20 go in and 5 stay in stock.
  Herb::MaterialCount = stock - stock % recipe.MaterialsCount;
  ItemManager::UseItem(recipe.MaterialsId, Herb::MaterialCount);
  return true;
}

void FinishBrewing(int level) {
  const auto& recipe = GameConfig::HerbRecipe[level];
  // One entry for each batch, filled in below by a draw of its own. Emptying the cauldron here
  // means that a second call pays out no pills.
  RewardList pills(std::exchange(Herb::MaterialCount, 0) / recipe.MaterialsCount);
  for (Reward& batch : pills) {
    const int pill = Base::GetRandIndexByWeight(recipe.Weight);
    batch = {recipe.ProductId[pill], recipe.ProduceCount[pill]};
  }
  ItemManager::GetReward(pills);
  GameTip::SystemMsg(Msg::BrewingFinished);
}

}  // namespace GameLogic
