/*
 * Offers an award for a review; both buttons change state through Settings, and LoadData reads it
 * back to choose what to show.
 */
#include "ui/offers/review_window.h"

#include "services/log.h"
#include "sim/social_rewards.h"

namespace {

// The claim button keeps the player waiting for about as long as giving five stars takes.
constexpr float ReviewTime = 2;

}  // namespace

UI_Review::UI_Review() : Window("ui_review"), window_(thisUI["window"]) {
  window_["btn_review"].OnClick([this] {
    Settings::ToReview();
    Log::Debug("ToReview");
    Scheduler::After(ReviewTime, [this] { LoadData(); });
  });
  window_["btn_getaward"].OnClick([this] {
    Settings::GetReviewaward();
    CloseWindow();
  });
}

void UI_Review::OpenWindow() {
  LoadData();
  thisUI.Show();
}

// Three states: before the review, the award and the review button; once reviewed but unpaid, the
// award and the claim button; once paid, the review button alone.
void UI_Review::LoadData() const {
  const bool reviewed = Settings::IsPlayerReview();
  const bool paid = reviewed && Settings::IsPlayerGetReviewAward();
  window_["award/num"].SetNumber(GameDefine::reviewAwardMoney);
  window_["award"].Show(!paid);
  window_["btn_review"].Show(!reviewed || paid);
  window_["btn_getaward"].Show(reviewed && !paid);
}
