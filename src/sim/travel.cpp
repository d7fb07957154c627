/*
 * Takes disciples through the travel states: CheckStudentGoOut picks who leaves,
 * CheckStudentOutside counts the stay down, and StudentOutsideFinish turns the traveller homeward.
 * The walking itself is left to MakeNpcMove, and EndTravel clears what the travel has set.
 */
#include "sim/travel.h"

#include <array>
#include <vector>

#include "core/random.h"
#include "design/game_config.h"
#include "design/game_define.h"
#include "sim/countdown.h"
#include "sim/npc_queries.h"
#include "sim/policies.h"
#include "sim/sect_power.h"
#include "sim/skill_slots.h"
#include "sim/walking.h"
#include "state/game_data.h"

namespace GameLogic {

using namespace GameData;

namespace {

bool IsOrdinaryDisciple(int PId) {
  return Npc::School[PId] == PlayerSchool && !Npc::Death[PId] && Npc::Position[PId] == Position::Disciple;
}

bool IsFreeToTravel(int PId) {
  // The lower bound is excluded and the upper one included.
  return IsStudying(PId) && IsAtHome(PId) && Npc::Level[PId] > GameDefine::OutSide_Condition_MinLevel &&
         Npc::Level[PId] <= GameDefine::OutSide_Condition_MaxLevel;
}

void StudentGoOutside(int PId) {
  auto destinations = GameConfig::RowsWhere(
      GameConfig::Scene, [](const auto& scene) { return scene.Type != SceneType::Whirlpool; });
  // Home is taken out, or a disciple might travel to where it already is.
  std::erase(destinations, Schools::SceneId[PlayerSchool]);
  MakeNpcMove(PId, Random::Pick(destinations));
  Npc::OutsideState[PId] = TravelState::Out;
  // OutsideTime keeps the full length of the stay while OutsideLeftTime is counted down.
  Npc::OutsideTime[PId] = Npc::OutsideLeftTime[PId] = Random::In(GameDefine::OutSide_TimeRange);
}

}  // namespace

void CheckStudentOutside(int PId) {
  // The stay is set at departure, but it does not run down until the disciple counts as studying
  // again.
  if (PId == Schools::HeadId[PlayerSchool] || !IsStudying(PId)) return;
  if (Npc::OutsideState[PId] == TravelState::Out && RunsOut(Npc::OutsideLeftTime[PId]))
    StudentOutsideFinish(PId);
}

void CheckStudentGoOut() {
  if (Base::IsPolicyResearched(GameDefine::PolicyId_ForbidGoOut) || Base::IsSchoolAtWar(PlayerSchool)) return;

  float total = 0;
  float away = 0;
  static std::vector<int> candidates;  // Kept, so that a tick allocates nothing.
  candidates.clear();
  for (int PId = 0; PId < Npc::Count(); ++PId) {
    if (!IsOrdinaryDisciple(PId)) continue;
    ++total;
    if (Npc::OutsideState[PId] != TravelState::AtHome) ++away;
    if (IsFreeToTravel(PId)) candidates.push_back(PId);
  }
  // Both counts are floats, so 3 away of 20 give 0.15 and not 0. The size is tested before the
  // division.
  if (total < GameDefine::OutSide_Condition_MinNum || away / total >= GameDefine::OutSide_MaxNumScale) return;

  // The chance is shared out, so a large sect sends no more people than a small one.
  for (const int PId : candidates) {
    const std::array odds{GameDefine::OutSide_GoOutBaseProb,
                          GameDefine::OutSide_GoOutProb / candidates.size()};
    if (NpcManager::CanSkillGrow(PId, NpcManager::MainSkillSlot) && Random::Happens(odds))
      return StudentGoOutside(PId);
  }
}

void EndTravel(int PId) {
  Npc::OutsideState[PId] = TravelState::AtHome;
  Npc::OutsideTime[PId] = Npc::OutsideLeftTime[PId] = 0;
}

void StudentOutsideFinish(int PId) {
  Npc::OutsideLeftTime[PId] = 0;
  // This state makes the arrival in CheckNpcMove count as a homecoming.
  Npc::OutsideState[PId] = TravelState::Returning;
  MakeNpcMove(PId, Schools::SceneId[PlayerSchool]);
}

}  // namespace GameLogic
