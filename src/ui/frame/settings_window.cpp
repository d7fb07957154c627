/*
 * Binds the settings window to the game's settings and actions through two tables, one for toggles
 * and one for buttons. The constructor walks both tables to attach the handlers, and each opening
 * reads the switches again before the window shows. The values stay with Settings, so the window
 * keeps no copy.
 */
#include "ui/frame/settings_window.h"

#include "engine/device.h"
#include "sim/game_tip.h"
#include "sim/saving.h"
#include "sim/social_rewards.h"
#include "ui/common/guide_tip.h"
#include "ui/common/sound.h"
#include "ui/frame/help_window.h"
#include "ui/frame/language.h"
#include "ui/frame/small_windows.h"
#include "ui/offers/follow_window.h"
#include "ui/offers/review_window.h"
#include "ui/offers/share_window.h"

namespace {

// A new switch needs only a row here: the constructor wires its setter, and OpenWindow shows what
// its getter returns.
constexpr struct {
  std::string_view toggle;
  bool (*isOn)();
  void (*set)(bool);
} Switches[] = {
    {"window/tog_music", Settings::IsMusicOn, Settings::MusicOn},
    {"window/tog_sound", Settings::IsSoundOn, Settings::SoundOn},
    {"window/tog_autosave", Settings::IsAutoSaveOn, Settings::AutoSaveOn},
};

// Paths are relative to window/btns. Plain function pointers suffice because no action needs this
// window's own state.
constexpr std::pair<std::string_view, void (*)()> Buttons[] = {
    {"btn_share", OpenWindowOf<UI_Share>},
    {"btn_review", OpenWindowOf<UI_Review>},
    {"btn_focus", OpenWindowOf<UI_Focus>},
    {"btn_help_sect", OpenWindowOf<UI_GameHelp, Msg::HelpSect>},
    {"btn_help_disciples", OpenWindowOf<UI_GameHelp, Msg::HelpDisciples>},
    {"btn_help_world", OpenWindowOf<UI_GameHelp, Msg::HelpWorld>},
    {"btn_language", OpenWindowOf<UI_Language>},
    {"btn_contact", [] { GameTip::SystemTip_Normal(Msg::Credits); }},
    {"btn_menu", OpenWindowOf<LeaveWindow>},
    {"btn_save", GameData::SaveGame},
    {"btn_quit", Device::Quit},
};

}  // namespace

UI_Setting::UI_Setting() : Window("ui_setting") {
  for (const auto& [toggle, isOn, set] : Switches) thisUI[toggle].OnToggle(set);
  for (const auto& [button, action] : Buttons) thisUI["window/btns"][button].OnClick(action);
  Signals::Reviewed.Connect(*this, [this] { RefreshUI(); });
}

void UI_Setting::OpenWindow() {
  for (const auto& [toggle, isOn, set] : Switches) thisUI[toggle].SetOn(isOn());
  RefreshUI();
  thisUI.Show();
  GuideTip::CloseGuideTip(GuideStep::OpenDisciples);
}

// The mark stays until the player has reviewed; the Reviewed signal brings it up to date even
// while the window is open.
void UI_Setting::RefreshUI() { thisUI["window/btns/btn_review/tip"].Show(!Settings::IsPlayerReview()); }
