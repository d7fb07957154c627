/*
 * Fills in the lines of the epilogue with the sect's name and starts the animation, which the
 * player moves on with a button.
 */
#include "ui/events/epilogue_window.h"

#include <array>
#include <string>

#include "sim/npc_queries.h"
#include "text/text.h"
#include "ui/common/sound.h"

namespace {

// The order is that of the screen: the first goes to "tip1", the ninth to "tip9". Another line
// needs another label there.
constexpr std::array Lines{Msg::Epilogue1, Msg::Epilogue2, Msg::Epilogue3, Msg::Epilogue4, Msg::Epilogue5,
                           Msg::Epilogue6, Msg::Epilogue7, Msg::Epilogue8, Msg::Epilogue9};

}  // namespace

UI_Over::UI_Over() : Window("ui_over") {
  thisUI["btn_next"].OnClick([this] { thisUI.Trigger("next"); });
  thisUI["btn_continue"].OnClick([this] { CloseWindow(); });
  // The animation itself calls for the sound, so it falls together with the gate however fast the
  // player goes on.
  thisUI.On("gateOpened", [] { Sound::Play(Sound::Reward); });
}

void UI_Over::OpenWindow(int school) {
  if (school < 0) return;
  const std::string sect = GameData::GetSchoolName(school);
  for (int line = 0; line < std::ssize(Lines); ++line) {
    thisUI["tip" + std::to_string(line + 1)].SetText(Text(Lines[line], sect));
  }
  thisUI.Show();
  thisUI.Trigger("play");
}
