#include "sim/purchases.h"

#include <string>
#include <string_view>

#include "core/store.h"
#include "sim/attributes.h"
#include "sim/currency.h"
#include "sim/game_tip.h"
#include "sim/npc_factory.h"
#include "sim/saving.h"
#include "sim/skill_slots.h"
#include "state/game_data.h"

namespace Purchases {

using namespace GameData;

namespace {

constexpr std::string_view AmountKey = "rechargeAmount";
constexpr std::string_view Taken = "get";

struct RewardStudent {
  std::string& state;
  std::string_view deviceMark;  // lets every later game on the device take the disciple too
  int level;
};

constexpr std::array<RewardStudent, 2> Students{{
    {Player::RechargeReward01, "Mark_RechargeReward01", 0},
    {Player::RechargeReward02, "Mark_RechargeReward02", 9},
}};

}  // namespace

float RechargeAmount() { return Store::GetFloat(AmountKey); }

void GrantPack(const GameConfig::PayRow& pack) {
  SetGem(pack.IAPParam);
  SetAllGem(pack.IAPParam);
  Store::SetFloat(AmountKey, RechargeAmount() + pack.Cost);
  SaveNow();
}

bool HasStudent(int index) { return Students[index].state == Taken; }

bool CanGetStudent(int index) {
  if (index < 0 || index >= std::ssize(Students) || HasStudent(index)) return false;
  return RechargeAmount() >= RechargeRewardNeed[index] || Store::IsYes(Students[index].deviceMark);
}

int GetStudent(int index) {
  if (!CanGetStudent(index)) {
    GameTip::SystemMsg(Msg::ConditionNotMet);
    return None;
  }
  const RewardStudent& student = Students[index];
  const int PId = NpcManager::CreateNpc(NpcPrefabType_Reward, student.level, PlayerSchool);
  if (student.level > 0) {
    Npc::SkillLevel[NpcManager::MainSkillSlot][PId] = student.level;
    Base::SetNpcRealAttribute(PId);
  }
  student.state = Taken;
  Store::SetYes(student.deviceMark, true);
  return PId;
}

}  // namespace Purchases
