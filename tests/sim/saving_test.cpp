/*
 * Checks when a game is written, to which slot, and what the player hears about it. Results that
 * are still owed, such as a gem from forging, are scheduled through PendingResult, and the saves
 * must pay them once or wait for them. The later tests open a real store in a temporary folder and
 * spoil the disk, the permissions or the game itself. They then compare what was told with what
 * can be read back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <sys/stat.h>

#include "core/scheduler.h"
#include "core/store.h"
#include "sim/game_start.h"
#include "sim/pending.h"
#include "sim/saving.h"
#include "state/device_keys.h"
#include "state/game_data.h"
#include "support/as_player.h"
#include "support/disk_limit.h"
#include "support/temp_dir.h"
#include "support/world.h"

using namespace GameData;
using testing::ElementsAre;

namespace {

class Saving : public testing::Test {
 protected:
  Saving() { StartNewGame(); }

  void BuyGem() {
    // The gem falls due two seconds later, on the scheduler's clock.
    forging_.Schedule(2, [] { ++Player::Gem; });
  }

  // Reads the store and not the running game, so it shows what a save has really written.
  static int SavedGems() { return Store::GetInt("save0Gem"); }

  // The state layer refuses to write a game that it could not load again.
  static void BreakSaving() { Herb::HerbLevel = 99; }
  static void MendSaving() { Herb::HerbLevel = 0; }

  PendingResult forging_;
  TipLog log_;
};

TEST_F(Saving, AnOrdinarySavePaysAPendingResultFirstAndOnlyOnce) {
  // A second, idle window shows that waiting is asked of each window by itself, while AnyWaiting
  // covers them all.
  const PendingResult brewing;
  BuyGem();
  EXPECT_TRUE(forging_.IsWaiting());
  EXPECT_FALSE(brewing.IsWaiting());

  OnApplicationPause(true);
  // The gem was not due for two seconds, so the pause must have paid it before writing.
  EXPECT_EQ(SavedGems(), 1);
  EXPECT_EQ(Store::GetString("LeaveGame_Time"), "2030-01-01 12:00:00");
  EXPECT_FALSE(PendingResult::AnyWaiting());
  // Runs past the time when the gem would have come, to show that it is not paid again.
  RunSeconds(3);
  EXPECT_EQ(Player::Gem, 1);
}

TEST_F(Saving, TheAutoSaveWaitsForAPendingResult) {
  Player::Gem = 10;
  BuyGem();
  AutoSave();
  // Still short of the two seconds, so neither the gem nor the save has happened. Half a second
  // later both have, in that order, and the save holds 10 + 1.
  RunSeconds(1.75f);
  EXPECT_EQ(Player::Gem, 10);
  EXPECT_EQ(SavedGems(), 0);
  RunSeconds(0.5f);
  EXPECT_EQ(SavedGems(), 11);
}

TEST_F(Saving, AResultMayItselfSave) {
  for (int pack = 0; pack < 2; ++pack) {
    // A save first pays what is waiting. A result that still counted as waiting while it ran would
    // be paid again by its own SaveNow, and the sum would pass 2 x 600.
    forging_.Schedule(0.1f, [] {
      Player::Gem += 600;
      SaveNow();
    });
  }
  RunSeconds(1);
  EXPECT_EQ(SavedGems(), 1200);
  EXPECT_EQ(Player::Gem, 1200);
}

TEST_F(Saving, AResultNeverOutlivesItsWindowOrItsGame) {
  // The temporary window is gone at the end of this statement, and its result goes with it.
  PendingResult().Schedule(1, [] { ++Player::Gem; });
  EXPECT_FALSE(PendingResult::AnyWaiting());
  BuyGem();
  // Starting a game drops what the one before it still owed, so no gem arrives in the new one.
  ASSERT_EQ(StartGame(), StartResult::Started);
  RunSeconds(3);
  EXPECT_EQ(Player::Gem, 0);
}

TEST_F(Saving, LeavingPaysWhatIsOwedAndThenNothingIsSaved) {
  BuyGem();
  LeaveGame();
  EXPECT_EQ(SavedGems(), 1);

  Player::Gem = 5;
  // There is no game to save after leaving. The call fails without a message, and the slot keeps
  // its 1 although the variable says 5.
  EXPECT_FALSE(SaveNow());
  SaveGame();
  EXPECT_EQ(SavedGems(), 1);
  EXPECT_TRUE(log_.lines.empty() && log_.tips.empty());
}

TEST_F(Saving, AGameGoesOnlyToItsOwnSlotAndResumingWritesNothing) {
  Player::Gem = 5;
  // The chosen slot changes while a game from slot 0 is running. The save must still go to slot 0,
  // or it would overwrite another game.
  Store::SetString("SaveIndex", "1");
  OnApplicationPause(false);
  EXPECT_EQ(SavedGems(), 0);
  SaveNow();
  EXPECT_EQ(SavedGems(), 5);
  EXPECT_FALSE(Store::HasKey("save1Gem"));
}

TEST_F(Saving, TheSaveButtonAlwaysTellsTheTruth) {
  BreakSaving();
  SaveGame();
  // A second press with the same failure gets the same answer again, since the player asked for
  // it.
  SaveGame();
  MendSaving();
  SaveGame();
  EXPECT_THAT(log_.lines, ElementsAre(Text(Notice::SaveRefusedDamaged), Text(Notice::SaveRefusedDamaged),
                                      Text(Msg::Saved)));
}

TEST_F(Saving, AFailureThatGoesOnIsToldAtEverySaveWithItsCauseAndSoIsItsEnd) {
  const TempDir folder;
  // Open hands back its trouble, so a false result means that the store is open.
  ASSERT_FALSE(Store::Open(folder.Path()));
  {
    // No write can grow a file while this object lives. The block ends its effect before the saves
    // that should succeed.
    const DiskLimit full(0);
    for (int save = 0; save < 31; ++save) {
      AutoSave();
      Scheduler::Advance(10);
    }
  }
  EXPECT_THAT(log_.tips, ElementsAre(Text(Notice::SaveFailedNoSpace)));
  // The first failure comes as a tip and the 30 after it as plain lines, 31 messages for 31 saves.
  EXPECT_EQ(log_.lines.size(), 30);
  EXPECT_EQ(log_.Count(Text(Notice::SaveFailedNoSpace)), 31);

  log_.Clear();
  // The first save that works again reports the recovery, and the second has nothing new to say.
  // The refusal after that is a new failure and comes as a tip again.
  EXPECT_TRUE(SaveNow());
  EXPECT_TRUE(SaveNow());
  BreakSaving();
  EXPECT_FALSE(SaveNow());
  EXPECT_THAT(log_.lines, ElementsAre(Text(Msg::Saved)));
  EXPECT_THAT(log_.tips, ElementsAre(Text(Notice::SaveRefusedDamaged)));
}

// A game that would not load is not saved, nor what it changed of the device, but the player's own switches
// are theirs: they are on disk at once, and a quit then ends well.
TEST_F(Saving, AGameThatWouldNotLoadKeepsThePlayersSwitchesAndNothingElse) {
  const TempDir folder;
  ASSERT_FALSE(Store::Open(folder.Path()));
  // Puts a sound game on disk first, so that the later reads can tell old values from new ones.
  ASSERT_TRUE(SaveNow());
  BreakSaving();
  Store::SetYes(DeviceKeys::SoundOn, false);
  Store::SetYes(DeviceKeys::MusicOn, false);
  // This key also belongs to the device, but it is not one of the player's switches, so it must
  // wait together with the game.
  Store::SetInt(DeviceKeys::CarryOverGems, 7);
  ++Player::Gem;
  EXPECT_THAT(CommitFrame(), testing::Optional(testing::HasSubstr("HerbLevel")));
  EXPECT_EQ(Store::LastCause(), Store::Cause::None) << "the store itself did not fail";
  EXPECT_TRUE(Store::HasUncommitted());
  // Opening the folder again replaces what is in memory with what reached the disk.
  ASSERT_FALSE(Store::Open(folder.Path()));
  EXPECT_EQ(Store::GetString(DeviceKeys::SoundOn), "no");
  EXPECT_EQ(Store::GetString(DeviceKeys::MusicOn), "no");
  EXPECT_FALSE(Store::HasKey(DeviceKeys::CarryOverGems));
  EXPECT_EQ(SavedGems(), 0);
}

// A save that fails names what is wrong, and the file or the folder that it is about.
TEST_F(Saving, AFailureIsToldAsWhatItIs) {
  const TempDir folder;
  const std::filesystem::path file = folder.Path() / "store.sqlite";
  ASSERT_FALSE(Store::Open(folder.Path()));
  ASSERT_TRUE(SaveNow());
  // Tries the mark on the folder and takes it off again, since not every system or user may set
  // it. The cases that need it are skipped where this fails.
  const bool canMark = MarkImmutable(folder.Path(), true) && MarkImmutable(folder.Path(), false);
  struct Case {
    std::filesystem::path place;
    // The lambdas below capture nothing, which is what lets them be stored as plain function
    // pointers.
    bool (*spoil)(const std::filesystem::path&);
    bool (*mend)(const std::filesystem::path&);
    TextId told;
    bool asPlayer;  // an immutable mark binds root too; permissions bind only a player
  };
  const Case cases[] = {
      {folder.Path(), [](const auto& at) { return MarkImmutable(at, true); },
       [](const auto& at) { return MarkImmutable(at, false); }, Notice::SaveFailedFolderImmutable, false},
      {file, [](const auto& at) { return MarkImmutable(at, true); },
       [](const auto& at) { return MarkImmutable(at, false); }, Notice::SaveFailedImmutable, false},
      {folder.Path(), [](const auto& at) { return chmod(at.c_str(), 0555) == 0; },
       [](const auto& at) { return chmod(at.c_str(), 0755) == 0; }, Notice::SaveFailedFolderReadOnly, true},
  };
  for (const Case& c : cases) {
    if (!canMark && !c.asPlayer) continue;
    // Gives the save something new to write, so that it has to touch the spoiled place.
    ++Player::Gem;
    log_.Clear();
    {
      // The player's rights last until the end of the block, so the place is spoiled, tried and
      // mended under the same user. Root would pass the permission bits and the save would
      // succeed.
      std::optional<AsPlayer> player;
      if (c.asPlayer) player.emplace(folder.Path());
      ASSERT_TRUE(c.spoil(c.place));
      EXPECT_FALSE(SaveNow());
      ASSERT_TRUE(c.mend(c.place));
    }
    EXPECT_THAT(log_.tips, ElementsAre(Text(c.told))) << Text(c.told);
    // Proves that the place is usable again and leaves a good state for the next case.
    EXPECT_TRUE(SaveNow());
  }
}

}  // namespace
