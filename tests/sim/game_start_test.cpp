/*
 * Checks what StartGame makes of the slot that SaveIndex names: a new game, a continued one, or a
 * refusal when the slot is invalid or damaged. The tests plant keys in Store or save a prepared
 * world, start again and read GameData. What was not saved before a restart is lost, and several
 * tests rely on that.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include "core/clock.h"
#include "core/store.h"
#include "design/game_define.h"
#include "sim/game_start.h"
#include "sim/npc_factory.h"
#include "sim/saving.h"
#include "sim/world_clock.h"
#include "state/game_data.h"
#include "support/world.h"

using namespace GameData;
using namespace GameLogic;
using testing::Contains;
using testing::ElementsAre;

namespace {

TEST(GameStart, TheFirstGameIsMadeWhateverTheFlagSaysAndKeepsItsLanguage) {
  Store::Close();
  Clock::Set(*Clock::ParseUtc("2030-01-30 12:00:00"));
  Store::SetString("SaveIndex", "1");
  // The flag claims a game in slot 1 although none of its data was written, and a new game must
  // still be made there.
  Store::SetYes("SaveIndex-1", true);
  LanguageBase::Language = LanguageBase::Traditional;
  ASSERT_EQ(StartGame(), StartResult::Started);
  // The language is a global, so it is put back before the checks and does not leak into later
  // tests.
  LanguageBase::Language = LanguageBase::Simplified;

  EXPECT_TRUE(Store::IsYes("DearPlayer"));
  EXPECT_EQ(Store::GetInt("Language"), LanguageBase::Traditional);
  EXPECT_EQ(Store::GetString("save1Money"), "800000");
  EXPECT_EQ(Player::OurItemsCount[41], 8);
  EXPECT_EQ(std::reduce(Player::OurItemsCount.begin(), Player::OurItemsCount.end()), 30);
  // From 30 January the day marks reach three days ahead, over the end of the month, and the
  // fourth day has none.
  EXPECT_EQ(Store::GetString("2030-02-02"), "canget");
  EXPECT_FALSE(Store::HasKey(Clock::LocalDate(4)));
  EXPECT_TRUE(TimeGo);
}

TEST(GameStart, ASlotWithAGameIsContinuedWhateverItsFlagsSayUntilThePlayerAsksForANewOne) {
  FoundWorld();
  Player::OurItemsCount[41] = 1;
  Store::SetString(Clock::LocalDate(), "got");
  ASSERT_TRUE(SaveNow());
  // Never saved, so the restart must bring back the 1. The day's "got" must survive as well and
  // not turn into "canget" again.
  Player::OurItemsCount[41] = 2;

  RestartGame();
  EXPECT_EQ(Player::OurItemsCount[41], 1);
  EXPECT_EQ(Store::GetString(Clock::LocalDate()), "got");
  EXPECT_THAT(Scene::NpcList[HomeScene], ElementsAre(0));

  // Damaged marks: the slot is the truth, and the marks are put right with the next save.
  SetSlotUsed("0", false);
  Store::DeleteKey("DearPlayer");
  RestartGame();
  EXPECT_EQ(Player::OurItemsCount[41], 1);
  EXPECT_TRUE(HasPlayed() && Store::IsYes("DearPlayer"));

  AskForNewGame("0");
  RestartGame();
  // Disciples and masters come with the founding of a sect, so a count of 0 tells the new game
  // from the saved one.
  EXPECT_EQ(Npc::Count(), 0);
  EXPECT_TRUE(IsSlotUsed("0"));
  RestartGame();
  EXPECT_EQ(Npc::Count(), 0) << "a request is for one start";
}

TEST(GameStart, AnInvalidSlotStartsNothing) {
  StartNewGame();
  // Near misses of a valid slot, such as "3" and "00", count as invalid too. The refusal also ends
  // the game that was loaded before and stops its clock.
  for (const char* slot : {"", "3", "-1", "00", "x"}) {
    Store::SetString("SaveIndex", slot);
    EXPECT_EQ(StartGame(), StartResult::InvalidSlot) << slot;
    EXPECT_FALSE(IsGameLoaded());
    EXPECT_FALSE(TimeGo);
  }
}

TEST(GameStart, ADamagedSlotIsRefusedAndNeverOverwritten) {
  FoundWorld();
  ASSERT_TRUE(SaveNow());
  Store::SetString("save0Npc_Level", "1|oops");
  EXPECT_EQ(StartGame(), StartResult::Refused);

  // Each way of saving is tried after the refusal, since a single write would replace the damaged
  // text with the state in memory.
  EXPECT_FALSE(SaveNow());
  AutoSave();
  SaveGame();
  OnApplicationPause(true);
  EXPECT_EQ(Store::GetString("save0Npc_Level"), "1|oops");

  // Another slot can still be started, and doing so must leave the damaged one as it was.
  Store::SetString("SaveIndex", "2");
  SetSlotUsed("2", false);
  EXPECT_EQ(StartGame(), StartResult::Started);
  EXPECT_EQ(Store::GetString("save0Npc_Level"), "1|oops");
}

TEST(GameStart, ALoadEndsWhatTheLastSceneWasInTheMiddleOf) {
  FoundWorld();
  const int picked = AddDisciple(4);
  // Opened but not started: the load sends the picked disciple back to study. A running dreamland,
  // tested further down, keeps its disciple.
  Event::SchoolDreamland_State = DreamlandState::Ready;
  Npc::State[picked] = NpcState_SchoolDreamland;
  const int seaMonster = NpcManager::CreateNpc_(GameDefine::KunList[0], None);
  Schools::EnemySchoolId[1] = 2;
  Schools::EnemySchoolId[2] = 1;
  // A battle cannot be resumed in its middle, so after the load the war is back at the melee.
  Schools::State[2] = WarState::Battle;
  ASSERT_TRUE(SaveNow());

  RestartGame();
  EXPECT_EQ(Npc::State[picked], NpcState_Study);
  EXPECT_EQ(Npc::Death[seaMonster], 1);
  EXPECT_EQ(Schools::State[2], WarState::Melee);

  Event::SchoolDreamland_State = DreamlandState::Running;
  Npc::State[picked] = NpcState_SchoolDreamland;
  ASSERT_TRUE(SaveNow());
  RestartGame();
  EXPECT_EQ(Npc::State[picked], NpcState_SchoolDreamland);
}

TEST(GameStart, TheMasterOfAnAscendedGameIsRestoredOncePerInstallation) {
  FoundWorld();
  // Four skills are known, but the restored master gets 2, 3 and 6 with the last place empty; 5 is
  // not given.
  for (const int skill : {2, 3, 5, 6}) Skill::StudyLevel[skill] = 1;
  Player::AllDone = 1;
  Npc::Death[0] = 1;
  Npc::Level[0] = 1;
  ASSERT_TRUE(SaveNow());

  RestartGame();
  EXPECT_EQ(Npc::Death[0], 0);
  EXPECT_EQ(Npc::Level[0], 5);
  EXPECT_THAT((std::array{Npc::Skill[0][0], Npc::Skill[1][0], Npc::Skill[2][0], Npc::Skill[3][0]}),
              ElementsAre(2, 3, 6, None));
  EXPECT_THAT(Scene::NpcList[HomeScene], Contains(0));

  // Nothing was saved since the first restart, so the slot still holds the master of level 1. It
  // stays at 1 because the restoration has already been used.
  RestartGame();
  EXPECT_EQ(Npc::Level[0], 1);
}

}  // namespace
