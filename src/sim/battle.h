#pragma once

#include <vector>

#include "core/signal.h"

// A battle is never played blow by blow: each side is summed into one fighter, the two trade blows every two
// seconds of real time, and at the end each side's loss is spread over its members.

struct BattleSide {
  std::vector<int> PIds;  // Never empty.
  int School = -1;        // Noted at the start, since the dead belong to no sect. -1 for beasts.
  int InitLife = 0;
  int CurLife = 0;

  int Leader() const { return PIds.front(); }
  int Hurt() const { return InitLife - CurLife; }
};

// What is fought over, and so who settles the outcome.
enum class BattleKind { Skirmish, WarMelee, WorldBoss, Monster, SeaMonster };

struct Battle {
  int Index = 0;  // Its slot in Player::BattleIndex, which names its entry in the battle list.
  BattleKind Kind = BattleKind::Skirmish;
  bool Show = false;  // Watched in the battle list.
  BattleSide Attackers;
  BattleSide Defenders;
  bool Won = false;  // By the attackers.

  // How full the two life bars are, from 0 to 1. A world boss shows the one life that all sects wear down.
  float AttackersLifeShare() const;
  float DefendersLifeShare() const;
};

// The sums with which a side enters an exchange.
struct BattleAttribute {
  int CurLife = 0;
  int MaxLife = 0;
  int Defence = 0;
  int Attack = 0;
};

struct HitDamage {
  int ToAttackers = 0;
  int ToDefenders = 0;
};

// These fire for watched battles only. The battle must not be kept beyond the call.
namespace Signals {
inline Signal<const Battle&> BattleStarted;    // Its members have entered.
inline Signal<const Battle&> BattleExchanged;  // Blows were traded.
inline Signal<const Battle&> BattleFinished;   // Its members are back; the outcome is about to be settled.
}  // namespace Signals

namespace GameData {

HitDamage GetHitDamage(const BattleAttribute& attackers, const BattleAttribute& defenders);

}  // namespace GameData

namespace GameLogic {

// Starts a battle between those of the two lists who can fight. When a side has nobody it says so, settles a
// monster hunt or a sea monster as lost, and returns false.
bool CreateBattle(const std::vector<int>& fPIds, const std::vector<int>& ePIds, bool show);

// The same for the melee of a sect war, whose end decides how the war goes on.
bool CreateWarBattle(const std::vector<int>& attackers, const std::vector<int>& defenders, bool show);

// The player gives up: one more exchange happens, then the attackers have lost. Other numbers are ignored.
void StopBattle(int battleIndex);

// For the game start, once the state is in place. Battles are not saved: this forgets the running ones and
// removes any sea monster that was left waiting for the end of one.
void ResetBattles();

// Whether a running battle, the running tournament or the world event names this row, living or dead.
// Such a row must not be given to a new NPC.
bool IsNpcRowInUse(int PId);

bool IsWarBattleRunning(int defenseSchoolId);

std::vector<int> GetCanIntoBattleNpcs(const std::vector<int>& PIds);
BattleAttribute GetBattleAttributeByPIds(const std::vector<int>& PIds);

// The face of a side in the battle list: its first sect master, or else the first of the highest realm.
int GetBestNpcInList(const std::vector<int>& list);

// Takes one member's random share of a blow off its life and returns the share.
int TakeShareOfHurt(int PId, int hurt);

// Spreads a side's loss over its members. Whoever falls is wounded.
void NpcHurtByBattle(std::vector<int> PIds, int hurt);

}  // namespace GameLogic
