/*
 * Decides when the two kinds of draw may be made and carries out their results. Each kind pairs a
 * free and an ad allowance, counted in the device store under dated keys, with an ad cooldown kept
 * in Player; draws for gems share Player::ChouLeftTime. CheckChou runs the timers and hands on to
 * CheckCanChou, which signals whether some draw is possible. Drawing and counting are separate
 * calls: DrawItem and DrawDisciple touch no allowance, and CountFreeDraw and CountAdDraw give
 * nothing.
 */
#include "sim/draws.h"

#include <array>
#include <string>

#include "core/clock.h"
#include "core/store.h"
#include "design/game_define.h"
#include "design/shop.h"
#include "sim/countdown.h"
#include "sim/items.h"
#include "sim/npc_factory.h"
#include "sim/purchases.h"
#include "sim/queries.h"
#include "state/device_keys.h"
#include "state/player.h"
#include "state/world.h"

namespace GameLogic {

using namespace GameData;

namespace {

// So many draws a day, counted under a key that ends in the date.
struct Allowance {
  std::string_view keyPrefix;
  int perDay;

  // A new date makes a new key, so the count starts over without any reset.
  std::string TodaysKey() const { return std::string(keyPrefix).append(Clock::LocalDate()); }
  int UsedToday() const { return Store::GetInt(TodaysKey()); }
  bool HasAnyLeft() const { return perDay > 0 && UsedToday() < perDay; }
  void UseOne() const { Store::SetInt(TodaysKey(), UsedToday() + 1); }
};

struct Draw {
  Allowance free;
  Allowance ads;
  int adCooldown;
  // Refers to the field in Player, so the running cooldown can be written even through a const
  // Draw.
  int& adCooldownLeft;
};

// In the order of DrawKind.
constexpr std::array<Draw, 2> Draws{{
    {{DeviceKeys::FreeItemDraws, GameDefine::Chou_Free_MaxCount},
     {DeviceKeys::AdItemDraws, GameDefine::Chou_Ad_MaxCount},
     GameDefine::Chou_Ad_Cooldown,
     Player::Chou_Ad_Cooldown},
    {{DeviceKeys::FreeDiscipleDraws, GameDefine::Chou2_Free_MaxCount},
     {DeviceKeys::AdDiscipleDraws, GameDefine::Chou2_Ad_MaxCount},
     GameDefine::Chou2_Ad_Cooldown,
     Player::Chou2_Ad_Cooldown},
}};

const Draw& DrawOf(DrawKind type) { return Draws[static_cast<int>(type)]; }

}  // namespace

bool AreDrawsOpen() { return World::Year() >= GameDefine::ShowChouYear; }

bool OffersRechargeReward() {
  return AreDrawsOpen() && !(Purchases::HasStudent(0) && Purchases::HasStudent(1));
}

void CheckChou() {
  if (!AreDrawsOpen()) return;
  CoolDown(Player::ChouLeftTime);
  bool anyOver = Player::ChouLeftTime <= 0;
  for (const Draw& draw : Draws) {
    // The && skips RunsOut for a kind whose ads are used up today. Its cooldown is left as it is,
    // and CheckCanChou_Ad clears it once a new day's count reads 0.
    if (draw.ads.HasAnyLeft() && RunsOut(draw.adCooldownLeft)) anyOver = true;
  }
  // While ChouLeftTime stays at 0 or less this holds on every tick, so the badge also follows
  // changes in the player's gems.
  if (anyOver) CheckCanChou();
}

bool CheckCanChou() {
  const bool canDraw = (Player::ChouLeftTime <= 0 && Player::Gem >= GameDefine::ChouCostGem) ||
                       CheckCanChou_Ad(DrawKind::Item) || CheckCanChou_Ad(DrawKind::Disciple);
  Signals::DrawsChecked(canDraw);
  return canDraw;
}

// A free draw answers yes before ads or cooldown are looked at. After that, with perDay at 3 and 1
// ad watched, the answer depends on the cooldown; with 3 watched it is no even at cooldown 0.
bool CheckCanChou_Ad(DrawKind type) {
  const Draw& draw = DrawOf(type);
  if (draw.free.HasAnyLeft()) return true;
  const int watched = draw.ads.UsedToday();
  if (watched >= draw.ads.perDay) return false;
  // A new day owes nothing to yesterday's last draw.
  if (watched == 0) draw.adCooldownLeft = 0;
  return draw.adCooldownLeft <= 0;
}

bool HasFreeDrawLeft(DrawKind type) { return DrawOf(type).free.HasAnyLeft(); }

bool HasAdDrawLeft(DrawKind type) { return DrawOf(type).ads.HasAnyLeft(); }

int AdDrawCooldown(DrawKind type) { return DrawOf(type).adCooldownLeft; }

void CountFreeDraw(DrawKind type) { DrawOf(type).free.UseOne(); }

void CountAdDraw(DrawKind type) {
  const Draw& draw = DrawOf(type);
  draw.ads.UseOne();
  draw.adCooldownLeft = draw.adCooldown;
}

void DrawItem() {
  constexpr auto Weights = Column(GameConfig::Mystery, &GameConfig::MysteryRow::Weight);
  Player::ChouLeftTime = GameDefine::ChouTime;
  const GameConfig::MysteryRow& prize = GameConfig::Mystery[Base::GetRandIndexByWeight(Weights)];
  // In a money row Param01 is the amount; in other rows it is the reward's id and Param02 the
  // count.
  ItemManager::GetReward({prize.Type == MysteryType::Money ? Reward{RewardId::Money, prize.Param01}
                                                           : Reward{prize.Param01, prize.Param02}});
}

int DrawDisciple() {
  Player::ChouLeftTime = GameDefine::ChouTime;
  return NpcManager::CreateNpc(NpcPrefabType_ChouStudent, 0, PlayerSchool);
}

}  // namespace GameLogic
