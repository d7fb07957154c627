/*
 * Offers the share award and shows how it stands today, as read from Settings and the player's
 * state at each opening.
 */
#include "ui/offers/share_window.h"

#include "sim/social_rewards.h"
#include "state/player.h"
#include "text/text.h"

UI_Share::UI_Share() : Window("ui_share") {
  thisUI["window/btn_share"].OnClick([this] {
    // The window stays open unless FinishShare reports success.
    if (Settings::FinishShare()) CloseWindow();
  });
}

void UI_Share::OpenWindow() {
  const Node tip = thisUI["window/tip"];
  tip.SetText(Text(Msg::ShareDays, GameDefine::shareAwardTimes, GameDefine::shareAwardGem));
  tip.Show(GameData::Player::ShareAwardLeft > 0);
  tip["state"].Show(Settings::GotShareAwardToday());
  thisUI.SetFlag("rewarded", Settings::CanGetShareAwardToday());
  thisUI.Show();
}
