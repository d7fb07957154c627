/*
 * Arranges rival sects and their fighters for a war: power is turned into people, figures are set
 * by hand, and an invasion moves the attackers before it declares the battle, which RunBattles()
 * then plays out.
 */
#include "support/rivals.h"

#include "core/scheduler.h"
#include "sim/rival_growth.h"
#include "sim/sect_power.h"
#include "sim/sect_war.h"
#include "sim/walking.h"
#include "state/game_data.h"

using namespace GameData;

std::vector<int> MembersOf(int school) {
  std::vector<int> members;
  for (int PId = 0; PId < Npc::Count(); ++PId) {
    if (Npc::School[PId] == school && Npc::Death[PId] == 0) members.push_back(PId);
  }
  return members;
}

std::vector<int> RaiseRival(int school, int power) {
  Schools::Power[school] = power;
  GameLogic::UpdateOtherSchoolNpc(school);
  GameLogic::SchoolPowerRank = Base::GetSchoolPowerRank();
  return MembersOf(school);
}

int MakeFighter(int PId, int life, int attack, int defence) {
  Npc::CurLife[PId] = Npc::MaxLife[PId] = life;
  Npc::Attack[PId] = attack;
  Npc::Defence[PId] = defence;
  for (auto& slot : Npc::Skill) slot[PId] = None;
  for (auto& slot : Npc::Character) slot[PId] = None;
  return PId;
}

void Invade(int offense, int defense) {
  // MembersOf() returns its own list, so the moves cannot disturb the loop.
  for (const int PId : MembersOf(offense)) GameLogic::TransferNpc(PId, Schools::SceneId[defense]);
  GameLogic::SchoolBattle_Start(offense, defense);
}

void RunBattles(float seconds) {
  // Whole seconds only: 2.5 advances three times.
  for (; seconds > 0; seconds -= 1) Scheduler::Advance(1);
}
