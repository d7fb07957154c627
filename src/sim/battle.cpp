#include "sim/battle.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/random.h"
#include "core/scheduler.h"
#include "design/game_define.h"
#include "sim/attributes.h"
#include "sim/buffs.h"
#include "sim/game_tip.h"
#include "sim/npc_progress.h"
#include "sim/npc_queries.h"
#include "sim/outside_affairs.h"
#include "sim/queries.h"
#include "sim/relations.h"
#include "sim/sea_ladder.h"
#include "sim/sect_war.h"
#include "sim/tournament.h"
#include "sim/world_events.h"
#include "state/game_data.h"
#include "text/text.h"

using namespace GameData;

namespace {

constexpr float ExchangeSeconds = 2;
constexpr std::array<float, 2> HurtShareRange{0.05f, 0.2f};

// The values of Player::BattleIndex.
constexpr int SlotRunning = 0;
constexpr int SlotStopped = 1;

// A battle's sequence only watches it, so that one taken off this list is over at once.
std::vector<std::shared_ptr<Battle>> running;

bool IsInBattle(int PId) {
  return std::ranges::any_of(running, [PId](const auto& battle) {
    return Contains(battle->Attackers.PIds, PId) || Contains(battle->Defenders.PIds, PId);
  });
}

bool IsStopped(const Battle& battle) { return Player::BattleIndex[battle.Index] == SlotStopped; }

float LifeShare(int life, int fullLife) {
  return fullLife > 0 ? std::clamp(static_cast<float>(life) / static_cast<float>(fullLife), 0.0f, 1.0f) : 0;
}

BattleKind KindOfFightAgainst(int PId) {
  if (GameLogic::IsWorldBoss(PId)) return BattleKind::WorldBoss;
  switch (GetNpcPrefabType(PId)) {
    case NpcPrefabType_Monster: return BattleKind::Monster;
    case NpcPrefabType_KunBoss: return BattleKind::SeaMonster;
    default: return BattleKind::Skirmish;
  }
}

BattleSide NpcIntoBattle(std::vector<int> PIds) {
  for (const int PId : PIds) Npc::State[PId] = NpcState_Fight;
  const int school = Npc::School[PIds.front()];
  const int life = GameLogic::GetBattleAttributeByPIds(PIds).CurLife;
  return {std::move(PIds), school, life, life};
}

// Whoever was injured, sent home or killed meanwhile stays so, and a boss fights on against the other sects.
void NpcLeaveBattle(const BattleSide& side) {
  for (const int PId : side.PIds) {
    if (Npc::State[PId] != NpcState_Fight || IsInBattle(PId)) continue;
    Npc::State[PId] = BuffManager::GetRestingState(PId);
  }
}

// Every sect wears down the boss's one life and is credited with its part. True once the boss is dead.
bool CheckDoHurtToBoss(const Battle& battle, int hurt) {
  const int boss = battle.Defenders.Leader();
  if (battle.Kind != BattleKind::WorldBoss || battle.Attackers.School == None) return false;
  if (Npc::Death[boss] == 1) return true;

  hurt = std::min(hurt, Npc::CurLife[boss]);
  Schools::WorldEvent_Gain[battle.Attackers.School] += hurt;
  Npc::CurLife[boss] -= hurt;
  GameLogic::UpdateWorldBossLife();
  return Npc::Death[boss] == 1;
}

// True when it was the last one.
bool Exchange(Battle& battle) {
  BattleSide& attackers = battle.Attackers;
  BattleSide& defenders = battle.Defenders;
  const BattleAttribute attacking = GameLogic::GetBattleAttributeByPIds(attackers.PIds);
  const BattleAttribute defending = GameLogic::GetBattleAttributeByPIds(defenders.PIds);
  const HitDamage damage = GetHitDamage(attacking, defending);
  attackers.CurLife = std::max(attackers.CurLife - damage.ToAttackers, 0);
  defenders.CurLife = std::max(defenders.CurLife - damage.ToDefenders, 0);
  battle.Won = defenders.CurLife == 0 && !IsStopped(battle);

  // The boss's life is shared, so the battle's own count of it may stand far from 0 when the boss falls.
  const bool bossWasStanding = battle.Kind == BattleKind::WorldBoss && Npc::Death[defenders.Leader()] == 0;
  const bool bossFell = CheckDoHurtToBoss(battle, damage.ToDefenders);
  if (bossFell && bossWasStanding && !IsStopped(battle)) battle.Won = true;
  if (battle.Show) Signals::BattleExchanged(battle);
  return attackers.CurLife == 0 || defenders.CurLife == 0 || bossFell || IsStopped(battle);
}

// A beast that was hunted for an affair or challenged on the ladder.
void SettleHunt(BattleKind kind, int beast, bool won) {
  if (kind == BattleKind::SeaMonster) GameLogic::KunBattleFinish(beast, won);
  if (kind != BattleKind::Monster) return;

  GameLogic::MonsterBattleFinish(beast, won);
  if (Npc::Death[beast] == 1) return;
  if (won) {
    NpcManager::NpcDie(beast);
  } else {
    // Healed for the next disciple, unless its affair ended while it fought.
    Npc::CurLife[beast] = Npc::MaxLife[beast];
    GameLogic::RemoveStrayMonster(beast);
  }
}

void BattleFinish(Battle& battle) {
  const BattleSide& attackers = battle.Attackers;
  const BattleSide& defenders = battle.Defenders;
  const int boss = GameLogic::IsWorldBoss(defenders.Leader()) ? defenders.Leader() : None;
  const bool bossWasStanding = boss != None && Npc::Death[boss] == 0;
  NpcLeaveBattle(attackers);
  NpcLeaveBattle(defenders);
  GameLogic::NpcHurtByBattle(attackers.PIds, attackers.Hurt());
  GameLogic::NpcHurtByBattle(defenders.PIds, defenders.Hurt());
  if (boss != None) GameLogic::UpdateWorldBossLife();
  // The boss can also die of the loss spread over it as the battle ends, after the attackers fell: unless
  // they gave up, they killed it.
  if (bossWasStanding && Npc::Death[boss] == 1 && !IsStopped(battle)) battle.Won = true;

  if (attackers.School != None && defenders.School != None) {
    Camp::RelationChange(attackers.School, defenders.School, GameDefine::ReduceRelation_Battle);
  }
  if (battle.Show) {
    const bool playerWon = (battle.Won ? attackers : defenders).School == PlayerSchool;
    Signals::BattleFinished(battle);
    GameTip::SystemMsg_Battle(playerWon ? Msg::BattleWon : Msg::BattleLost);
  }

  // The war may have been given up while its last melee was still being fought.
  if (battle.Kind == BattleKind::WarMelee && Schools::EnemySchoolId[attackers.School] == defenders.School) {
    GameLogic::SchoolBattleFinish(attackers.School);
  }
  SettleHunt(battle.Kind, defenders.Leader(), battle.Won);
}

Sequence BattleStart(std::weak_ptr<Battle> watched) {
  for (bool over = false; !over;) {
    co_await Wait(ExchangeSeconds);
    const auto battle = watched.lock();
    if (!battle) co_return;
    over = Exchange(*battle);
  }
  co_await Wait(ExchangeSeconds);
  if (const auto battle = watched.lock()) {
    std::erase(running, battle);
    BattleFinish(*battle);
  }
}

bool StartBattle(BattleKind kind, const std::vector<int>& fPIds, const std::vector<int>& ePIds, bool show) {
  auto attackers = GameLogic::GetCanIntoBattleNpcs(fPIds);
  auto defenders = GameLogic::GetCanIntoBattleNpcs(ePIds);
  if (attackers.empty() || defenders.empty()) {
    // The lines speak for our side, so a rival's battle is called off in silence.
    if (show) GameTip::SystemMsg(attackers.empty() ? Notice::NobodyFitToFight : Notice::EnemyGone);
    if (!ePIds.empty()) SettleHunt(kind, ePIds.front(), false);
    return false;
  }

  const auto battle = std::make_shared<Battle>();
  battle->Index = static_cast<int>(Player::BattleIndex.size());
  battle->Kind = kind;
  battle->Show = show;
  battle->Attackers = NpcIntoBattle(std::move(attackers));
  battle->Defenders = NpcIntoBattle(std::move(defenders));
  Player::BattleIndex.push_back(SlotRunning);
  running.push_back(battle);
  if (show) {
    GameTip::SystemMsg_Battle(Msg::BattleStarted);
    Signals::BattleStarted(*battle);
  }
  BattleStart(battle);
  return true;
}

}  // namespace

float Battle::AttackersLifeShare() const { return LifeShare(Attackers.CurLife, Attackers.InitLife); }

float Battle::DefendersLifeShare() const {
  const int life = Kind == BattleKind::WorldBoss ? Npc::CurLife[Defenders.Leader()] : Defenders.CurLife;
  return LifeShare(life, Defenders.InitLife);
}

HitDamage GameData::GetHitDamage(const BattleAttribute& attackers, const BattleAttribute& defenders) {
  // Both sides suffer a quarter of the defenders' attack: it is what keeps a battle from dragging on.
  const int base = static_cast<int>(static_cast<float>(defenders.Attack) * 0.25f);
  const auto blow = [base](const BattleAttribute& from, const BattleAttribute& to) {
    const float guard = GameDefine::CalculateDamageParam_Defence * static_cast<float>(to.Defence);
    return std::max(1, static_cast<int>((static_cast<float>(from.Attack) - guard) * 0.5f)) + base;
  };
  return {.ToAttackers = blow(defenders, attackers), .ToDefenders = blow(attackers, defenders)};
}

namespace GameLogic {

bool CreateBattle(const std::vector<int>& fPIds, const std::vector<int>& ePIds, bool show) {
  const BattleKind kind = ePIds.empty() ? BattleKind::Skirmish : KindOfFightAgainst(ePIds.front());
  return StartBattle(kind, fPIds, ePIds, show);
}

bool CreateWarBattle(const std::vector<int>& attackers, const std::vector<int>& defenders, bool show) {
  return StartBattle(BattleKind::WarMelee, attackers, defenders, show);
}

void StopBattle(int battleIndex) {
  if (battleIndex < 0 || battleIndex >= std::ssize(Player::BattleIndex)) return;
  Player::BattleIndex[battleIndex] = SlotStopped;
}

void ResetBattles() {
  running.clear();
  Player::BattleIndex.clear();
  RemoveStrayKun();
}

bool IsNpcRowInUse(int PId) {
  return IsInBattle(PId) || IsWorldBoss(PId) ||
         (IsKnockoutRunning() && Contains(Event::KnockoutNpcList_Round1, PId));
}

bool IsWarBattleRunning(int defenseSchoolId) {
  return std::ranges::any_of(running, [defenseSchoolId](const auto& battle) {
    return battle->Kind == BattleKind::WarMelee && battle->Defenders.School == defenseSchoolId &&
           battle->Attackers.School == Schools::EnemySchoolId[defenseSchoolId];
  });
}

std::vector<int> GetCanIntoBattleNpcs(const std::vector<int>& PIds) {
  std::vector<int> able;
  for (const int PId : PIds) {
    const bool free = Npc::State[PId] == NpcState_Study || Npc::State[PId] == NpcState_Belief;
    if ((free && Npc::CurLife[PId] > 0) || (IsWorldBoss(PId) && Npc::Death[PId] == 0)) able.push_back(PId);
  }
  return able;
}

BattleAttribute GetBattleAttributeByPIds(const std::vector<int>& PIds) {
  BattleAttribute sum;
  for (const int PId : PIds) {
    const auto attribute = GetNpcAttribute(PId);
    sum.CurLife += Npc::CurLife[PId];
    sum.MaxLife += attribute[AttributeIndex::Life];
    // Somebody at their last breath neither strikes nor guards.
    if (Npc::CurLife[PId] <= 1) continue;
    sum.Defence += attribute[AttributeIndex::Defence];
    sum.Attack += GetRealAttack(PId);
  }
  return sum;
}

int GetBestNpcInList(const std::vector<int>& list) {
  if (list.empty()) return None;
  const auto master = std::ranges::find(list, Position::Master, [](int PId) { return Npc::Position[PId]; });
  if (master != list.end()) return *master;
  return *std::ranges::max_element(list, {}, [](int PId) { return Npc::Level[PId]; });
}

int TakeShareOfHurt(int PId, int hurt) {
  const int drawn = static_cast<int>(Random::In(HurtShareRange) * static_cast<float>(hurt));
  const int share = std::min(std::max(drawn, 1), Npc::CurLife[PId]);
  Npc::CurLife[PId] -= share;
  return share;
}

void NpcHurtByBattle(std::vector<int> PIds, int hurt) {
  std::erase_if(PIds, [](int PId) { return Npc::Death[PId] == 1; });
  for (int left = hurt; left >= 1 && !PIds.empty();) {
    // Whoever stands behind one who falls is spared for this pass.
    for (int place = 0; place < std::ssize(PIds); ++place) {
      const int PId = PIds[place];
      left -= TakeShareOfHurt(PId, hurt);
      if (Npc::CurLife[PId] > 0) continue;
      if (!BuffManager::IsNpcHaveBuff(PId, BuffType_Injury)) BuffManager::AddBuff(PId, BuffType_Hurt);
      PIds.erase(PIds.begin() + place);
    }
  }
}

}  // namespace GameLogic
