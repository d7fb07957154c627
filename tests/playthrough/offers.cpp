// Gifts, ads and draws.

#include "design/game_define.h"
#include "playthrough/chores.h"
#include "playthrough/roster.h"
#include "playthrough/shopping.h"
#include "sim/ad_rewards.h"
#include "sim/draws.h"
#include "sim/npc_queries.h"
#include "sim/purchases.h"
#include "sim/social_rewards.h"

using namespace GameData;

namespace {

// A full house has no room: 19 of 20 passes, 20 of 20 does not.
bool HasRoom() { return GetStudentNum() < Player::MaxStudentNum; }

void OpenFromMenu(Hands& hands, const std::string& button) {
  // Callers may come with windows still open, as TakeFreeGifts does between its gifts, and the bar
  // belongs to the sect view.
  hands.GoHome();
  hands.TapBar("btn_setting");
  hands.Tap("ui_setting/window/btns/" + button);
}

void AwaitDraw(Hands& hands, DrawKind kind) {
  // The cover hides the result, so the look at it must wait: an item shows in the reward window, a
  // disciple on a sheet of their own.
  hands.WaitWhileShown("ui_cover");
  Expect(hands.Sees(kind == DrawKind::Item ? "ui_reward" : "ui_npcInfo"), "what was drawn");
}

}  // namespace

// Takes all three gifts in one go, each confirmed before the next. It does not ask whether they
// are still to be had and returns true whenever it returns, so the caller must run it at the right
// time.
bool TakeFreeGifts(Hands& hands) {
  OpenFromMenu(hands, "btn_share");
  hands.Tap("ui_share/window/btn_share");
  Expect(Settings::GotShareAwardToday(), "thanks for sharing");

  OpenFromMenu(hands, "btn_review");
  hands.Tap("ui_review/window/btn_review");
  // The award button is not there right after the tap, so the game has to run until it appears.
  hands.WaitToSee("ui_review/window/btn_getaward");
  hands.Tap("ui_review/window/btn_getaward");
  Expect(Settings::IsPlayerGetReviewAward(), "thanks for the review");

  OpenFromMenu(hands, "btn_focus");
  hands.Type("ui_focus/window/InputField", GameDefine::focusCode);
  hands.Tap("ui_focus/window/btn_confirm");
  Expect(Player::GetFocusAward == 1, "thanks for following");
  return true;
}

bool TakeRewardDisciple(Hands& hands) {
  if (!GameLogic::OffersRechargeReward() || !HasRoom() || !Purchases::CanGetAnyStudent()) return false;
  // The guard above has made sure that some offer is open, so if it is not the first it is taken
  // to be the second.
  const int offer = Purchases::CanGetStudent(0) ? 0 : 1;
  hands.Tap("mainUI/rightbtns/btn_rechargereward");
  hands.Tap(offer == 0 ? "ui_rechargereward/window/btn_get" : "ui_rechargereward/window/btn_get2");
  Expect(Purchases::HasStudent(offer), "the reward disciple");
  return true;
}

bool WatchAwardAd(Hands& hands) {
  if (!Settings::IsAwardReady()) return false;
  // Kept from before the ad, so that the count can be seen to rise by exactly one.
  const int watched = Player::ViewADCount;
  hands.Tap("mainUI/rightbtns/btn_award");
  hands.Tap("ui_award/window/btn_view");
  hands.Tap("ui_award/window/choice/btn_confirm");
  WatchAd(hands);
  hands.Tap("ui_award/window/btn_get");
  Expect(Player::ViewADCount == watched + 1, "gems for the ad");
  return true;
}

bool DrawForAd(Hands& hands) {
  for (const DrawKind kind : {DrawKind::Item, DrawKind::Disciple}) {
    if (!GameLogic::HasAdDrawLeft(kind) || GameLogic::AdDrawCooldown(kind) > 0) continue;
    // With a full house the disciple draw is passed over, while the item draw, tried first, needs
    // no room.
    if (kind == DrawKind::Disciple && !HasRoom()) continue;
    hands.Tap("mainUI/rightbtns/btn_chou");
    hands.Tap(kind == DrawKind::Item ? "ui_mystery/window/btn_chou_ad" : "ui_mystery/window/btn_chou2_ad");
    WatchAd(hands);
    AwaitDraw(hands, kind);
    return true;
  }
  return false;
}

bool DrawForGems(Hands& hands) {
  if (Player::ChouLeftTime > 0) return false;
  // The gems are seen to before the draw window is opened, since getting them may lead through
  // other windows.
  GetGems(hands, GameDefine::ChouCostGem2);
  // A full house turns the draw into one for an item, so lack of room does not stop this chore.
  const DrawKind kind = HasRoom() ? DrawKind::Disciple : DrawKind::Item;
  hands.Tap("mainUI/rightbtns/btn_chou");
  hands.Tap(kind == DrawKind::Item ? "ui_mystery/window/btn_chou" : "ui_mystery/window/btn_chou2");
  AwaitDraw(hands, kind);
  return true;
}
