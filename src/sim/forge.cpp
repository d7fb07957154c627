/*
 * Turns materials, money and talismans into artefacts in two steps. StartForging takes the price
 * of the whole batch and notes recipe and time in WeaponMaker; FinishForging rolls the grades,
 * pays out and clears the furnace. The batch size is not stored here, so both calls must be given
 * the same count. Talismans, staff and site are read for their luck at the finish, not at the
 * start.
 */
#include "sim/forge.h"

#include <algorithm>

#include "core/random.h"
#include "design/game_config.h"
#include "design/game_define.h"
#include "sim/attributes.h"
#include "sim/currency.h"
#include "sim/game_tip.h"
#include "sim/items.h"
#include "sim/queries.h"
#include "sim/record.h"
#include "state/game_data.h"

namespace GameLogic {

using namespace GameData;

namespace {

constexpr int Talisman = GameDefine::WeaponMaker_LuckyItemId;

// The two cheapest recipes melt too little ore for gems to turn up in it.
constexpr int FirstRecipeWithGems = 2;

GameTip::Refusal WhyNotForge(int recipe, int count) {
  if (WeaponMaker::HeadId == None) return Msg::NoHeadToForge;
  for (const auto [item, need] : ForgeMaterials(recipe)) {
    if (Player::OurItemsCount[item] < need * count) return Msg::NotEnoughMaterials;
  }
  if (Player::Money < GameConfig::WeaponMaker[recipe].Cost * count) return Msg::NotEnoughMoney;
  // With no talismans chosen the need is 0, and an empty stock passes.
  if (Player::OurItemsCount[Talisman] < ChosenTalismans() * count) {
    return Text(Msg::NotEnoughOf, Text(GameConfig::Item[Talisman].NameId));
  }
  return {};
}

float SiteLuck() {
  const auto& site = GameConfig::Scene[Schools::SceneId[PlayerSchool]];
  return site.EffectType == SceneEffect::ForgeLuck ? site.Effect : 0;
}

int GetWeaponMakeProduce(int recipe) {
  std::array<int, 3> weights;
  // The roll takes whole weights, so fractions left by luck are cut: 49.5 counts as 49.
  std::ranges::transform(GetProduceProb(recipe, ChosenTalismans(), ForgeStaffLuck() + SiteLuck()),
                         weights.begin(), [](float weight) { return static_cast<int>(weight); });
  return GameConfig::WeaponMaker[recipe].ProductId[Base::GetRandIndexByWeight(weights)];
}

void LookForGems() {
  if (!Random::Happens(GameDefine::RandomEvent_WeaponMake_GetGemProb)) return;
  const int gems = Random::In(GameDefine::RandomEvent_WeaponMake_GetGemCountRange);
  SetGem(gems);
  GameTip::SystemTip(Text(Msg::GemsFoundForging, gems));
}

}  // namespace

RewardList ForgeMaterials(int recipe) {
  const auto& row = GameConfig::WeaponMaker[recipe];
  RewardList materials;
  for (int i = 0; i < std::ssize(row.MaterialsId); ++i) {
    // Unused places in the row hold None and are left out, so callers can index the stock with
    // every id they get.
    if (row.MaterialsId[i] != None) materials.push_back({row.MaterialsId[i], row.MaterialsCount[i]});
  }
  return materials;
}

// Luck eats the weights from the lowest grade up, and what it takes goes to no other grade.
// Weights {50, 30, 20} with luck 60 lose 50, then 10, and become {0, 20, 20}, so the best grade
// rises from 20 in 100 to 20 in 40. With luck 100 they become {0, 0, 20}.
std::array<float, 3> GetProduceProb(int recipe, int luckyItemCount, float othereffect) {
  std::array<float, 3> weights = GameConfig::WeaponMaker[recipe].Weight;
  float luck = GameDefine::WeaponMaker_LuckyItemEffect * static_cast<float>(luckyItemCount) + othereffect;
  for (float& weight : weights) {
    // With the middle grade gone the best is certain, and must keep its weight.
    if (luck <= 0 || weights[1] == 0) break;
    const float taken = std::min(luck, weight);
    weight -= taken;
    luck -= taken;
  }
  return weights;
}

float ForgeStaffLuck() { return GetNpcMakeFabaoLuckyUp(Staff::Head) + GetNpcMakeFabaoLuckyUp(Staff::Elders); }

// The stored count may be negative, which reads as none.
int ChosenTalismans() { return std::max(WeaponMaker::LuckyItemCount, 0); }

void ChangeLuckyItemCount(bool add) {
  constexpr int Limit = GameDefine::WeaponMaker_LuckyItemLimit;
  const int chosen = ChosenTalismans();
  if (!add) {
    WeaponMaker::LuckyItemCount = std::max(chosen - 1, 0);
  } else if (chosen >= Limit) {
    WeaponMaker::LuckyItemCount = Limit;
    // Only the limit is announced; a stock too small for one more leaves the choice unchanged
    // without a message.
    GameTip::SystemMsg(Text(Msg::LuckItemLimit, Limit));
  } else if (Player::OurItemsCount[Talisman] > chosen) {
    // The stock is measured for a single artefact here; WhyNotForge checks it again for the whole
    // batch.
    WeaponMaker::LuckyItemCount = chosen + 1;
  }
}

bool StartForging(int recipe, int count) {
  if (GameTip::Refused(WhyNotForge(recipe, count))) return false;
  // SetMoney takes a change, not a balance: a Cost of 200 for 3 artefacts passes -600.
  SetMoney(-GameConfig::WeaponMaker[recipe].Cost * count);
  for (const auto [item, need] : ForgeMaterials(recipe)) ItemManager::UseItem(item, need * count);
  ItemManager::UseItem(Talisman, ChosenTalismans() * count);
  WeaponMaker::MakeId = recipe;
  WeaponMaker::MakeLeftTime = GameDefine::WeaponMaker_MakeNeedTime;
  return true;
}

void FinishForging(int count) {
  RewardList artefacts;
  for (int i = 0; i < count; ++i) {
    const int artefact = GetWeaponMakeProduce(WeaponMaker::MakeId);
    artefacts.push_back({artefact, 1});
    Record(RecordType::Forge,
           Text(Msg::Forged, GradeName(artefact), Text(GameConfig::Item[artefact].NameId)));
  }
  ItemManager::GetReward(artefacts);
  // MakeId must still hold the recipe here and in the rolls above, so it is cleared only
  // afterwards. Gems get one roll a batch, whatever its count.
  if (WeaponMaker::MakeId >= FirstRecipeWithGems) LookForGems();

  WeaponMaker::MakeId = None;
  WeaponMaker::MakeLeftTime = -1;
  // A choice that the stock no longer covers drops to 0, not to what is left: 3 chosen with 2 in
  // stock gives 0.
  if (Player::OurItemsCount[Talisman] < WeaponMaker::LuckyItemCount) WeaponMaker::LuckyItemCount = 0;
}

std::string GradeName(int artefact) {
  return Text(GameConfig::ItemQualityFabaoNameId[GameConfig::Item[artefact].Quality]);
}

}  // namespace GameLogic
