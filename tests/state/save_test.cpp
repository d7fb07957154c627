/*
 * Follows a game from the global state into a slot and back. Save writes a key per field under
 * "save" and SaveIndex, FindSlotDamage inspects a slot without loading it, and Load takes it over
 * or refuses it. The tests start from a filled game in slot "1", spoil either the stored keys or
 * the running state, and expect a complete load or a refusal that changes nothing. Those about the
 * disk open the store on a temporary folder.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <sstream>

#include "slot_format.h"
#include "slot_snapshot.h"
#include "state/game_data.h"
#include "state/store_arrays.h"
#include "support/disk_limit.h"
#include "support/filled_state.h"
#include "support/temp_dir.h"

namespace {

using namespace GameData;
using testing::Each;
using testing::ElementsAre;
using testing::Optional;
using testing::StartsWith;

// A game in mid-play, saved in slot "1".
class SaveTest : public testing::Test {
 protected:
  void SetUp() override {
    Store::Close();
    // Save writes to the slot named here, so this has to come before Refill.
    SaveIndex = "1";
    Refill();
  }

  void TearDown() override { Store::Close(); }

  // Makes both the running game and its slot whole again, which lets a loop spoil one thing per
  // round. A failed assertion leaves this function but not the test that called it.
  static void Refill() {
    FillState(20, 5);
    ASSERT_TRUE(Save());
  }

  // Changes one value of a stored slot. A key of the Int kind holds a single number and ignores
  // the row; otherwise the list is read, changed at that row and written back. A key that is no
  // list of ints, or a row beyond its end, throws.
  static void SetCell(const std::string& key, int row, int value) {
    if (Store::KindOf(key) == Store::Kind::Int) return Store::SetInt(key, value);
    auto values = StoreArrays::GetIntArray(key).value();
    values.at(row) = value;
    StoreArrays::SetIntArray(key, values);
  }

  // Slot "1" is turned away while another game runs in slot "2", and neither is touched.
  static void ExpectRefused() {
    // The running game is a new one, unlike the filled game in the slot, so that a field taken
    // over before the refusal would show in the snapshot.
    InitData();
    SaveIndex = "2";
    const auto state = StateSnapshot();
    const auto slot = SlotSnapshot("1");
    EXPECT_FALSE(Load("1"));
    EXPECT_EQ(SaveIndex, "2");
    // Compared inside EXPECT_TRUE, because EXPECT_EQ would print both maps in full on a failure.
    EXPECT_TRUE(StateSnapshot() == state);
    EXPECT_TRUE(SlotSnapshot("1") == slot);
    // The next Refill has to save into slot "1" again.
    SaveIndex = "1";
  }
};

TEST_F(SaveTest, KeysAndKindsNeverChange) {
  std::istringstream format(SlotFormat);
  std::vector<std::string> keys;
  for (std::string word; format >> word;) {
    // A word is a key suffix, with ":i" or ":f" after it for single numbers. Without a colon, find
    // gives npos and substr keeps the whole word.
    const std::string& key = keys.emplace_back("save1" + word.substr(0, word.find(':')));
    if (word.ends_with(":i")) {
      EXPECT_EQ(Store::KindOf(key), Store::Kind::Int) << key;
    } else if (word.ends_with(":f")) {
      EXPECT_EQ(Store::KindOf(key), Store::Kind::Float) << key;
    } else {
      // An empty list is stored by having no key, so Missing is allowed here.
      EXPECT_THAT(Store::KindOf(key), testing::AnyOf(Store::Kind::String, Store::Kind::Missing)) << key;
    }
  }
  EXPECT_EQ(keys.size(), 255u);
  EXPECT_EQ(SlotKeys("1"), keys);
  // These two keys differ in the case of one letter and hold different columns, so keys must be
  // told apart by case.
  EXPECT_THAT(Store::GetString("save1Npc_prefabId"), StartsWith("-1|-1|"));
  EXPECT_THAT(Store::GetString("save1Npc_PrefabId"), StartsWith("1|1|"));
  // FillState puts skill slot + 2 into the later slots, which makes 3 for slot 1, stored as
  // Skill02.
  EXPECT_THAT(Store::GetString("save1Npc_Skill02"), StartsWith("3|3|"));
}

TEST_F(SaveTest, AGameComesBackFromDiskAsItWas) {
  const TempDir folder;
  ASSERT_FALSE(Store::Open(folder.Path()));
  // Far beyond 32 bits, so it shows that money is not cut to an int on the way.
  Player::Money = 99'999'999'999'999;
  // Kept aside as floats, since the snapshot holds lists as text of seven digits and would not
  // show a loss beyond them.
  const auto talents = Npc::Talent;
  const auto before = StateSnapshot();
  ASSERT_TRUE(Save());

  InitData();
  SaveIndex = "0";
  // Opened again so that the game is read from the folder and not from what memory still holds.
  ASSERT_FALSE(Store::Open(folder.Path()));
  EXPECT_EQ(FindSlotDamage("1"), std::nullopt);
  EXPECT_EQ(Npc::Count(), 0) << "looking is not loading";

  ASSERT_TRUE(Load("1"));
  EXPECT_EQ(SaveIndex, "1");
  EXPECT_EQ(StateSnapshot(), before);
  EXPECT_EQ(Player::Money, 99'999'999'999'999);
  EXPECT_EQ(Npc::Talent, talents);
  // Exact equality holds because a single float is stored as a Float; through the text of a list
  // it would come back as 0.3333333f, a different number.
  EXPECT_EQ(Skill::StudyAffairsLeftTime, 1.0f / 3);
}

// So that a long game's autosave does not write its whole record every time.
TEST_F(SaveTest, ALongRecordIsKeptInPagesAndComesBackWhole) {
  FillState(20, 2'500);
  const std::vector<std::string> record = Player::EventRecord;
  ASSERT_TRUE(Save());
  const auto linesOf = [](const char* key) { return StoreArrays::GetStringArray(key).value().size(); };
  // 2'500 lines make pages of 1000, 1000 and 500. The first page keeps the plain key and the
  // numbering starts at @2.
  EXPECT_EQ(linesOf("save1EventRecord"), 1000u);
  EXPECT_EQ(linesOf("save1EventRecord@2"), 1000u);
  EXPECT_EQ(linesOf("save1EventRecord@3"), 500u);
  EXPECT_FALSE(Store::HasKey("save1EventRecord@4"));
  const auto saved = StateSnapshot();
  InitData();
  ASSERT_TRUE(Load("1"));
  EXPECT_EQ(Player::EventRecord, record);
  EXPECT_EQ(StateSnapshot(), saved);

  // A save from before pages holds every line under the one key.
  std::string whole;
  for (const std::string& line : record) whole.append(line).append("\n");
  // The last newline has to go, or the text would read as one more, empty line.
  whole.pop_back();
  Store::SetString("save1EventRecord", whole);
  Store::DeleteKey("save1EventRecord@2");
  Store::DeleteKey("save1EventRecord@3");
  InitData();
  ASSERT_TRUE(Load("1"));
  EXPECT_EQ(Player::EventRecord, record);
  ASSERT_TRUE(Save());
  EXPECT_EQ(linesOf("save1EventRecord"), 1000u);

  // A page lost, and with it the lines after it, is damage; a shorter record leaves no page behind it.
  const std::string middle = Store::GetString("save1EventRecord@2");
  Store::DeleteKey("save1EventRecord@2");
  // The prefix also fits EventRecordType, so the message may name either of the two columns that
  // no longer match.
  EXPECT_THAT(FindSlotDamage("1"), Optional(StartsWith("EventRecord")));
  Store::SetString("save1EventRecord@2", middle);
  EXPECT_EQ(FindSlotDamage("1"), std::nullopt);
  // The refilled game has five lines, so its save must remove pages 2 and 3; left behind, they
  // would be read as part of the new record.
  Refill();
  EXPECT_FALSE(Store::HasKey("save1EventRecord@2"));
  EXPECT_FALSE(Store::HasKey("save1EventRecord@3"));
  EXPECT_TRUE(Load("1"));
}

TEST_F(SaveTest, ANewGameReplacesItsOwnSlotAndNoOther) {
  const auto played = SlotSnapshot("1");
  InitData();
  SaveIndex = "2";
  ASSERT_TRUE(Save());
  EXPECT_EQ(SlotSnapshot("1"), played);

  SaveIndex = "1";
  ASSERT_TRUE(Save());
  // Slot "1" held a played game and slot "2" nothing, yet both must now be alike.
  EXPECT_EQ(SlotSnapshot("1"), SlotSnapshot("2"));
  // The filled game had one journalist and a new one has none. An empty list must delete the old
  // key, not leave it standing.
  EXPECT_FALSE(Store::HasKey("save1Journalists"));
  EXPECT_TRUE(Load("1"));
}

TEST_F(SaveTest, OddStatesThatPlayReachesAreAccepted) {
  Player::AllDone = 1;
  Player::Chou_Ad_Cooldown = -5'000'000;
  Player::Name = "a|b\nc";
  World::Time = {5000, 60};
  World::GodBook_School.fill(None);
  for (auto& page : Schools::GodBook) page.assign(page.size(), -1);
  Schools::Power[3] = -550;
  Business::State = TradeState::Suspended;
  Npc::Name[7] = "two\nlines";
  Npc::Death[8] = 1;
  // A dead person may be without a sect.
  Npc::School[8] = None;
  Npc::Lifespan[9] = -300;
  Npc::Skill[0][10] = None;
  // A level left over in an empty skill slot is not held against the save.
  Npc::SkillLevel[0][10] = 9;
  Npc::State[11] = NpcState_Fight;
  Npc::State[12] = NpcState_Injury;
  ASSERT_TRUE(Save());
  ASSERT_TRUE(Load("1"));
  EXPECT_EQ(Player::Name, "a|b\nc");
  // The names of all people share one text with a newline between them, so a newline inside a name
  // becomes a space. The player's name has a key of its own and keeps both '|' and newline.
  EXPECT_EQ(Npc::Name[7], "two lines");
  // Someone saved in the middle of a fight comes back studying, while an injury lasts.
  EXPECT_EQ(Npc::State[11], NpcState_Study);
  EXPECT_EQ(Npc::State[12], NpcState_Injury);
}

TEST_F(SaveTest, MissingKeysAndShortListsAreMadeGood) {
  for (const char* suffix : {"Money", "Name", "Head_Energy", "Herb_HerbLeftTime", "Journalists", "Goal",
                             "killKunState", "WorldTime", "GodBook_School", "Skill_ElderId", "AdViewMark"}) {
    Store::DeleteKey(std::string("save1") + suffix);
  }
  Store::SetString("save1OurItemsCount", "4|5");
  // Longer than the 22 entries of a new game; the extra ones are kept, while the short list above
  // is filled up to 97.
  StoreArrays::SetIntArray("save1Management_StudyFinishState", std::vector(30, 1));
  // Differs from the starting date, so that 1|1 after loading must come from Load and not from the
  // state left standing.
  World::Time = {9, 9};

  ASSERT_TRUE(Load("1"));
  EXPECT_EQ(Player::Money, 0);
  EXPECT_EQ(Player::Name, "");
  EXPECT_EQ(Head::Energy, 0);
  EXPECT_EQ(Herb::HerbLeftTime, 0);
  EXPECT_THAT(Player::Journalists, testing::IsEmpty());
  EXPECT_EQ(Player::Goal, std::vector(23, 0));
  EXPECT_EQ(Player::killKunState, std::vector(24, 0));
  EXPECT_THAT(World::Time, ElementsAre(1, 1));
  EXPECT_THAT(World::GodBook_School, ElementsAre(0, 1, 2, 3, 4, 5, None, None, None));
  EXPECT_THAT(Skill::ElderId, Each(None));
  EXPECT_EQ(Player::OurItemsCount.size(), 97u);
  EXPECT_EQ(Player::OurItemsCount[1], 5);
  EXPECT_EQ(Management::StudyFinishState.size(), 30u);
}

TEST_F(SaveTest, EveryKeyIsCheckedForItsKind) {
  for (const std::string& key : SlotKeys("1")) {
    if (Store::KindOf(key) == Store::Kind::Int) {
      Store::SetString(key, "1");
    } else {
      Store::SetInt(key, 1);
    }
    // The first five letters are "save1". The space after the key matters: Npc_Skill02 must not
    // pass for Npc_Skill02Level.
    EXPECT_THAT(FindSlotDamage("1"), Optional(StartsWith(key.substr(5) + " ")));
    // Saving writes the whole slot again, which restores the right kind before the next key is
    // spoiled.
    ASSERT_TRUE(Save());
  }
}

TEST_F(SaveTest, EveryColumnMustBeAsLongAsItsSisters) {
  for (const std::string& key : SlotKeys("1")) {
    const auto isOf = [&](const char* prefix) { return key.find(prefix) == 5; };
    if (!std::ranges::any_of(
            std::array{"Npc_", "Buff_", "News_", "Belief_", "Schools_", "Scene_", "EventRecord"}, isOf))
      continue;
    const std::string text = Store::GetString(key);
    // Cuts off the last entry: "3|4|5" becomes "3|4". FillState gives these tables at least two
    // rows, so there is a separator to find.
    Store::SetString(key, text.substr(0, text.find_last_of("|\n")));
    EXPECT_FALSE(Load("1")) << key;
    Store::DeleteKey(key);
    // A missing column counts as an empty one, which is just as much at odds with its sisters.
    EXPECT_FALSE(Load("1")) << key;
    Store::SetString(key, text);
  }
  EXPECT_TRUE(Load("1"));
}

// An empty text is not the same as a missing key, which would be made good. The AllMoney number
// exceeds 64 bits, and nan and inf are refused although they are valid floats elsewhere.
TEST_F(SaveTest, UnreadableTextIsRefused) {
  for (const auto& [suffix, text] : {std::pair{"Money", "12x"},
                                     {"Money", ""},
                                     {"AllMoney", "99999999999999999999"},
                                     {"WorldTime", "5"},
                                     {"Herb_ElderId", "-1|-1|-1|-1"},
                                     {"Buff_LeftTime", "1|nan"},
                                     {"Buff_LeftTime", "inf|1"},
                                     {"Skill_StudyLevel", "4|-1"},
                                     {"Journalists", "1|2|3|4"}}) {
    SCOPED_TRACE(suffix);
    Refill();
    Store::SetString(std::string("save1") + suffix, text);
    ExpectRefused();
  }
  EXPECT_FALSE(Load("0")) << "a slot without any key";
}

TEST_F(SaveTest, WhatWouldLeadARuleOutOfItsTablesIsRefused) {
  // One cell is changed in an otherwise whole game, so the refusal is due to that cell. The
  // numbers follow from FillState: its people are rows 0 to 19, so head 20 is one too far, and its
  // buffs are rows 0 and 1, so buff 2 does not exist. Row 6 is the boss, who may not join a sect.
  // Sects 1 and 2 are each other's enemies, so clearing one side leaves the other pointing at a
  // sect that does not point back.
  const struct {
    const char* suffix;
    int row, value;
  } cases[] = {
      // Beyond the field's own bounds.
      {"Npc_Level", 7, -1},
      {"Npc_Skill06", 7, 9},
      {"Npc_State", 7, 12},
      {"Npc_PrefabId", 7, 94},
      {"Npc_Buff03", 7, 2},
      {"Npc_Attack", 7, INT_MAX},
      {"Herb_HeadId", 0, 20},
      {"Journalists", 0, -1},
      {"Schools_ZhenLevel", 0, 20},
      {"WorldTime", 0, 0},
      // At odds with another field.
      {"WorldTime", 1, 61},
      {"Npc_Level", 7, 13},
      {"Npc_School", 6, 0},
      {"Npc_School", 1, -1},
      {"Npc_Skill02Level", 7, 6},
      {"Npc_Fabao01", 7, 42},
      {"Npc_Department", 7, 50},
      {"Npc_Position", 7, 1},
      {"Npc_State", 7, NpcState_Move},
      {"Npc_HeadIcon04", 7, -1},
      {"Buff_NpcId", 0, -1},
      {"Belief_MonsterId", 0, -1},
      {"Schools_SceneId", 0, -1},
      {"Schools_HeadId", 3, -1},
      {"Schools_HeadId", 3, 6},
      {"Schools_EnemySchoolId", 2, -1},
      {"Schools_EnemySchoolId", 0, 0},
      {"Skill_StudyLevel", 0, 12},
      {"Skill_StudyLevel", 0, -1},
      {"Skill_StudyLevel", 3, 6},
      {"Skill_ReplaceId", 0, 0},
      {"Event_WorldEventParam01", 0, 0},
      {"Event_WorldEventParam01", 0, 20},
  };
  for (const auto& [suffix, row, value] : cases) {
    SCOPED_TRACE(std::string(suffix) + " = " + std::to_string(value));
    Refill();
    SetCell(std::string("save1") + suffix, row, value);
    ExpectRefused();
  }
}

TEST_F(SaveTest, AGameThatWouldNotLoadDoesNotReplaceTheLastGoodSave) {
  const auto good = SlotSnapshot("1");
  Player::Money = 1;
  // The damage sits in one field, but the harmless change to Money must not reach the slot either.
  Npc::Talent[3] = NAN;
  EXPECT_FALSE(Save());
  EXPECT_EQ(SlotSnapshot("1"), good);
}

TEST_F(SaveTest, AFullDiskIsReportedAndLeavesTheOldGameWhole) {
  const TempDir folder;
  ASSERT_FALSE(Store::Open(folder.Path()));
  ASSERT_TRUE(Save());
  const auto good = SlotSnapshot("1");

  // The record alone is about 1 MB, 10'000 lines of nearly 100 bytes, far above the limit set
  // below.
  FillState(100, 10'000);
  {
    const DiskLimit limit(400'000);
    EXPECT_FALSE(Save());
  }
  // The limit has ended with its block. Opening again shows what is really on disk, not the larger
  // game still in memory.
  ASSERT_FALSE(Store::Open(folder.Path()));
  EXPECT_EQ(SlotSnapshot("1"), good);
}

TEST_F(SaveTest, TheSummaryShowsWhatItCanOfAnySlot) {
  const auto summary = [] {
    const SlotSummary found = SummarizeSlot("1");
    return std::tuple(found.Name, found.Power, found.MainSkill, found.SceneId);
  };
  // The highest level is 3 at position 2, so the main skill is 2.
  Store::SetString("save1Skill_StudyLevel", "0|-1|3|2");
  EXPECT_EQ(summary(), std::tuple("第一门派", 9000, 2, 0));

  Store::SetInt("save1Name", 3);
  Store::SetString("save1Schools_Power", "much");
  Store::SetString("save1Skill_StudyLevel", "0|0|0|1|1|1|1|1|1|1|1");
  // The scenes are numbered 0 to 11, so 12 is one too far and gives None. The other spoiled fields
  // likewise fall back one by one instead of spoiling the whole summary.
  Store::SetString("save1Schools_SceneId", "12");
  EXPECT_EQ(summary(), std::tuple("", 0, None, None));
}

}  // namespace
