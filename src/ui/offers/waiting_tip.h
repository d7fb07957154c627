#pragma once

#include <string_view>

#include "core/scheduler.h"
#include "engine/scene.h"

namespace GameLogic {

void ShowNetRequestTip(std::string_view tip);
void CloseNetRequestTip();

}  // namespace GameLogic

// Says that an ad is on its way, and gives up by itself when none comes.
class UI_NetRequest : public Component {
 public:
  static constexpr float Timeout = 6;

  UI_NetRequest();

  void ShowRequestTip(std::string_view tip);
  void CloseRequestTip() const { overlay_.Hide(); }

  void Update(float frameTime) override;

 private:
  Node overlay_;
  Interval timekeeping_{Timeout};
};
