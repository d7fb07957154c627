/*
 * Shows the player's protective array and starts its upgrade or repair. The level, state and life
 * are read from Schools at each refresh, so the card holds nothing but its node. Both actions
 * check the state, then the price, then take the money, change the state and refresh the card. The
 * state decides which button, countdown or notice is visible.
 */
#include "ui/halls/array_panel.h"

#include <algorithm>
#include <optional>

#include "design/game_config.h"
#include "sim/currency.h"
#include "sim/game_tip.h"
#include "sim/protective_array.h"
#include "sim/queries.h"
#include "state/player.h"
#include "state/schools.h"
#include "ui/halls/price.h"
#include "ui/halls/research_panel.h"

using namespace GameData;

namespace {

// A signed size keeps comparisons with a level below zero correct.
constexpr int TopLevel = std::ssize(GameConfig::Zhen) - 1;

// Levels index GameConfig::Zhen from 0. Below 0 there is no row to read: at -1 the next row is
// Zhen[0], so the first array is bought as an upgrade.
int Level() { return Schools::ZhenLevel[PlayerSchool]; }
ArrayState& State() { return Schools::ZhenState[PlayerSchool]; }

// An upgrade and a repair are priced by the next level; the top level, which has none, by its own.
const GameConfig::ZhenRow& NextRow() { return GameConfig::Zhen[std::min(Level() + 1, TopLevel)]; }

// The level is tested first because at the top NextRow gives the top row itself, whose price alone
// would not stop the upgrade.
std::optional<Msg> WhyNotUpgrade() {
  if (Level() >= TopLevel) return Msg::ArrayAtTopLevel;
  if (Player::Money < NextRow().Cost) return Msg::NotEnoughMoney;
  return std::nullopt;
}

}  // namespace

ArrayPanel::ArrayPanel(const Node& panel) : zhenInfo_(panel) {
  panel["btn_levelup"].OnClick([this] { UpgradeZhen(); });
  panel["btn_repair"].OnClick([this] { RepairZhen(); });
  BindSpeedUpAd(panel["btn_ad"], AdMark_ArrayUpgrade);
}

void ArrayPanel::RefreshZhenInfo() const {
  const bool upgrading = State() == ArrayState::Upgrading;
  const bool broken = State() == ArrayState::Broken;
  const bool repairing = State() == ArrayState::Repairing;
  const bool besieged = State() == ArrayState::UnderSiege;
  // Resting means none of the four other states, and only then may the upgrade button appear.
  const bool resting = !upgrading && !broken && !repairing && !besieged;

  zhenInfo_["btn_levelup"].Show(resting && Level() < TopLevel);
  zhenInfo_["btn_levelup/tip"].Show(GameLogic::ArrayWantsAttention());
  SetPrice(zhenInfo_["btn_levelup/cost"], NextRow().Cost);
  zhenInfo_["tip_max"].Show(Level() >= TopLevel);

  zhenInfo_["time"].Show(upgrading);
  zhenInfo_["time"].SetText(
      Text(Msg::ArrayUpgradeCountdown, Base::GetCountdown(Player::ZhenUpgrade_LeftTime)));
  zhenInfo_["btn_ad"].Show(upgrading && Player::AdViewMark[AdMark_ArrayUpgrade] == 0);

  zhenInfo_["btn_repair"].Show(broken);
  SetPrice(zhenInfo_["btn_repair/cost"], NextRow().RepairCost);
  zhenInfo_["state"].Show(repairing || besieged);
  zhenInfo_["state"].SetText(Text(repairing ? Msg::ArrayUnderRepair : Msg::ArrayUnderAttack));

  RefreshStrength();
}

void ArrayPanel::RefreshStrength() const {
  zhenInfo_["level/num"].SetNumber(Level() + 1);
  zhenInfo_["tip_cost"].Show(Level() >= 0);
  // Without a level there is no row, so the return must come before Zhen is indexed.
  if (Level() < 0) {
    zhenInfo_["att/effect/num"].SetNumber(0);
    zhenInfo_["att/attack/num"].SetNumber(0);
    zhenInfo_["Slider"].SetValue(0);
    return;
  }
  const auto& array = GameConfig::Zhen[Level()];
  const int life = Schools::ZhenLife[PlayerSchool];
  // A life of 750 out of 1000 gives a share of 0.75: the slider takes it as it is, the text as 75
  // percent.
  const float share = static_cast<float>(life) / static_cast<float>(array.Life);
  zhenInfo_["att/effect/num"].SetText(std::to_string(life) + "(" + FixedText(share * 100, 2) + "%)");
  zhenInfo_["att/attack/num"].SetNumber(array.Attack);
  zhenInfo_["Slider"].SetValue(share);
  zhenInfo_["tip_cost"].SetText(Text(Msg::ArrayUpkeep, array.MaintainCost));
}

// Does nothing outside the Normal state, so a second tap cannot pay twice. SetMoney takes a
// change, not a total, hence the minus. The level stays as it is here, so price and time come from
// the same row.
void ArrayPanel::UpgradeZhen() const {
  if (State() != ArrayState::Normal) return;
  if (const auto refusal = WhyNotUpgrade()) return GameTip::SystemMsg(*refusal);
  SetMoney(-NextRow().Cost);
  State() = ArrayState::Upgrading;
  Player::ZhenUpgrade_LeftTime = NextRow().NeedTime;
  GameTip::SystemMsg(Msg::BuildingStarted);
  RefreshZhenInfo();
}

// Only a broken array can be repaired, and the state leaves Broken with the payment, which bars a
// second charge.
void ArrayPanel::RepairZhen() const {
  if (State() != ArrayState::Broken) return;
  if (Player::Money < NextRow().RepairCost) return GameTip::SystemMsg(Msg::NotEnoughMoney);
  SetMoney(-NextRow().RepairCost);
  State() = ArrayState::Repairing;
  GameTip::SystemMsg(Msg::RepairStarted);
  RefreshZhenInfo();
}
