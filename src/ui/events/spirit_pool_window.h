#pragma once

#include "design/codes.h"
#include "ui/common/window.h"
#include "ui/events/hold_to_click.h"

// The spirit pool, where one disciple cultivates for as long as the player holds the button.
class UI_CloseStudy : public Window {
 public:
  UI_CloseStudy();

  // Asks for a disciple. The window itself appears once one is picked.
  void OpenWindow();
  void LoadData(int pid);

  void CloseWindow() override;
  void Update(float frameTime) override;

 private:
  void Study();
  void ShowProgress() const;

  const Node panel_;
  HoldToClick hold_;
  int PId = None;
  int clickCount = 0;
};
