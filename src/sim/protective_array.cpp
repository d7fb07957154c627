/*
 * Steps the shield of every sect's array once per tick. CheckZhen passes each school to
 * CheckArray, which charges the player or lets a rival begin repairs, then acts on the state the
 * array had when the tick began. Shield points rise through Regenerate and fall through WearDown,
 * which is also where an array becomes Broken. The level selects the GameConfig::Zhen row for
 * capacity, attack and upkeep, so a new level changes all three at once. ZhenIntoNormal picks the
 * state that follows a siege or a repair.
 */
#include "sim/protective_array.h"

#include <algorithm>
#include <vector>

#include "design/game_config.h"
#include "design/game_define.h"
#include "sim/attributes.h"
#include "sim/battle.h"
#include "sim/buffs.h"
#include "sim/countdown.h"
#include "sim/currency.h"
#include "sim/game_tip.h"
#include "sim/npc_queries.h"
#include "sim/sect_power.h"
#include "sim/sect_war.h"
#include "state/game_data.h"
#include "text/text.h"

using namespace GameData;

namespace {

const auto& ArrayOf(int school) { return GameConfig::Zhen[Schools::ZhenLevel[school]]; }

// The fraction is dropped, so a small share of a small shield can come to 0: 0.005 of 100 gives 0.
// Regenerate lifts that to 1; the decay for unpaid upkeep does not.
int ShareOfShield(int school, float share) {
  return static_cast<int>(share * static_cast<float>(ArrayOf(school).Life));
}

// True when the shield is full.
bool Regenerate(int school, float share) {
  int& life = Schools::ZhenLife[school];
  life = std::min(life + std::max(1, ShareOfShield(school, share)), ArrayOf(school).Life);
  return life == ArrayOf(school).Life;
}

// True when the shield breaks.
bool WearDown(int school, int damage) {
  Schools::ZhenLife[school] = std::max(Schools::ZhenLife[school] - damage, 0);
  if (Schools::ZhenLife[school] > 0) return false;
  Schools::ZhenState[school] = ArrayState::Broken;
  return true;
}

void FinishUpgrade() {
  Schools::ZhenState[PlayerSchool] = ArrayState::Normal;
  // The level must rise before the shield is filled, because ArrayOf reads the row of the current
  // level.
  ++Schools::ZhenLevel[PlayerSchool];
  Schools::ZhenLife[PlayerSchool] = ArrayOf(PlayerSchool).Life;
  Player::ZhenUpgrade_LeftTime = 0;
  Player::AdViewMark[AdMark_ArrayUpgrade] = 0;
  GameTip::SystemMsg(Msg::ArrayUpgraded);
}

// An array that is not paid for decays, and its upgrade waits.
void PayUpkeep(ArrayState state) {
  if (state == ArrayState::Broken || state == ArrayState::Repairing) return;
  const int cost = ArrayOf(PlayerSchool).MaintainCost;
  if (Player::Money < cost) {
    WearDown(PlayerSchool, ShareOfShield(PlayerSchool, GameDefine::SchoolZhenNoMaintain_Reduce));
    return;
  }
  SetMoney(-cost);
  // Reached only in a tick that was paid for, and the countdown is consulted only while Upgrading,
  // so a siege suspends the upgrade.
  if (state == ArrayState::Upgrading && RunsOut(Player::ZhenUpgrade_LeftTime)) FinishUpgrade();
}

void StrikeBack(int school, const std::vector<int>& attackers) {
  const int attack = ArrayOf(school).Attack;
  auto standing = std::ssize(attackers);
  for (int budget = attack; budget > 0 && standing > 0;) {
    for (const int PId : attackers) {
      budget -= GameLogic::TakeShareOfHurt(PId, attack);
      if (Npc::CurLife[PId] > 0) continue;
      BuffManager::AddBuff(PId, BuffType_Injury);
      --standing;
    }
  }
}

void CheckSiege(int school) {
  const int offense = Schools::EnemySchoolId[school];
  if (offense == None) return GameLogic::ZhenIntoNormal(school);
  const auto attackers = GetSchoolNpcsAt(Schools::SceneId[school], offense);

  // Only attackers who are studying add damage, yet a siege costs the shield at least 1 point a
  // tick even when their sum is 0.
  int damage = 0;
  for (const int PId : attackers) {
    if (IsStudying(PId)) damage += GetRealAttack(PId);
  }
  // An array that was repaired during the war may break again in the middle of a melee.
  if (WearDown(school, std::max(1, damage))) {
    Schools::State[school] = GameLogic::IsWarBattleRunning(school) ? WarState::Battle : WarState::Melee;
  }
  StrikeBack(school, attackers);

  const auto holdsOut = [](int PId) { return IsStudying(PId) || Npc::State[PId] == NpcState_Fight; };
  // none_of is true for an empty list, so an offense with nobody at the seat fails as well.
  if (std::ranges::none_of(attackers, holdsOut)) GameLogic::OffenseSchoolFaild(offense);
}

void CheckArray(int school) {
  // ArrayOf uses the level as an index, so a level below 0 has to be raised before the first
  // lookup.
  Schools::ZhenLevel[school] = std::max(Schools::ZhenLevel[school], 0);
  // A change of state takes effect in the next tick.
  const ArrayState state = Schools::ZhenState[school];
  if (school == PlayerSchool) {
    PayUpkeep(state);
  } else if (state == ArrayState::Broken && GameLogic::CanRepairZhen(school)) {
    // The shield regains its first points in the next tick, since `state` still says Broken in the
    // switch below.
    Schools::ZhenState[school] = ArrayState::Repairing;
  }

  Schools::ZhenLife[school] = std::min(Schools::ZhenLife[school], ArrayOf(school).Life);
  switch (state) {
    case ArrayState::Normal:
    case ArrayState::Upgrading: Regenerate(school, GameDefine::SchoolZhenRecoverPercent_Normal); break;
    case ArrayState::Broken: break;
    case ArrayState::Repairing:
      if (Regenerate(school, GameDefine::SchoolZhenRecoverPercent_Hurt)) GameLogic::ZhenIntoNormal(school);
      break;
    case ArrayState::UnderSiege: CheckSiege(school); break;
  }
}

}  // namespace

namespace GameLogic {

void CheckZhen() {
  for (int school = 0; school < Schools::Count(); ++school) CheckArray(school);
}

bool CanRepairZhen(int school) {
  const int seat = Schools::SceneId[school];
  return seat != None && std::ranges::any_of(Scene::NpcList[seat], [school](int PId) {
           return Npc::School[PId] == school && IsStudying(PId);
         });
}

void ZhenIntoNormal(int school) {
  // The order sets the priority: a sect that is still defending returns to UnderSiege even when
  // its upgrade has time left.
  if (Base::IsSchoolDefending(school)) {
    Schools::ZhenState[school] = ArrayState::UnderSiege;
  } else if (school == PlayerSchool && Player::ZhenUpgrade_LeftTime > 0) {
    Schools::ZhenState[school] = ArrayState::Upgrading;
  } else {
    Schools::ZhenState[school] = ArrayState::Normal;
  }
}

bool ArrayWantsAttention() {
  const int next = Schools::ZhenLevel[PlayerSchool] + 1;
  // The bound on `next` must come before the cost lookup, since at the top level `next` lies past
  // the last row.
  return Schools::ZhenState[PlayerSchool] == ArrayState::Normal && next < std::ssize(GameConfig::Zhen) &&
         GameConfig::Zhen[next].Cost < Player::Money;
}

}  // namespace GameLogic

std::string Base::GetZhenStateDesc(ArrayState state) {
  switch (state) {
    case ArrayState::Upgrading: return Text(Msg::ArrayStateUpgrading);
    case ArrayState::Broken: return Text(Msg::ArrayStateBroken);
    case ArrayState::Repairing: return Text(Msg::ArrayStateRepairing);
    case ArrayState::UnderSiege: return Text(Msg::ArrayStateDefending);
    default: return Text(Msg::ArrayStateNormal);
  }
}

std::string Base::GetZhenLifeDesc(int school) {
  const float share =
      static_cast<float>(Schools::ZhenLife[school]) / static_cast<float>(ArrayOf(school).Life);
  return FixedText(share * 100, 2) + '%';
}
