/*
 * Drives the settings window through simulated taps and checks that its switches and buttons take
 * effect at once and, where a restart follows, are remembered. The fixture founds a world, enters
 * the game and opens the window, so a test starts with it showing. Saving is observed from
 * outside: the player's name is changed in memory, time is run, and the summary of slot 0 is read
 * back to see whether the change arrived.
 */
#include "core/store.h"
#include "engine/audio.h"
#include "screen/screen_test.h"
#include "sim/world_clock.h"
#include "state/game_data.h"
#include "state/save.h"
#include "support/disk_limit.h"
#include "ui/common/sound.h"
#include "ui/frame/help_window.h"

namespace {

using namespace GameData;

class SettingsMenu : public ScreenTest {
 protected:
  SettingsMenu() {
    FoundWorld();
    Enter();
    game->Tap("mainUI/function/img_back/btns/btn_setting");
  }

  void TapButton(const std::string& name) { game->Tap("ui_setting/window/btns/" + name); }

  // Whether a change made now is saved within `seconds`.
  bool SavesWithin(float seconds) {
    // The name grows with each call, so a summary written during an earlier call cannot match and
    // pass for a new save.
    Player::Name += "x";
    game->Wait(seconds);
    return SummarizeSlot("0").Name == Player::Name;
  }
};

TEST_F(SettingsMenu, TheSwitchesActAtOnceAndAreRemembered) {
  int clicks = 0;
  const Listener listener;
  Signals::SoundPlayed.Connect(listener, [&](std::string_view sound) { clicks += sound == Sound::Click; });

  game->Tap("ui_setting/window/tog_music");
  EXPECT_TRUE(Audio::IsMusicMuted());
  game->Tap("ui_setting/window/tog_sound");
  game->Tap("ui_setting/window/btn_close");
  // Three taps give two clicks: the closing tap comes after the sound was switched off and has to
  // be silent.
  EXPECT_EQ(clicks, 2);

  // Unmuted by hand, so that the mute found after the restart can only come from the stored
  // switch.
  Audio::MuteMusic(false);
  Restart();
  EXPECT_TRUE(Audio::IsMusicMuted());
  EXPECT_EQ(Audio::Music(), "sound/music02");
  game->Tap("mainUI/function/img_back/btns/btn_setting");
  EXPECT_FALSE(game->At("ui_setting/window/tog_music").IsOn());
  EXPECT_FALSE(game->At("ui_setting/window/tog_sound").IsOn());
  EXPECT_TRUE(game->At("ui_setting/window/tog_autosave").IsOn());
}

TEST_F(SettingsMenu, ADamagedSwitchNeitherSilencesTheGameNorStopsItsSaves) {
  for (const char* key : {"SoundOn", "MusicOn", "AutoSaveOn"}) Store::DeleteKey(key);
  // The switches end up in different states: SoundOn holds an integer, MusicOn a string and
  // AutoSaveOn nothing. Each must still read as on.
  Store::SetInt("SoundOn", 0);
  Store::SetString("MusicOn", "");
  game->Tap("ui_setting/window/btn_close");
  EXPECT_TRUE(Settings::IsSoundOn() && Settings::IsMusicOn() && Settings::IsAutoSaveOn());
  EXPECT_TRUE(SavesWithin(11));

  game->Tap("mainUI/function/img_back/btns/btn_setting");
  for (const char* toggle : {"tog_music", "tog_sound", "tog_autosave"}) {
    EXPECT_TRUE(game->At(std::string("ui_setting/window/") + toggle).IsOn()) << toggle;
  }
}

TEST_F(SettingsMenu, TheGameIsSavedAfterEveryTenSecondsOfRunningClock) {
  EXPECT_FALSE(SavesWithin(8));
  GameTip::SystemTip_Normal("wait");
  // The 30 seconds under an open tip do not count. The first save comes after 8 + 1 counted
  // seconds because the clock already ran before the first call; the next round takes the full 9 +
  // 1.
  EXPECT_FALSE(SavesWithin(30));
  game->CloseTips();
  EXPECT_TRUE(SavesWithin(1));
  EXPECT_FALSE(SavesWithin(9));
  EXPECT_TRUE(SavesWithin(1));
}

TEST_F(SettingsMenu, WithoutAutoSaveTheSaveAndQuitButtonsStillSave) {
  game->Tap("ui_setting/window/tog_autosave");
  // 21 seconds would cover two autosave intervals.
  EXPECT_FALSE(SavesWithin(21));
  TapButton("btn_save");
  EXPECT_TRUE(said.Has(Msg::Saved));
  EXPECT_EQ(SummarizeSlot("0").Name, Player::Name);

  Player::Name = "last";
  TapButton("btn_quit");
  EXPECT_TRUE(game->QuitRequested());
  CrashAndRestart();
  EXPECT_EQ(Player::Name, "last");
}

TEST_F(SettingsMenu, ASwitchThatCannotBeWrittenIsToldOf) {
  const DiskLimit full(0);
  game->Tap("ui_setting/window/tog_music");
  EXPECT_TRUE(said.Has(Notice::SaveFailedNoSpace));
}

TEST_F(SettingsMenu, ShowsHelpAndCreditsAndLetsThePlayerStay) {
  const Node help = game->At("ui_gamehelp/window/txt_content");
  for (const auto& [button, text] : {std::pair{"btn_help_sect", Msg::HelpSect},
                                     {"btn_help_disciples", Msg::HelpDisciples},
                                     {"btn_help_world", Msg::HelpWorld}}) {
    TapButton(button);
    EXPECT_EQ(help.Text(), Text(text));
    game->Tap("ui_gamehelp/window/btn_close");
  }
  ::Scene::Get<UI_GameHelp>().OpenWindow(-1);
  // Opened with -1 after the world help was closed, the window still shows that last text.
  EXPECT_EQ(help.Text(), Text(Msg::HelpWorld));
  game->Tap("ui_gamehelp/window/btn_close");

  // The credits are a tip only and must not add an entry to the event record.
  const auto records = Player::EventRecord.size();
  TapButton("btn_contact");
  EXPECT_TRUE(said.Has(Msg::Credits));
  EXPECT_EQ(Player::EventRecord.size(), records);
  game->CloseTips();

  TapButton("btn_menu");
  // The wait after cancelling gives a scene change started by mistake the time to show.
  Run("tap ui_newgame/window/btn_cancel\nhidden ui_newgame\nwait 2");
  EXPECT_EQ(::Scene::Name(), "game");
  EXPECT_TRUE(GameLogic::TimeGo);
}

}  // namespace
