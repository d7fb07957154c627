// The windows that are only there to be read.

#include "playthrough/chores.h"

// Each walk is a path of controls tapped in turn from the sect view, and GoHome brings the next
// one back to its start. A walk whose first control is not on show is skipped. The result is true
// regardless, so the chore rests after every call.
bool LookAround(Hands& hands) {
  const std::vector<std::string_view> walks[] = {
      {"mainUI/base/power"},
      {"mainUI/function/img_back/btns/btn_head"},
      {"mainUI/function/img_back/btns/btn_department", "ui_department/window/img_back/record/btn_record"},
      {"mainUI/function/img_back/btns/btn_setting", "ui_setting/window/btns/btn_help_world"},
      {"mainUI/function/img_back/btns/btn_setting", "ui_setting/window/btns/btn_save"},
      {"mainUI/rightbtns/btn_newgames"},
  };
  for (const auto& walk : walks) {
    if (!hands.Sees(walk.front())) continue;
    for (const std::string_view control : walk) hands.Tap(control);
    hands.GoHome();
  }
  return true;
}
