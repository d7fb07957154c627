#pragma once

#include "engine/scene.h"
#include "sim/game_tip.h"

namespace Signals {

// The player agreed to a confirm tip, which has closed. The window that asked carries the action out.
inline Signal<TipKind> TipConfirmed;

// The view button of an OpenWindow tip was tapped; that window closes and opens afresh.
inline Signal<TipWindow> TipViewChosen;

}  // namespace Signals

// Draws GameTip's dialogs, and stops the world clock for as long as one of them is open.
class SystemTip : public Component {
 public:
  SystemTip();

  bool AnyOpen() const { return !Tip.Children().empty(); }

 private:
  void ShowTip(TipKind kind, const std::string& text, TipWindow window);
  void CloseTip(const Node& tip) const;

  Node templates_;
  Node UI_back;
  Node Tip;
};
