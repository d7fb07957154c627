/*
 * Keeps track of the awards for sharing, reviewing and following, and pays them. Marks in Store
 * hold what belongs to the device, fields of Player what belongs to the game. Every payment is
 * guarded by such a mark, which is set along with it so that a repeated call pays nothing.
 */
#include "sim/social_rewards.h"

#include "core/clock.h"
#include "core/store.h"
#include "design/game_define.h"
#include "sim/currency.h"
#include "sim/game_tip.h"
#include "state/device_keys.h"
#include "state/player.h"

namespace Settings {

using namespace GameData;

namespace {

// What stands under the key of a date.
constexpr const char* ShareOffered = "canget";
constexpr const char* SharePaid = "got";

}  // namespace

// One mark is written per day, counted from today: with three awards, offsets 0, 1 and 2.
void InitShare() {
  for (int day = 0; day < GameDefine::shareAwardTimes; ++day) {
    Store::SetString(Clock::LocalDate(day), ShareOffered);
  }
}

// Both records must agree: the game has awards left, and today's date still carries the offer.
bool CanGetShareAwardToday() {
  return Player::ShareAwardLeft > 0 && Store::GetString(Clock::LocalDate()) == ShareOffered;
}

bool GotShareAwardToday() { return Store::GetString(Clock::LocalDate()) == SharePaid; }

bool FinishShare() {
  if (!CanGetShareAwardToday()) return false;
  SetGem(GameDefine::shareAwardGem);
  --Player::ShareAwardLeft;
  GameTip::SystemTip(Text(Msg::ShareRewardPaid, GameDefine::shareAwardGem));
  Store::SetString(Clock::LocalDate(), SharePaid);
  return true;
}

void ToReview() {
  Store::SetYes(DeviceKeys::Reviewed, true);
  Signals::Reviewed();
}

bool IsPlayerReview() { return Store::IsYes(DeviceKeys::Reviewed); }

bool IsPlayerGetReviewAward() { return Store::IsYes(DeviceKeys::ReviewPaid); }

void GetReviewaward() {
  if (!IsPlayerReview() || IsPlayerGetReviewAward()) return;
  // The mark alone stops a second payment, as the test above reads it back.
  Store::SetYes(DeviceKeys::ReviewPaid, true);
  SetMoney(GameDefine::reviewAwardMoney);
}

bool GetFocusAward(std::string_view typed, std::string_view focusCode) {
  // A used award is reported as such whatever was typed; only then does a wrong code matter.
  if (Player::GetFocusAward == 1 || typed != focusCode) {
    GameTip::SystemMsg(Player::GetFocusAward == 1 ? Msg::CodeAlreadyUsed : Msg::CodeWrong);
    return false;
  }
  SetMoney(GameDefine::focusAwardMoney);
  Player::GetFocusAward = 1;
  GameTip::SystemMsg(Msg::CodeAccepted);
  return true;
}

}  // namespace Settings
