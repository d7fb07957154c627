/*
 * Takes a snapshot of what one slot holds and of the records kept outside it, and compares two
 * snapshots to see whether both sides tell the same story. Purchases, awards and draws are judged
 * by their growth between the two, so both snapshots must come from the same slot and the same
 * local date. A check answers with a sentence about the first fault it meets, or with an empty
 * text if there is none. The lists of keys at the end name the records that lie outside the slots.
 */
#include "battering/ledger.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/clock.h"
#include "core/store.h"
#include "design/game_config.h"
#include "design/game_define.h"
#include "design/shop.h"
#include "state/save.h"
#include "state/store_arrays.h"
#include "text/text.h"

namespace {

// The names under which players' stores hold them.
constexpr std::string_view CarryOverGemsKey = "leftgem";
// The date is appended to these. Their order is that of DrawNames and of the ledger's cooldowns:
// items first, then disciples.
constexpr std::array AdDrawKeys{"AD_Chou", "AD_Chou2"};
constexpr std::array RewardMarkKeys{"Mark_RechargeReward01", "Mark_RechargeReward02"};
constexpr std::string_view Taken = "get";
// What a first trade leaves once its stake is subtracted.
constexpr int FirstTradeProfit = GameDefine::BusinessBigSuccessGetMoney - GameDefine::BusinessCost;
constexpr const char* DrawNames[] = {"item", "disciple"};

struct SlotReader {
  std::string slot;

  // For slot "0" and the suffix "Gem" this gives "save0Gem".
  std::string Key(std::string_view suffix) const { return fmt::format("save{}{}", slot, suffix); }
  int Int(std::string_view suffix) const { return Store::GetInt(Key(suffix)); }
  const std::string& String(std::string_view suffix) const { return Store::GetString(Key(suffix)); }
  // A list that cannot be had comes back empty, which At then reads as zeros.
  std::vector<int> Ints(std::string_view suffix) const {
    return StoreArrays::GetIntArray(Key(suffix)).value_or(std::vector<int>());
  }
};

// A place past the end counts as 0, so short lists need no check by the caller; the index must not
// be negative.
int At(const std::vector<int>& list, int index) { return index < std::ssize(list) ? list[index] : 0; }

// The pack that costs this much, if one does. Sums of floats are near, not exact.
std::optional<GameConfig::PayRow> PackCosting(float dollars) {
  for (const auto& pack : GameConfig::Pay) {
    // Half a cent either way: a growth of 0.9899 still finds a pack that costs 0.99.
    if (std::abs(pack.Cost - dollars) < 0.005f) return pack;
  }
  return std::nullopt;
}

// Whether the slot holds one of the prizes of the item draw that it did not hold before.
bool HasNewItemPrize(const Ledger& before, const Ledger& after) {
  // Which prize was drawn is not recorded, so a gain that fits any one of them will do. Money is
  // measured by the total of spirit stones, other prizes by the count of the item that Param01
  // points to.
  return std::ranges::any_of(GameConfig::Mystery, [&](const GameConfig::MysteryRow& prize) {
    if (prize.Type == MysteryType::Money) return after.allMoney - before.allMoney >= prize.Param01;
    return At(after.items, prize.Param01) - At(before.items, prize.Param01) >= prize.Param02;
  });
}

std::string CheckPacksAndClaims(const Ledger& before, const Ledger& after) {
  const float dollars = after.recharged - before.recharged;
  const auto pack = PackCosting(dollars);
  // A smaller growth is rounding and counts as no purchase; a fall in the sum is a fault like an
  // unknown price.
  if (std::abs(dollars) >= 0.005f && !pack)
    return fmt::format("\"rechargeAmount\" grew by {}, which no pack costs", dollars);
  const int packGems = pack ? pack->IAPParam : 0;
  const int claims = after.claims - before.claims;
  const int carried = after.carriedGems - before.carriedGems;
  // Must match exactly. Two claims and a pack of 60 gems, for example, call for twice awardGem
  // plus 60.
  if (carried != claims * GameDefine::awardGem + packGems) {
    return fmt::format(
        "\"leftgem\" grew by {}, while the slot counts {} more ad award claims and "
        "\"rechargeAmount\" {} more pack gems",
        carried, claims, packGems);
  }
  const bool shared = before.shareToday != after.shareToday;
  const int shares = before.sharesLeft - after.sharesLeft;
  // Today's key must change exactly when the awards left fall by one, and must then read "got". A
  // fall from 3 to 2 with the key unchanged is a fault, and so is a changed key with 3 left as
  // before.
  if (shared != (shares == 1) || (shared && after.shareToday != "got")) {
    return fmt::format(
        "today's share key went from \"{}\" to \"{}\" while the slot's share awards left went "
        "from {} to {}",
        before.shareToday, after.shareToday, before.sharesLeft, after.sharesLeft);
  }
  const int paid = claims * GameDefine::awardGem + packGems + shares * GameDefine::shareAwardGem;
  // Only a lower bound, since the slot may gain gems in other ways. Gems spent between the
  // snapshots count against it.
  if (after.gems - before.gems < paid)
    return fmt::format("the slot has {} more gems, though {} were paid", after.gems - before.gems, paid);
  return "";
}

// A cooldown grows only when an ad draw starts it, and the prize comes with it.
std::string CheckDraws(const Ledger& before, const Ledger& after) {
  for (int kind = 0; kind < 2; ++kind) {
    const int counted = after.adDraws[kind] - before.adDraws[kind];
    const bool started = after.drawCooldowns[kind] > before.drawCooldowns[kind];
    // Both must grow or neither: a count that rises from 1 to 2 needs a longer cooldown than
    // before, even if the old one had not run out.
    if ((counted > 0) != started) {
      return fmt::format("today's ad {} draws went from {} to {}, yet the slot's cooldown from {} to {}",
                         DrawNames[kind], before.adDraws[kind], after.adDraws[kind],
                         before.drawCooldowns[kind], after.drawCooldowns[kind]);
    }
    // A disciple shows as a larger number of living members, so one who dies between the snapshots
    // would cancel out one who was drawn.
    const bool prized = kind == 0 ? HasNewItemPrize(before, after) : after.members > before.members;
    if (started && !prized)
      return fmt::format("an ad {} draw was counted, but its prize is not in the slot", DrawNames[kind]);
  }
  return "";
}

std::string CheckMarks(const Ledger& before, const Ledger& after) {
  for (int index = 0; index < 2; ++index) {
    const bool marked = after.rewardMarks[index] && !before.rewardMarks[index];
    const bool taken = after.rewardsTaken[index] && !before.rewardsTaken[index];
    // The mark and the reward must appear between the same two snapshots. A reward taken under a
    // mark that was set earlier is therefore a fault too.
    if (marked != taken || (taken && !after.rewardMarks[index])) {
      return fmt::format("\"{}\" is {} while the slot has {} its disciple", RewardMarkKeys[index],
                         after.rewardMarks[index] ? "set" : "not set", taken ? "just taken" : "not taken");
    }
  }
  const std::int64_t gained = after.allMoney - before.allMoney;
  // The flag and the money must arrive together; a larger gain is fine, as stones may come from
  // elsewhere.
  if (after.reviewPaid && !before.reviewPaid && gained < GameDefine::reviewAwardMoney)
    return fmt::format("\"getreviewaward\" is set, but the slot gained only {} spirit stones", gained);
  if (after.firstTradeDone && !before.firstTradeDone && gained < FirstTradeProfit)
    return fmt::format("\"firstbusiness\" is set, but the slot gained only {} spirit stones", gained);
  return "";
}

}  // namespace

Ledger ReadLedger(const std::string& slot) {
  const SlotReader read{slot};
  // Read once, so that the share key and both draw counts belong to the same day even if midnight
  // passes meanwhile.
  const std::string today = Clock::LocalDate();
  Ledger ledger{
      .carriedGems = Store::GetInt(CarryOverGemsKey),
      .recharged = Store::GetFloat("rechargeAmount"),
      .shareToday = Store::GetString(today),
      .reviewPaid = Store::IsYes("getreviewaward"),
      .firstTradeDone = Store::IsYes(slot + "firstbusiness"),
      .holdsGame = Store::HasKey(read.Key("Name")) && !GameData::FindSlotDamage(slot),
      .name = read.String("Name"),
      .seat = At(read.Ints("Schools_SceneId"), PlayerSchool),
      .gems = read.Int("Gem"),
      .allMoney = StoreArrays::ParseNumber<std::int64_t>(read.String("AllMoney")).value_or(0),
      .claims = read.Int("ViewADCount"),
      .drawCooldowns = {read.Int("Chou_Ad_Cooldown"), read.Int("Chou2_Ad_Cooldown")},
      .sharesLeft = read.Int("ShareAwardLeft"),
      .rewardsTaken = {read.String("RechargeReward01") == Taken, read.String("RechargeReward02") == Taken},
      .items = read.Ints("OurItemsCount"),
  };
  for (int kind = 0; kind < 2; ++kind) {
    ledger.adDraws[kind] = Store::GetInt(AdDrawKeys[kind] + today);
    ledger.rewardMarks[kind] = Store::IsYes(RewardMarkKeys[kind]);
  }
  const auto time = read.Ints("WorldTime");
  ledger.time = {At(time, 0), At(time, 1)};
  const auto schools = read.Ints("Npc_School");
  const auto deaths = read.Ints("Npc_Death");
  // A member belongs to the player's school and has no death noted. If three are of the school and
  // the deaths read 0, 1, two are counted, because the missing third entry reads as 0.
  for (int PId = 0; PId < std::ssize(schools); ++PId)
    ledger.members += schools[PId] == PlayerSchool && At(deaths, PId) == 0;
  return ledger;
}

std::string FindDisagreement(const Ledger& before, const Ledger& after) {
  // The first fault ends the search, so later checks may hide more.
  for (const auto check : {CheckPacksAndClaims, CheckDraws, CheckMarks}) {
    if (std::string fault = check(before, after); !fault.empty()) return fault;
  }
  return "";
}

std::string FindReplacement(const Ledger& before, const Ledger& after) {
  // A slot that held no sound game has nothing to lose, whatever it holds now.
  if (!before.holdsGame) return "";
  if (!after.holdsGame) return fmt::format("the game \"{}\" is gone from its slot", before.name);
  // Times compare by year first: {3, 1} is later than {2, 11}. An equal time passes, an earlier
  // one means that another or older game took the place.
  if (after.name != before.name || after.seat != before.seat || after.time < before.time) {
    return fmt::format(
        "the game \"{}\" of year {}, seated at {}, was replaced by \"{}\" of year {}, seated at {}",
        before.name, before.time[0], before.seat, after.name, after.time[0], after.seat);
  }
  return "";
}

std::vector<std::string> CountedKeys() {
  std::vector<std::string> keys{std::string(CarryOverGemsKey), "rechargeAmount", "grantedPurchases", "review",
                                "getreviewaward"};
  for (const char* key : RewardMarkKeys) keys.emplace_back(key);
  // Dated with the current day, so the list must be asked for again once the date changes.
  for (const char* prefix : {"AD_Chou", "AD_Chou2", "Free_Chou", "Free_Chou2"})
    keys.push_back(prefix + Clock::LocalDate());
  // A bare date is the key under which ReadLedger finds the day's share.
  for (int day = 0; day < GameDefine::shareAwardTimes; ++day) keys.push_back(Clock::LocalDate(day));
  for (int slot = 0; slot < GameDefine::MaxSaveIndex; ++slot)
    keys.push_back(fmt::format("{}firstbusiness", slot));
  return keys;
}

std::vector<std::string> DeviceKeys() {
  std::vector<std::string> keys{"DearPlayer",      "SaveIndex",      "SoundOn",
                                "MusicOn",         "AutoSaveOn",     std::string(LanguageBase::LanguageKey),
                                "Player_AllDone",  "LeaveGame_Time", "DeviceId",
                                "first_closestudy"};
  for (int slot = 0; slot < GameDefine::MaxSaveIndex; ++slot)
    keys.push_back(fmt::format("SaveIndex-{}", slot));
  // The counted keys are part of the device's, so a key added there is included here as well.
  std::ranges::copy(CountedKeys(), std::back_inserter(keys));
  return keys;
}
