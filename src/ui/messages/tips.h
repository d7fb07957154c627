#pragma once

#include <memory>
#include <vector>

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

  void Start() override;
  bool AnyOpen() const { return !Tip.Children().empty(); }

 private:
  // A dialog once made, open or kept for the next of its form: a record can bring one in over any window,
  // and making it anew each time would cost that frame more than drawing it does.
  struct Made {
    Node tip;
    const char* form;
    TipKind kind = TipKind::Plain;
    TipWindow window = {};
  };

  void ShowTip(TipKind kind, const std::string& text, TipWindow window);
  Made& Take(const char* form);
  void Bind(Made& made);
  void CloseTip(Made& made) const;

  Node templates_;
  Node UI_back;
  Node Tip;
  Node kept_;
  std::vector<std::unique_ptr<Made>> made_;
};
