/*
 * Shows how far the recharged total has come towards each of two disciples, and hands them over.
 * RefreshUI derives the whole display from Purchases, so GetStudent only has to call it again
 * after a claim. The position in Offers is also the index that Purchases knows the disciple by, so
 * both must keep the same order.
 */
#include "ui/offers/recharge_reward_window.h"

#include "sim/purchases.h"
#include "text/text.h"
#include "ui/disciples/disciple_window.h"

namespace {

constexpr float RefreshPeriod = 0.5f;

// The objects that belong to each of the two disciples.
constexpr struct {
  std::string_view condition, progress, button, takenMark;
} Offers[] = {{"desc1", "progress1", "btn_get", "state1"}, {"desc2", "progress2", "btn_get2", "state2"}};

}  // namespace

UI_RechargeReward::UI_RechargeReward()
    : Window("ui_rechargereward", RefreshPeriod), window_(thisUI["window"]) {
  for (int index = 0; index < std::ssize(Offers); ++index) {
    window_[Offers[index].button].OnClick([this, index] { GetStudent(index); });
  }
}

void UI_RechargeReward::OpenWindow() {
  RefreshUI();
  thisUI.Show();
}

void UI_RechargeReward::RefreshUI() {
  const float total = Purchases::RechargeAmount();
  window_["recharge/num"].SetText(GeneralText(total));
  for (int index = 0; index < std::ssize(Offers); ++index) {
    const auto& offer = Offers[index];
    const float need = Purchases::RechargeRewardNeed[index];
    const bool taken = Purchases::HasStudent(index);
    window_[offer.condition].SetText(Text(Msg::RechargeToRecruit, need));
    // A disciple taken or ready to take fills the bar. Otherwise it shows the share reached: a
    // total of 30 towards a need of 120 gives 0.25.
    window_[offer.progress].SetValue(taken || Purchases::CanGetStudent(index) ? 1 : total / need);
    window_[offer.button].Show(!taken);
    window_[offer.takenMark].Show(taken);
  }
}

void UI_RechargeReward::GetStudent(int index) {
  const int PId = Purchases::GetStudent(index);
  // None means that nobody was handed over, so the window stays as it is.
  if (PId == None) return;
  Scene::Get<UI_NpcInfo>().OpenWindow2(PId);
  RefreshUI();
}
