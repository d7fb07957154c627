#include "sim/purchases.h"

#include <algorithm>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "core/store.h"
#include "sim/attributes.h"
#include "sim/currency.h"
#include "sim/game_tip.h"
#include "sim/npc_factory.h"
#include "sim/saving.h"
#include "sim/skill_slots.h"
#include "state/device_keys.h"
#include "state/game_data.h"

namespace Purchases {

using namespace GameData;

namespace {

constexpr std::string_view Taken = "get";

struct RewardStudent {
  std::string& state;
  std::string_view deviceMark;  // lets every later game on the device take the disciple too
  int level;
};

constexpr std::array<RewardStudent, 2> Students{{
    {Player::RechargeReward01, DeviceKeys::RechargeMarks[0], 0},
    {Player::RechargeReward02, DeviceKeys::RechargeMarks[1], 9},
}};

std::vector<std::string_view> SplitIds(std::string_view ids) {
  std::vector<std::string_view> split;
  for (const auto id : std::views::split(ids, ' ')) {
    if (!id.empty()) split.emplace_back(id.begin(), id.end());
  }
  return split;
}

// Every id is kept, however many purchases came after it: a store's file put back from a backup may deliver
// one of long ago again. An id takes 17 bytes, so a lifetime of purchases is a few kilobytes.
std::string WithId(std::string_view ids, std::string_view id) {
  std::string joined(ids);
  return joined.append(joined.empty() ? "" : " ").append(id);
}

std::optional<int> KeptInt(std::string_view key) {
  return Store::HasKey(key) ? std::optional(Store::GetInt(key)) : std::nullopt;
}

std::optional<float> KeptFloat(std::string_view key) {
  return Store::HasKey(key) ? std::optional(Store::GetFloat(key)) : std::nullopt;
}

}  // namespace

float RechargeAmount() { return Store::GetFloat(DeviceKeys::RechargeAmount); }

Grant GrantPack(const GameConfig::PayRow& pack, std::string_view purchaseId) {
  const std::string granted = Store::GetString(DeviceKeys::GrantedPurchases);
  if (std::ranges::count(SplitIds(granted), purchaseId) > 0) return Grant::PaidBefore;

  const int gems = Player::Gem;
  const std::optional<int> carried = KeptInt(DeviceKeys::CarryOverGems);
  const std::optional<float> amount = KeptFloat(DeviceKeys::RechargeAmount);
  SetGem2(pack.IAPParam);
  SetAllGem(pack.IAPParam);
  Store::SetFloat(DeviceKeys::RechargeAmount, amount.value_or(0) + pack.Cost);
  Store::SetString(DeviceKeys::GrantedPurchases, WithId(granted, purchaseId));
  if (SaveNow()) return Grant::Paid;

  Player::Gem = gems;
  carried ? Store::SetInt(DeviceKeys::CarryOverGems, *carried) : Store::DeleteKey(DeviceKeys::CarryOverGems);
  amount ? Store::SetFloat(DeviceKeys::RechargeAmount, *amount)
         : Store::DeleteKey(DeviceKeys::RechargeAmount);
  granted.empty() ? Store::DeleteKey(DeviceKeys::GrantedPurchases)
                  : Store::SetString(DeviceKeys::GrantedPurchases, granted);
  // The failed save left the granted slot waiting for a commit; it must wait without the pack.
  Save();
  return Grant::NotSaved;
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
