/*
 * Answers each gain with a copy of a template, which is animated when its turn comes and destroyed
 * one span later.
 */
#include "ui/messages/gain_popups.h"

#include "ui/common/window.h"

UI_Ani::UI_Ani() : gains_(GameUI()["gains"]) {
  Signals::GainShown.Connect(*this, std::bind_front(&UI_Ani::PlayGetMoney, this));
}

void UI_Ani::PlayGetMoney(GainKind anitype, std::int64_t num, bool big) {
  const Node popup = gains_[anitype == GainKind::Gem ? "getgem" : "getmoney"].CopyUnder(gains_["live"]);
  popup["back/num"].SetNumber(num);
  // Of two gains at the same moment, the second waits 0.5 seconds and goes at 2.5.
  const float delay = queue_.Join();
  Scheduler::After(delay, [popup, big] { popup.Trigger(big ? "big" : "normal"); });
  Scheduler::After(delay + queue_.Span(), [popup] { popup.Destroy(); });
}
