/*
 * Sorts disciples by one number drawn from the chosen column, then lifts certain groups to the
 * front in separate passes. The passes must keep their order, since a later group lands above an
 * earlier one.
 */
#include "ui/disciples/picker_order.h"

#include <algorithm>

#include "design/game_define.h"
#include "sim/npc_queries.h"
#include "state/schools.h"

namespace Npc = GameData::Npc;

namespace {

float KeyOf(SortKey key, int PId) {
  switch (key) {
    case SortKey::Talent: return Npc::Talent[PId];
    case SortKey::Position: return static_cast<int>(Npc::Position[PId]);
    case SortKey::Scene: return Base::GetNpcAtSceneIdToSort(PId);
    case SortKey::State: return Npc::State[PId];
    case SortKey::Character: return Base::GetNpcCharacterCount(PId);
    default: return Npc::Level[PId];
  }
}

// Each one goes before all that went there earlier.
void PinToFront(std::vector<int>& PIds, const auto& pinned) {
  // The partition gathers the pinned in their old order and the reversal turns them round: 1, 2,
  // 3, 4 with 2 and 4 pinned becomes 2, 4, 1, 3 and then 4, 2, 1, 3.
  std::reverse(PIds.begin(), std::stable_partition(PIds.begin(), PIds.end(), pinned));
}

}  // namespace

std::vector<int> GetSortNpcList(std::vector<int> PIds, SortKey key, bool largestFirst) {
  std::ranges::stable_sort(PIds, std::greater(), [key](int PId) { return KeyOf(key, PId); });
  if (key == SortKey::Scene) {
    const int home = GameData::Schools::SceneId[PlayerSchool];
    PinToFront(PIds, [home](int PId) { return Base::GetNpcAtSceneIdToSort(PId) == home; });
  }
  // Takes the home scene's disciples from the top to the bottom. The pinning below comes after it,
  // so the new and the dying stay on top in both directions.
  if (!largestFirst) std::ranges::reverse(PIds);
  PinToFront(PIds, [](int PId) { return IsNearDeath(PId) || Npc::NewStudent[PId] == 1; });
  return PIds;
}

bool IsNearDeath(int PId) { return Npc::Lifespan[PId] <= GameDefine::ShowWillDieTip_Param1; }
