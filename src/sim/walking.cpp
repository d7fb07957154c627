/*
 * Moves NPCs over the map and keeps the scenes' lists of who is present. A walk is the state
 * NpcState_Move together with a TargetSceneId; CheckNpc advances it every tick until
 * UpdateSceneNpcList ends it. Until then the walker stays in the list of the scene it left.
 */
#include "sim/walking.h"

#include <cmath>
#include <utility>
#include <vector>

#include "core/random.h"
#include "design/game_config.h"
#include "sim/attributes.h"
#include "sim/buffs.h"
#include "sim/homecoming.h"
#include "sim/npc_progress.h"
#include "state/game_data.h"

namespace GameLogic {

using namespace GameData;

namespace {

// Map units.
constexpr float PartySpread = 50;

// One step towards the target; false when the target is within that step.
bool NpcMoveInMap(int PId) {
  const auto& target = GameConfig::Scene[Npc::TargetSceneId[PId]];
  const float dx = target.Pos_X - Npc::Pos_X[PId];
  const float dy = target.Pos_Y - Npc::Pos_Y[PId];
  const float distance = std::sqrt(dx * dx + dy * dy);
  const float speed = GetNpcMoveSpeed(PId);
  // Also keeps the division below from meeting a distance of 0. With 30 and 40 to go, the distance
  // is 50, and a speed of 10 moves the NPC by 6 and 8.
  if (speed >= distance) return false;
  Npc::Pos_X[PId] += dx * speed / distance;
  Npc::Pos_Y[PId] += dy * speed / distance;
  return true;
}

void CheckNpcMove(int PId) {
  if (Npc::State[PId] != NpcState_Move) return;
  if (NpcMoveInMap(PId)) {
    if (Npc::School[PId] == PlayerSchool) Signals::NpcWalked(PId);
    return;
  }
  UpdateSceneNpcList(PId);
  // The traveller is entered at its scene before the homecoming is handled.
  if (Npc::OutsideState[PId] == TravelState::Returning) StudentOutsideBackToSchool(PId);
}

}  // namespace

void MakeNpcMove(int PId, int targetSceneId) {
  Npc::TargetSceneId[PId] = targetSceneId;
  Npc::State[PId] = NpcState_Move;
}

void DetachStudent(int PId, int targetSceneId) {
  if (Npc::Position[PId] != Position::Disciple) return;
  Npc::Pos_X[PId] += Random::Range(-PartySpread, PartySpread);
  Npc::Pos_Y[PId] += Random::Range(-PartySpread, PartySpread);
  MakeNpcMove(PId, targetSceneId);
}

void UpdateSceneNpcList(int PId) {
  if (Npc::SceneId[PId] != None) std::erase(Scene::NpcList[Npc::SceneId[PId]], PId);
  // A dead or resting NPC is only taken off the list.
  if (!Npc::Death[PId] && Npc::State[PId] == NpcState_Move) {
    Npc::State[PId] = BuffManager::GetRestingState(PId);
    // Reading the target also clears it, so the target must be valid whenever the state is
    // NpcState_Move.
    Npc::SceneId[PId] = std::exchange(Npc::TargetSceneId[PId], None);
    Scene::NpcList[Npc::SceneId[PId]].push_back(PId);
  }
  Signals::NpcRelocated(PId);
}

void TransferNpc(int PId, int targetSceneId) {
  // The walk is begun only because UpdateSceneNpcList places nobody who is not walking.
  MakeNpcMove(PId, targetSceneId);
  UpdateSceneNpcList(PId);
}

void CheckNpc() {
  for (int PId = 0; PId < Npc::Count(); ++PId) {
    if (Npc::Death[PId]) continue;
    NpcManager::CheckNpcLearning(PId);
    NpcManager::CheckNpcLifeRecover(PId);
    NpcManager::CheckNpcLifespan_Second(PId);
    CheckNpcMove(PId);
  }
}

}  // namespace GameLogic
