#include "sim/rival_growth.h"

#include <algorithm>

#include "core/random.h"
#include "design/game_config.h"
#include "design/game_define.h"
#include "sim/attributes.h"
#include "sim/npc_factory.h"
#include "sim/npc_queries.h"
#include "sim/queries.h"
#include "sim/sect_power.h"
#include "sim/year_steps.h"
#include "state/game_data.h"

using namespace GameData;
using GameDefine::MaxStudentNum;

namespace {

using GameConfig::TopRealm;

constexpr int RealmPower(int level) { return GameConfig::Level[level].Power; }

// No rival outgrows the best that the player could ever have: a full sect at the top, each with the best
// artefact.
constexpr int MaxRivalPower = [] {
  int bestArtefact = 0;
  for (const auto& item : GameConfig::Item) {
    if (item.Type == ItemType::Artefact) bestArtefact = std::max(bestArtefact, item.Value);
  }
  return (RealmPower(TopRealm) + bestArtefact) * (MaxStudentNum + 1);
}();

int GrownPower(int school) {
  const auto& growths = GameDefine::SchoolPowerIncreaseParam;
  const int step = std::clamp(World::Year() / GameDefine::SchoolPowerIncreaseTime[0] - 1, 0,
                              static_cast<int>(growths.size()) - 1);
  const int old = Schools::Power[school];
  const float growth =
      Random::In(GameDefine::SchoolPowerIncreaseScaleRange) * static_cast<float>(growths[step]);
  int power = static_cast<int>(growth + static_cast<float>(old));

  // The table already allows for the one page with which every sect begins.
  if (const int pages = Base::GetAllGodBookCount(school); pages > 1) {
    const float bonus = GameConfig::GodBook[pages].IncreaseScale - GameConfig::GodBook[1].IncreaseScale;
    power += static_cast<int>(bonus * static_cast<float>(power - old));
  }
  return std::min(power, MaxRivalPower);
}

void TeachMaster(int school) {
  const int master = Schools::HeadId[school];
  const auto& levels = GameConfig::SchoolSkillLevel[Base::GetOtherSchoolSkillGrade()];
  for (int slot = 0; slot < std::ssize(levels); ++slot) {
    if (levels[slot] <= 0) continue;
    const int skill = GameConfig::School[school].Skill[slot];
    Npc::Skill[slot][master] = skill;
    Npc::SkillLevel[slot][master] = levels[slot];
    if (skill == None || GameConfig::Skill[skill].Type != SkillType::Main) continue;
    Npc::Level[master] = levels[slot];
    Base::SetNpcRealAttribute(master);
  }
}

// The highest realm up to `maxLevel` at which so many members would still leave some of the power unspent.
int HighestRealmWithin(int power, int members, int maxLevel) {
  int level = maxLevel;
  while (level > 0 && RealmPower(level) * members >= power) --level;
  return level;
}

// Disciples stay below their master, unless a full sect of them could not hold the power.
int MembersMaxLevel(int masterLevel, int power) {
  const int below = std::max(masterLevel - GameDefine::OtherSchoolNpc_LevelLessThanHead, 0);
  return std::max(below, HighestRealmWithin(power, MaxStudentNum, masterLevel));
}

// Gives the NPC the highest realm that the power buys, and returns what is left.
int UpdateOtherSchoolNpc_(int PId, int leftPower, int maxLevel) {
  const int level = HighestRealmWithin(leftPower, 1, maxLevel);
  NpcManager::ResetNpcAttributeByLevel(PId, level);
  return leftPower - RealmPower(level);
}

// Dormant rows count: this is where they wake.
bool IsDiscipleOf(int school, int PId) {
  return Npc::School[PId] == school && PId != Schools::HeadId[school];
}

// Returns the power that is left.
int RaiseMembers(int school, int left) {
  int maxLevel = MembersMaxLevel(Npc::Level[Schools::HeadId[school]], left);
  int members = 0;
  for (int PId = 0; PId < Npc::Count() && left >= RealmPower(0); ++PId) {
    if (!IsDiscipleOf(school, PId) || GetNpcPrefabType(PId) == NpcPrefabType_KnockoutStudent) continue;
    if (left >= RealmPower(TopRealm) * (MaxStudentNum - members)) maxLevel = TopRealm;
    left = UpdateOtherSchoolNpc_(PId, left, maxLevel);
    ++members;
  }
  for (; left >= RealmPower(0) && members < MaxStudentNum; ++members) {
    left =
        UpdateOtherSchoolNpc_(NpcManager::CreateNpc(NpcPrefabType_OtherStudent, 0, school), left, maxLevel);
  }
  return left;
}

void ArmMembers(int school, int left) {
  const int price = GameConfig::Item[KnownItem::RivalArtefact].Value;
  for (int PId = 0; PId < Npc::Count() && left >= price; ++PId) {
    if (!IsDiscipleOf(school, PId) || Npc::Fabao[WornArtefactSlot][PId] != None) continue;
    Npc::Fabao[WornArtefactSlot][PId] = KnownItem::RivalArtefact;
    left -= price;
  }
}

}  // namespace

namespace GameLogic {

void SchoolPowerIncrease() {
  const int arraySteps = StepsBegun(GameDefine::SchoolZhenCondition, World::Year());
  for (const int rival : Base::GetLivingRivals()) {
    Schools::Power[rival] = GrownPower(rival);
    if (arraySteps > 0) Schools::ZhenLevel[rival] = arraySteps - 1;
    UpdateOtherSchoolNpc(rival);
  }
  SchoolPowerRank = Base::GetSchoolPowerRank();
}

void UpdateOtherSchoolNpc(int school) {
  const int master = Schools::HeadId[school];
  if (master == None) return;
  TeachMaster(school);
  ArmMembers(school, RaiseMembers(school, Schools::Power[school] - GetNpcRealmPower(master)));
  InitSceneNpcList();
}

}  // namespace GameLogic
