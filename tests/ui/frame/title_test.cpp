/*
 * Walks the title scene, the save slots and the language choice through scene changes and
 * simulated restarts, comparing what the screen shows with what the store holds. Tests reach their
 * starting state either by playing on from a founded world or through BootAfter, which writes a
 * saved game, alters its store and launches from it. Several waits end just before or just after a
 * scene change, so their lengths are part of what is checked. The language tests use the same
 * fixture under an alias, which makes them a suite of their own.
 */
#include <QFont>
#include <QLocale>
#include <QQuickItem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "core/store.h"
#include "design/game_config.h"
#include "engine/audio.h"
#include "screen/screen_test.h"
#include "sim/founding.h"
#include "sim/world_clock.h"
#include "state/game_data.h"
#include "state/save.h"
#include "support/installation.h"

namespace {

using namespace GameData;

class Title : public ScreenTest {
 protected:
  // Has to be called from the game scene, where the first tap finds its button. A failed ASSERT in
  // here ends only this helper, and the calling test runs on.
  void LeaveForTheTitle() {
    Run(R"(
      tap mainUI/function/img_back/btns/btn_setting
      tap ui_setting/window/btns/btn_menu
      tap ui_newgame/window/btn_confirm
      shown loading
      wait 1.5
    )");
    ASSERT_EQ(::Scene::Name(), "menu");
  }

  // Boots a saved game whose settings store has been tampered with.
  void BootAfter(const std::function<void()>& tamper) {
    FoundWorld();
    SaveInstallation(folder.Path());
    // Open and Commit return something that is true on failure, hence ASSERT_FALSE. The store is
    // closed again before Launch, so the game reads the altered state from the folder.
    ASSERT_FALSE(Store::Open(folder.Path()));
    tamper();
    ASSERT_FALSE(Store::Commit());
    Store::Close();
    Launch();
    // Long enough to leave the boot scene, but not to arrive in a game: tests that continue one
    // wait another 1.25 seconds.
    game->Wait(2.5f);
  }

  // Rows count from zero like the slot names, so row 0 belongs to slot "0".
  void TapDelete(int slot, int times) {
    while (times-- > 0) game->Tap(fmt::format("ui_save/window/scroll/grid/#{}/btn_delete", slot));
  }
};

TEST_F(Title, TheFirstRunLeadsFromTheBootSceneThroughTheTitleToTheFoundingAndIsContinuedLater) {
  Launch();
  // Together with the next wait this pins the end of the boot scene between 2.4 and 2.525 seconds
  // after the launch.
  game->Wait(2.4f);
  EXPECT_EQ(::Scene::Name(), "loading");
  game->Wait(0.125f);
  ASSERT_EQ(::Scene::Name(), "menu");
  for (const char* key : {"SoundOn", "MusicOn", "AutoSaveOn"}) EXPECT_TRUE(Store::IsYes(key)) << key;
  EXPECT_TRUE(IsSlotFree("0") && IsSlotFree("1") && IsSlotFree("2"));
  EXPECT_FALSE(Store::HasKey("SaveIndex"));
  EXPECT_FALSE(Audio::IsMusicMuted());

  Run("hidden btn_save\ntap btn_start\nhidden btn_start\nhidden btn_language\nwait 1.9");
  EXPECT_TRUE(::Scene::Find("UICamera").Flag("ripple"));
  game->Wait(0.125f);
  ASSERT_EQ(::Scene::Name(), "game");
  // All three slots were free, and the new game takes the first.
  EXPECT_EQ(SaveIndex, "0");

  Run(R"(
    wait 0.25
    shown loading
    hidden ui_start
    wait 1.25
    hidden loading
    tap ui_start/window/btn_confirm
    type 青云门
    tap changename/btn_confirm
    expect tips/open/@0/img_back/img_txtback/txt_tip 现在选择一个地图作为门派所在地
    tap tips/open/@0/img_back/btn_confirm
    shown world
    hidden mainUI
  )");

  // The founding was broken off after the name was given, so the restart has to bring back the
  // name and still show ui_start.
  Restart();
  Run("expect information/img_back/img_name/name 青云门\nshown ui_start");
}

TEST_F(Title, ListsTheSlotsAndEachKeepsItsOwnGame) {
  FoundWorld();
  Enter();
  Run("hidden ui_start\nhidden changename");
  GameLogic::ChangeName_School("青云门");
  // The new name exists only in memory here; nothing saves it explicitly, so leaving the game must
  // write it to slot 0.
  LeaveForTheTitle();

  Run(R"(
    hidden btn_start
    tap btn_save
    expect ui_save/window/scroll/grid/#0/name 青云门
    expect ui_save/window/scroll/grid/#1/name 新游戏
    hidden ui_save/window/scroll/grid/#1/btn_delete
    hidden ui_save/window/scroll/grid/#1/power
  )");
  const Node row = game->At("ui_save/window/scroll/grid/#0");
  EXPECT_EQ(row["power/num"].Text(), std::to_string(Schools::Power[PlayerSchool]));
  EXPECT_EQ(row["skill"].Text(), Text(GameConfig::Skill[HomeSkill].NameId));
  EXPECT_EQ(row["scene/text"].Text(), Text(GameConfig::Scene[HomeScene].NameId));

  game->Tap("ui_save/window/scroll/grid/#2");
  EXPECT_FALSE(game->CanTap(row)) << "a start is pending";
  game->Wait(1.5f);
  ASSERT_EQ(::Scene::Name(), "game");
  EXPECT_EQ(SaveIndex, "2");
  EXPECT_FALSE(GameLogic::IsFounded());
  EXPECT_EQ(SummarizeSlot("0").Name, "青云门");
}

TEST_F(Title, ASlotIsDeletedBySixTapsInARow) {
  BootAfter([] {
    // Saving the same world once more under index 1 makes two used slots, with slot 1 the one that
    // is continued.
    SaveIndex = "1";
    SetSlotUsed("1", true);
    Save();
  });
  game->Wait(1.25f);
  LeaveForTheTitle();
  game->Tap("btn_save");

  // The count belongs to one row at a time. Five taps on row 0 leave one to go, but the tap on row
  // 1 starts a new count with 5 left, and returning to row 0 starts over: five taps again leave 1
  // and slot 0 is still used.
  TapDelete(0, 5);
  TapDelete(1, 1);
  EXPECT_EQ(said.lines.back(), Text(Msg::DeleteSlotCountdown, 5));
  TapDelete(0, 5);
  EXPECT_EQ(said.lines.back(), Text(Msg::DeleteSlotCountdown, 1));
  EXPECT_TRUE(IsSlotUsed("0"));

  TapDelete(0, 1);
  // The sixth tap closes the list and leads straight into a new game in the slot that was deleted,
  // while slot 1 keeps its world.
  Run("hidden ui_save\nwait 2");
  ASSERT_EQ(::Scene::Name(), "game");
  EXPECT_EQ(SaveIndex, "0");
  EXPECT_FALSE(GameLogic::IsFounded());
  EXPECT_EQ(SummarizeSlot("1").SceneId, HomeScene);
}

// Marks outside the slot can be damaged like any key; the slot itself says whether it holds a game.
TEST_F(Title, NoDamagedMarkLetsASoundGameBeOverwritten) {
  const std::pair<const char*, std::function<void()>> tampers[] = {
      {"no first-run mark", [] { Store::DeleteKey("DearPlayer"); }},
      {"flagged empty", [] { SetSlotUsed("0", false); }},
      {"both, every slot flagged empty",
       [] {
         Store::DeleteKey("DearPlayer");
         for (const char* slot : {"0", "1", "2"}) SetSlotUsed(slot, false);
       }},
  };
  for (const auto& [name, tamper] : tampers) {
    BootAfter(tamper);
    game->Wait(1.25f);
    ASSERT_EQ(::Scene::Name(), "game") << name;
    EXPECT_TRUE(GameLogic::IsFounded()) << name;
    // By the time the game is paused, the damaged marks must have been written again.
    game->Pause();
    EXPECT_TRUE(Store::IsYes("DearPlayer") && IsSlotUsed("0")) << name;
  }

  // With no slot to continue, the title lists the game instead of offering only a new one.
  BootAfter([] {
    Store::DeleteKey("DearPlayer");
    // No slot is called 7, and without the first-run mark nothing else points to the saved game.
    Store::SetString("SaveIndex", "7");
  });
  ASSERT_EQ(::Scene::Name(), "menu");
  Run("hidden btn_start\ntap btn_save\nshown ui_save/window/scroll/grid/#0/power");
  // Rules out a stored flag that calls slot 0 free; a flag that is absent altogether would pass.
  EXPECT_FALSE(Store::HasKey("SaveIndex-0") && IsSlotFree("0"));
}

// The flag and the new game reach the disk together: before that the old game is whole and flagged.
TEST_F(Title, SixTapsReplaceAGameInOneCommitWithItsFlag) {
  FoundWorld();
  Enter();
  // The crash comes first because both rounds start from the founded world: 1.5 seconds after the
  // taps the title is still up and the old game must return. At 2.5 seconds the new game has
  // replaced it, which would leave nothing founded for another round.
  for (const bool crashBeforeTheNewGame : {true, false}) {
    LeaveForTheTitle();
    game->Tap("btn_save");
    TapDelete(0, 6);
    game->Wait(crashBeforeTheNewGame ? 1.5f : 2.5f);
    EXPECT_EQ(::Scene::Name(), crashBeforeTheNewGame ? "menu" : "game");
    CrashAndRestart();
    ASSERT_EQ(::Scene::Name(), "game");
    EXPECT_TRUE(IsSlotUsed("0"));
    EXPECT_EQ(GameLogic::IsFounded(), crashBeforeTheNewGame);
  }
}

TEST_F(Title, ADamagedSlotIsNamedLeftAloneAndCanBeDeletedEvenWithoutItsFlag) {
  BootAfter([] {
    Store::SetString("save0Npc_Level", "garbage");
    Store::DeleteKey("SaveIndex-0");
  });
  ASSERT_EQ(::Scene::Name(), "menu");
  // Players see slots counted from one, so slot "0" is announced as 1.
  EXPECT_TRUE(said.Has(Text(Notice::SlotDamaged, 1)));

  Run(R"(
    tap btn_save
    expect ui_save/window/scroll/grid/#0/name 存档已损坏
    tap ui_save/window/scroll/grid/#0
    wait 1.5
  )");
  // Pausing is a moment at which a game gets saved, so the damaged value is compared after it:
  // neither the tap on the row nor the pause may overwrite it.
  game->Pause();
  ASSERT_EQ(::Scene::Name(), "menu");
  EXPECT_EQ(Store::GetString("save0Npc_Level"), "garbage");

  game->Tap("btn_save");
  TapDelete(0, 6);
  game->Wait(2);
  EXPECT_EQ(::Scene::Name(), "game");
}

TEST_F(Title, ABadSlotNumberLeadsToTheTitleAndABadLanguageReadsAsSimplified) {
  BootAfter([] {
    Store::SetString("SaveIndex", "7");
    Store::SetInt("Language", 2);
  });
  ASSERT_EQ(::Scene::Name(), "menu");
  // An index without a slot is not reported as a damaged game.
  EXPECT_TRUE(said.lines.empty());
  Run("expect btn_save/Text 选择存档");
  // 100,000 is ten times 万. The traditional form of that character is 萬, so this checks the
  // fallback in number formatting as well as in the labels.
  EXPECT_EQ(GameTip::GetPopularMoneyNumber(100'000), "10万");
}

using Language = Title;

// From the sect view, through the settings, until the labels have changed.
constexpr std::string_view SwitchToTraditional = R"(
  tap mainUI/function/img_back/btns/btn_setting
  tap ui_setting/window/btns/btn_language
  tap ui_language/window/scroll/grid/#1
  wait 3.75
  expect mainUI/btn_management/img_txt/Text 門派大殿
)";

// Stands in for a device set to Traditional Chinese by changing the default locale of the whole
// process. It must exist before Launch, and its destructor sets the system locale so that later
// tests do not inherit this one.
class TraditionalDevice {
 public:
  TraditionalDevice() { QLocale::setDefault(QLocale("zh_TW")); }
  ~TraditionalDevice() { QLocale::setDefault(QLocale::system()); }
};

TEST_F(Language, TheDevicesLanguageLastsBeyondTheFirstGame) {
  const TraditionalDevice device;
  Launch();
  Run("wait 2.5\nexpect btn_start/Text 開始修仙\ntap btn_start\nwait 2");
  // No language was picked by hand, so the one taken from the device has to outlast the restart
  // into a game.
  Restart();
  Run("expect ui_start/window/btn_confirm/Text 開宗立派");
}

TEST_F(Language, SimplifiedCanBeChosenAtOnceOnATraditionalDeviceAndNoGameIsSaved) {
  const TraditionalDevice device;
  Launch();
  // Row #1 is the language already in use, and tapping it leaves the list open. Opening the list a
  // second time must not add rows to the first ones, so nothing may stand at @2.
  Run(R"(
    wait 2.5
    tap btn_language
    tap ui_language/window/scroll/grid/#1
    tap ui_language/window/btn_close
    tap btn_language
    hidden ui_language/window/scroll/grid/@2
    tap ui_language/window/scroll/grid/#0
    wait 2.5
    expect btn_start/Text 开始修仙
  )");
  EXPECT_FALSE(Store::HasKey("save0Name"));
}

TEST_F(Language, ASwitchInTheGameSavesItAndChangesLabelsAndFont) {
  FoundWorld();
  Enter();
  // Looks the label up anew on each call, so no node is held across the language switch.
  const auto font = [&] {
    return game->At("mainUI/btn_herb/img_txt/Text").Item()->property("font").value<QFont>().family();
  };
  const QString simplifiedFont = font();
  // Changed in memory only: the name is still there afterwards only if the switch saves the game
  // or carries it over.
  GameLogic::ChangeName_School("青云门");
  Run(std::string(SwitchToTraditional) + "expect information/img_back/img_name/name 青云门");
  EXPECT_NE(font(), simplifiedFont);
}

TEST_F(Language, ASwitchOnTheTitleDoesNotSaveTheGameThatWasLeft) {
  FoundWorld();
  Enter();
  LeaveForTheTitle();
  // The state of the game that was left is still in memory; written now, it would replace the good
  // save in slot 0.
  Player::Name = "stale";
  Run("tap btn_language\ntap ui_language/window/scroll/grid/#1");
  EXPECT_NE(SummarizeSlot("0").Name, "stale");
}

// The game that was open would not load, so it is not saved and what it changed of the device is dropped:
// the language just chosen is the device's, and is kept.
TEST_F(Language, ASwitchInAGameThatWouldNotLoadIsKept) {
  FoundWorld();
  Enter();
  Herb::HerbLevel = 99;  // the state layer refuses to write it
  Run(SwitchToTraditional);
  // The refused 99 is gone, so the switch did not simply carry on with the state in memory.
  EXPECT_EQ(Herb::HerbLevel, 0);
  CrashAndRestart();
  Run("expect mainUI/btn_management/img_txt/Text 門派大殿");
}

}  // namespace
