/*
 * Pays for watched ads in two ways: a cut in a running timer, and a gem award with a daily limit.
 * ShortenWait changes the timer in the game state directly. The award hangs on
 * Player::ADAward_Time: empty means on offer, GetADAward stamps it when paying, and CheckAward
 * clears it once the wait is over.
 */
#include "sim/ad_rewards.h"

#include <algorithm>
#include <optional>

#include "core/clock.h"
#include "design/game_config.h"
#include "design/game_define.h"
#include "sim/currency.h"
#include "sim/game_tip.h"
#include "sim/world_clock.h"
#include "state/game_data.h"

namespace Settings {

using namespace GameData;

namespace {

// `leftTime` refers to the live countdown in the game state, so a change through it takes effect
// at once.
struct RunningTimer {
  float& leftTime;
  float needTime;
};

std::optional<RunningTimer> FindRunning(AdMark timer) {
  if (const int skill = Skill::StudyAffairsId; timer == AdMark_SkillResearch && skill >= 0) {
    return {{Skill::StudyAffairsLeftTime, GameConfig::Skill[skill].NeedTime[Skill::StudyLevel[skill]]}};
  }
  if (const int policy = Management::StudyPolicyId; timer == AdMark_PolicyResearch && policy >= 0) {
    return {{Management::StudyPolicyLeftTime, GameConfig::ManagementStudy[policy].NeedTime}};
  }
  if (timer == AdMark_ArrayUpgrade && Schools::ZhenState[PlayerSchool] == ArrayState::Upgrading) {
    return {{Player::ZhenUpgrade_LeftTime, GameConfig::Zhen[Schools::ZhenLevel[PlayerSchool] + 1].NeedTime}};
  }
  return std::nullopt;
}

}  // namespace

bool ShortenWait(AdMark timer) {
  const auto running = FindRunning(timer);
  if (!running || Player::AdViewMark[timer] != 0) return false;
  // The share is of the full time, not of what is left: with needTime 100, AdEffect 0.3 and 50
  // left, 20 remain.
  running->leftTime -= running->needTime * GameDefine::AdEffect;
  // An upgrade with no time left would be forgotten by a siege that began before the next tick.
  if (timer == AdMark_ArrayUpgrade) running->leftTime = std::max(running->leftTime, 1.f);
  Player::AdViewMark[timer] = 1;
  return true;
}

void CheckAward() {
  if (!IsAwardReady() && IsTimeReady(Player::ADAward_Time, GameDefine::awardTime))
    Player::ADAward_Time.clear();
}

bool IsAwardReady() { return Player::ADAward_Time.empty(); }

float AwardSecondsLeft() {
  if (IsAwardReady()) return 0;
  // CheckAward may clear the time a little late, so an overdue wait is held at 0 rather than shown
  // as negative.
  return std::max(GameDefine::awardTime - GameLogic::GetRealTimeLong(Player::ADAward_Time), 0.f);
}

void GetADAward() {
  if (viewAD_Award != AwardAd::Watched) return;
  // The count starts afresh on the first claim of a new local day, and must do so before the limit
  // is tested.
  if (const std::string today = Clock::LocalDate(); Player::ADAward_TimeRecord != today) {
    Player::ADAward_TimeRecord = today;
    Player::ADAward_Count = 0;
  }
  if (Player::ADAward_Count >= GameDefine::MaxGetAwardGemCount_OneDay)
    return GameTip::SystemMsg(Msg::DailyAdLimitReached);

  viewAD_Award = AwardAd::None;
  Player::ADAward_Time = Clock::UtcText();
  ++Player::ViewADCount;
  ++Player::ADAward_Count;
  SetGem(GameDefine::awardGem);
  SetAllGem(GameDefine::awardGem);
  GameTip::SystemMsg_Big(Msg::RewardClaimed);
}

}  // namespace Settings
