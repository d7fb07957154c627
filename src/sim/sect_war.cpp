/*
 * Runs wars between sects from the declaration to the peace. SchoolBattle_Start links the two
 * sides through EnemySchoolId and marks the defender as besieged or in melee; CheckSchools then
 * opens battles, and SchoolBattleFinish judges who can still fight. Either side's defeat ends in
 * SchoolBattle_Over, which clears the links and marks together. Only the defender carries the
 * war's State, and the other functions tell the two sides apart by it, so these fields must change
 * in step.
 */
#include "sim/sect_war.h"

#include <algorithm>
#include <vector>

#include "core/random.h"
#include "design/game_config.h"
#include "design/game_define.h"
#include "sim/battle.h"
#include "sim/buffs.h"
#include "sim/game_tip.h"
#include "sim/npc_progress.h"
#include "sim/npc_queries.h"
#include "sim/posts.h"
#include "sim/protective_array.h"
#include "sim/record.h"
#include "sim/relations.h"
#include "sim/sect_power.h"
#include "sim/travel.h"
#include "sim/walking.h"
#include "sim/world_events.h"
#include "state/game_data.h"
#include "text/text.h"

using namespace GameData;

namespace {

// Both cooldowns fall on the attacker, the first when it wins and the second when it fails. The
// defender gets none.
constexpr int VictorsCoolDown = GameDefine::SchoolBattle_CoolDown[0];
constexpr int LosersCoolDown = GameDefine::SchoolBattle_CoolDown[1];

// How much stronger than its target a rival wants to be. One that is behind in pages takes more risk.
constexpr float OddsWhenBehind = 1.25f;
constexpr float OddsWhenAhead = 1.75f;

// The people of one sect who stand at the seat of another, or at their own.
std::vector<int> PeopleAtSeat(int school, int hostSchool) {
  return GetSchoolNpcsAt(Schools::SceneId[hostSchool], school);
}

std::vector<int> LivingMembers(int school) {
  std::vector<int> members;
  for (int PId = 0; PId < Npc::Count(); ++PId) {
    if (Npc::School[PId] == school && Npc::Death[PId] == 0) members.push_back(PId);
  }
  return members;
}

// Somebody with no life to restore could never enter a melee, and must not keep a war open.
bool IsAllInjury(const std::vector<int>& PIds) {
  // True of an empty list as well, so a side with nobody left at the seat counts as beaten.
  return std::ranges::none_of(PIds, [](int PId) { return IsStudying(PId) && Npc::MaxLife[PId] > 0; });
}

bool CheckOtherSchoolThink_Battle(int school) {
  // The rank runs from weakest to strongest, so the first match is the weakest sect worth
  // attacking. The order is that of the last ranking, while Power is read as it stands now.
  const auto found = std::ranges::find_if(GameLogic::SchoolPowerRank, [school](int other) {
    return other != school && Schools::Power[other] > GameDefine::SchoolBattle_PowerCondition &&
           GameLogic::CanAttackTargetSchool(school, other);
  });
  if (found == GameLogic::SchoolPowerRank.end()) return false;
  const int target = *found;
  const auto army = LivingMembers(school);
  // The whole sect marches or nobody does: one member who is not studying puts the war off, and no
  // other target is tried in this call.
  if (!std::ranges::all_of(army, IsStudying)) return false;

  for (const int PId : army) GameLogic::TransferNpc(PId, Schools::SceneId[target]);
  GameLogic::SchoolBattle_Start(school, target);
  Schools::Power[school] -= Base::GetSchoolsAttackCost(school, target);
  return true;
}

void LetTheDisloyalDesert() {
  int deserters = 0;
  for (const int PId : PeopleAtSeat(PlayerSchool, PlayerSchool)) {
    const bool wavers = IsStudying(PId) && PId != Schools::HeadId[PlayerSchool] &&
                        Npc::Allegiance[PId] < GameDefine::SchoolBattleStudentEscapeAllegiance;
    if (!wavers || !Random::Happens(GameDefine::SchoolBattleStudentEscapeProb)) continue;
    // Counts only deaths that NpcDie confirms, so a refused one does not use up the limit.
    if (NpcManager::NpcDie(PId) && ++deserters == GameDefine::MaxSchoolBattleStudentEscapeCount) return;
  }
}

void RecallEverybody() {
  bool recalled = false;
  for (const int PId : LivingMembers(PlayerSchool)) {
    // People in a battle are left in it; pulling them out would break up a fight that still has to
    // finish.
    if (Npc::State[PId] == NpcState_Fight) continue;
    NpcManager::EndDuty(PId);
    GameLogic::EndTravel(PId);
    GameLogic::TransferNpc(PId, Schools::SceneId[PlayerSchool]);
    recalled = true;
  }
  if (recalled) GameTip::SystemMsg_Special2(Msg::AllAwayRecalled);
}

// The survivors walk home, and the two sects part as foes.
void SchoolBattle_Over(int offense, int coolDown) {
  // Read first, because the link that names the defender is cleared below.
  const int defense = Schools::EnemySchoolId[offense];
  for (const int PId : PeopleAtSeat(offense, defense)) GameLogic::MakeNpcMove(PId, Schools::SceneId[offense]);
  Schools::BattleCoolDown[offense] = coolDown;

  Schools::EnemySchoolId[offense] = None;
  Schools::EnemySchoolId[defense] = None;
  // Only a besieged array goes back to normal. One that is broken or under repair stays so after
  // the war.
  if (Schools::ZhenState[defense] == ArrayState::UnderSiege) GameLogic::ZhenIntoNormal(defense);
  Schools::State[defense] = WarState::None;
  // Help is limited to once per war, so every helper's mark for this defender is wiped for the
  // next one.
  for (auto& helped : Schools::Help) helped[defense] = 0;
  Camp::RelationChange(offense, defense, GameDefine::ReduceRelation_SchoolBattle);
}

// The friends of a robbed sect turn against the robber, unless they are its allies.
void SchoolBattle_RelationChange(int offense, int defense) {
  for (const int rival : Rivals) {
    // To take sides, a rival must be at least a friend of the robbed sect and no closer than a
    // friend to the robber. The player is not among the Rivals, so this loop never changes the
    // player's own relations on its account.
    if (Base::GetSchoolsRelaitionType(rival, defense) < Relation_Friend ||
        Base::GetSchoolsRelaitionType(rival, offense) > Relation_Friend) {
      continue;
    }
    Camp::RelationChange(rival, offense, GameDefine::ReduceRelation_SchoolBattle);
    Camp::RelationChange(rival, defense, 2 * GameDefine::AddRelation_SchoolBattleHelp);
  }
}

void DeffenseSchoolFaild(int defense) {
  const int offense = Schools::EnemySchoolId[defense];
  // The victor takes every page that the loser owned. Owners change before InitSchoolGodBook runs,
  // so that it finds the new ones.
  std::ranges::replace(World::GodBook_School, defense, offense);
  Camp::InitSchoolGodBook();
  SchoolBattle_Over(offense, VictorsCoolDown);
  GameTip::SystemTip(Text(Msg::PagesSeized, GetSchoolName(defense), GetSchoolName(offense)));
  SchoolBattle_RelationChange(offense, defense);
}

// A few of a beaten army's injured do not live to see home. Returns how many.
int LoseTheInjured(int offense, int defense) {
  int dead = 0;
  for (const int PId : PeopleAtSeat(offense, defense)) {
    // The master is never among the dead, however the rolls fall.
    if (PId == Schools::HeadId[offense] || Npc::State[PId] != NpcState_Injury) continue;
    if (!Random::Happens(GameDefine::SchoolBattleNpcDieProb) || !NpcManager::NpcDie(PId)) continue;
    // A rival's power is a stored number that does not follow its members, so the share of the
    // dead is taken off by hand.
    if (offense != PlayerSchool) Schools::Power[offense] -= GetNpcRealmPower(PId);
    if (++dead == GameDefine::MaxSchoolBattleNpcDieCount) break;
  }
  return dead;
}

bool IsFreeToHelp(int school) {
  return Schools::Death[school] == 0 && Base::GetSchoolBattleState(school) == SchoolBattleState::None &&
         Schools::ZhenState[school] == ArrayState::Normal;
}

// Goes through all sects, not only the one whose fight led here. Each sect under attack gets at
// most one helper per call; a rival whose help comes to nothing is passed over for the next.
void CheckSchoolBattleHelpEvent() {
  for (int school = 0; school < Schools::Count(); ++school) {
    if (Base::GetSchoolBattleState(school) == SchoolBattleState::None) continue;
    for (const int rival : Rivals) {
      if (!IsFreeToHelp(rival) || !Base::WouldSideWith(rival, school, Schools::EnemySchoolId[school]))
        continue;
      const std::string report = GameLogic::HelpFriendSchool(rival, school);
      if (report.empty()) continue;
      GameTip::SystemMsg_Special(report);
      GameLogic::Record(RecordType::SectAffairs, report);
      break;
    }
  }
}

// Those who can still stand, patched up to half their life at least.
std::vector<int> Rally(std::vector<int> PIds) {
  std::erase_if(PIds, [](int PId) { return !IsStudying(PId); });
  // With a maximum of 100, a life of 30 is raised to 50, while one of 80 stays at 80.
  for (const int PId : PIds) Npc::CurLife[PId] = std::max(Npc::CurLife[PId], Npc::MaxLife[PId] / 2);
  return PIds;
}

void StartMelee(int defense) {
  const int offense = Schools::EnemySchoolId[defense];
  const auto attackers = Rally(PeopleAtSeat(offense, defense));
  const auto defenders = Rally(PeopleAtSeat(defense, defense));
  // With nobody fit on one side no battle is made and the state stays as it is, so a later pass
  // tries again.
  if (attackers.empty() || defenders.empty()) return;

  // Rally has already removed those who cannot stand, so this is true only when a side consists of
  // people without any life to restore. No battle could settle that, so the war is judged at once.
  if (IsAllInjury(attackers) || IsAllInjury(defenders)) {
    GameLogic::SchoolBattleFinish(offense);
  } else if (GameLogic::CreateWarBattle(attackers, defenders,
                                        offense == PlayerSchool || defense == PlayerSchool)) {
    // From here the sect reads as Fighting and not as Melee, which keeps the next pass from
    // opening a second battle. If no battle was created, the state stays and the next pass
    // retries.
    Schools::State[defense] = WarState::Battle;
  }
}

void CheckSchoolBattle(int school) {
  const SchoolBattleState state = Base::GetSchoolBattleState(school);
  if (state == SchoolBattleState::Fighting) CheckSchoolBattleHelpEvent();
  if (state == SchoolBattleState::Melee) StartMelee(school);
}

// What a sect can spare of those who are at home and on their feet.
int HelpStrength(int school) {
  int force = 0;
  for (const int PId : PeopleAtSeat(school, school)) {
    if (Npc::State[PId] != NpcState_Injury) force += GetNpcRealmPower(PId);
  }
  // Bounded both by who is really at home and by the share a sect may lend: 300 at home with a
  // share of 200 gives 200.
  return std::min(force, Base::GetSchoolHelpPower(school));
}

}  // namespace

namespace GameLogic {

void CheckSchoolsThink() {
  if (IsWorldEventRunning() || Event::KnockoutState != TournamentState::Over) return;
  for (const int rival : Base::GetLivingRivals()) {
    const bool rested = Schools::State[rival] == WarState::None && !Base::IsSchoolAtWar(rival) &&
                        Schools::BattleCoolDown[rival] <= 0;
    // At most one rival goes to war per call. Rivals are asked in index order, so a lower index
    // gets the first chance.
    if (rested && CheckOtherSchoolThink_Battle(rival)) return;
  }
}

bool CanAttackTargetSchool(int school, int targetSchoolId) {
  // A peaceable sect spares its friends; any other spares only its best friends.
  const Relation spared =
      Schools::PolicyType[school] == Temperament::Peaceable ? Relation_Friend : Relation_BestFriend;
  if (Base::GetSchoolsRelaitionType(school, targetSchoolId) >= spared) return false;
  if (Base::IsSchoolAtWar(targetSchoolId)) return false;
  // Wars are fought for pages, so a target that owns none unknown to this sect is left alone.
  if (Base::GetNotHaveGodBookCountBySchool(school, targetSchoolId) == 0) return false;

  const bool behind = Base::GetGodBookCount(school) < Base::GetGodBookCount(targetSchoolId);
  // The cost of the war is taken off first. With a power of 2000, a cost of 200 and a target worth
  // 1200 the odds are 1.5, enough for a sect that is behind in pages but not for one that is
  // ahead.
  const float odds = static_cast<float>(Schools::Power[school] - GameDefine::SchoolBattle_PowerCost) /
                     static_cast<float>(Base::GetSchoolBattlePower(targetSchoolId, school));
  return odds > (behind ? OddsWhenBehind : OddsWhenAhead);
}

bool CanStartSchoolBattle(int offenseSchoolId, int targetSchoolId) {
  if (!Base::IsSchoolAtWar(offenseSchoolId) && !Base::IsSchoolAtWar(targetSchoolId)) return true;
  GameTip::SystemMsg(Msg::BadTimeForWar);
  return false;
}

// Checks nothing and charges nothing: callers must have made sure that both sides are at peace,
// and they handle the price themselves.
void SchoolBattle_Start(int offenseSchoolId, int targetSchoolId) {
  Schools::EnemySchoolId[offenseSchoolId] = targetSchoolId;
  Schools::EnemySchoolId[targetSchoolId] = offenseSchoolId;

  ArrayState& array = Schools::ZhenState[targetSchoolId];
  // Only an array in working order can hold off the attacker. Without one, or with one broken or
  // under repair, the war opens with the melee.
  if (Schools::ZhenLevel[targetSchoolId] >= 0 && array != ArrayState::Broken &&
      array != ArrayState::Repairing) {
    array = ArrayState::UnderSiege;
  } else {
    Schools::State[targetSchoolId] = WarState::Melee;
  }

  if (targetSchoolId == PlayerSchool) {
    // Desertion comes before the recall, so only those who are at home when war is declared can
    // desert, not those fetched back for it.
    LetTheDisloyalDesert();
    RecallEverybody();
  }
  GameTip::SystemTip(Text(Msg::WarDeclared, GetSchoolName(offenseSchoolId), GetSchoolName(targetSchoolId)));
}

void CheckSchools() {
  for (int school = 0; school < Schools::Count(); ++school) {
    if (Schools::Death[school] == 1) continue;
    CheckSchoolBattle(school);
    // Falls by one per pass and stops at 0, which means ready for war.
    Schools::BattleCoolDown[school] = std::max(Schools::BattleCoolDown[school] - 1, 0);
  }
}

std::string HelpFriendSchool(int school, int friendSchool) {
  const int enemy = Schools::EnemySchoolId[friendSchool];
  if (enemy == None || enemy == school || Schools::Help[school][friendSchool] == 1) return {};

  int strike = HelpStrength(school);
  int hit = 0;
  for (const int PId : PeopleAtSeat(enemy, friendSchool)) {
    // The strike is a budget spent along the list, and anyone too strong for the rest is passed
    // over. A strike of 100 against 60, 50 and 40 injures the first, skips the second and injures
    // the third.
    if (Npc::State[PId] == NpcState_Injury || GetNpcRealmPower(PId) > strike) continue;
    BuffManager::AddBuff(PId, BuffType_Injury);
    strike -= GetNpcRealmPower(PId);
    ++hit;
  }
  // Help that hits nobody leaves no mark and changes no relation, so it can be tried again later
  // in the war.
  if (hit == 0) return {};

  Camp::RelationChange(school, enemy, GameDefine::ReduceRelation_SchoolBattleHelp);
  Camp::RelationChange(school, friendSchool, GameDefine::AddRelation_SchoolBattleHelp);
  Schools::Help[school][friendSchool] = 1;
  return Text(Msg::HelpSentInWar, GetSchoolName(school), GetSchoolName(friendSchool), hit);
}

void SchoolBattleFinish(int school) {
  if (!Base::IsSchoolAttacking(school)) return;
  const int defense = Schools::EnemySchoolId[school];
  // The attacker is judged first, so when neither side has anyone fit the attack fails and the
  // defender keeps its pages.
  if (IsAllInjury(PeopleAtSeat(school, defense))) {
    OffenseSchoolFaild(school);
  } else if (IsAllInjury(PeopleAtSeat(defense, defense))) {
    DeffenseSchoolFaild(defense);
  } else if (Schools::State[defense] == WarState::Battle) {
    // Both sides still have fighters, so the state returns to Melee and the next CheckSchools pass
    // opens another battle.
    Schools::State[defense] = WarState::Melee;
  }
}

void OffenseSchoolFaild(int offenseSchoolId) {
  if (!Base::IsSchoolAttacking(offenseSchoolId)) return;
  const int defense = Schools::EnemySchoolId[offenseSchoolId];
  // Must come before SchoolBattle_Over, which sends the attackers home: the injured are looked for
  // at the defender's seat.
  const int dead = LoseTheInjured(offenseSchoolId, defense);
  SchoolBattle_Over(offenseSchoolId, LosersCoolDown);

  std::string report = Text(Msg::AttackRepelled, GetSchoolName(offenseSchoolId), GetSchoolName(defense));
  if (dead > 0) report += Text(Msg::DisciplesFell, dead);
  GameTip::SystemTip(report);
}

}  // namespace GameLogic
