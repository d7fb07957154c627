/*
 * Pins down what InitData leaves in the global state, partly by reading fields and partly through
 * StateSnapshot, which writes the running game to a spare slot and reads it back by key. The other
 * tests dirty the state first and check that a new game or a reset row shows no trace of it. As
 * the state outlives a test, they begin by setting up what they rely on.
 */
#include <gmock/gmock.h>

#include "slot_snapshot.h"
#include "state/game_data.h"
#include "support/filled_state.h"
#include "text/text.h"

namespace {

using namespace GameData;
using testing::Each;
using testing::ElementsAre;

TEST(NewGame, StartsUnfoundedWithTheTablesValues) {
  InitData();
  // A game without people or sect heads must already pass the damage check.
  EXPECT_EQ(FindDamage(), std::nullopt);
  EXPECT_EQ(Npc::Count(), 0);
  EXPECT_EQ(Player::Money, 800'000);
  EXPECT_EQ(Player::OurItemsCount, std::vector(97, 0));
  EXPECT_EQ(Skill::StudyLevel, std::vector(9, None));
  EXPECT_THAT(WeaponMaker::RecipeState, ElementsAre(1, 0, 0, 0, 0, 0, 0, 0, 0));
  // Relations are held from both sides, so the 201 between sects 2 and 3 stands in both rows.
  EXPECT_THAT(Schools::Relation[2], ElementsAre(0, 0, 0, 201, 0, 0));
  EXPECT_THAT(Schools::Relation[3], ElementsAre(0, 0, 201, 0, 0, 0));
  EXPECT_THAT(Schools::HeadId, Each(None));
}

// The values in which a new game differs from a freshly started program, as the slot stores them: the
// draws open at once, the page space starts cooling down, and no timer runs.
TEST(NewGame, StartsEveryTimerAndCounterWhereAGameBegins) {
  InitData();
  const auto slot = StateSnapshot();
  const std::pair<const char*, int> ints[] = {
      {"ShareAwardLeft", 4},          {"ChouLeftTime", 1},
      {"Chou_Ad_Cooldown", 0},        {"Chou2_Ad_Cooldown", 0},
      {"MaxStudentNum", 10},          {"GodBookSpace_State", 2},
      {"GodBookSpace_LeftTime", 600}, {"GodBookSpace_StudentId", -1},
      {"Feisheng_Time", -1},          {"Max_Power", -1},
      {"AwardLeftTime", 180},         {"Head_Energy", 200},
      {"Herb_MaterialLevel", -1},     {"Skill_LessonState", -1},
      {"Business_State", 0},          {"Event_WorldEventType", -1},
      {"Event_KnockoutState", -1},    {"Event_KnockoutLeftTime", -1},
  };
  // A snapshot entry holds the same key read as int, as float and as text, and std::get picks the
  // reading by its type. A key that the slot does not know makes at() throw.
  for (const auto& [key, value] : ints) EXPECT_EQ(std::get<int>(slot.at(key)), value) << key;

  const std::pair<const char*, float> floats[] = {
      {"Management_StudyPolicyLeftTime", -1},
      {"Skill_StudyAffairsLeftTime", -1},
      {"Skill_ReplaceLeftTime", -1},
      {"Herb_HerbLeftTime", 461},
      {"Herb_HerbProduceLefeTime", -1},
      {"Herb_HerbUpgradeLefeTime", -1},
      {"Event_SchoolDreamland_LeftTime", -1},
      {"Event_WorldEventLeftTime", -1},
      {"Exorcist_LeftTime", 300},
      {"Business_LeftTime", 180},
      {"TrainParam", 1},
      {"MortalInfluence", 1},
  };
  for (const auto& [key, value] : floats) EXPECT_EQ(std::get<float>(slot.at(key)), value) << key;

  // Lists are stored as one text joined by '|'. In GodBook_School the position is the page and the
  // number its owner: the first six pages go to sects 0 to 5, the last three to nobody.
  const std::pair<const char*, std::string> texts[] = {
      {"Name", "第一门派"},
      {"Head_Name", "???"},
      {"WorldTime", "1|1"},
      {"GodBook_School", "0|1|2|3|4|5|-1|-1|-1"},
      {"AdViewMark", "0|0|0|0|0"},
      {"Skill_ElderId", "-1|-1|-1"},
      {"Exorcist_ExorcistId", "-1|-1"},
      {"Scene_SchoolId", "-1|-1|-1|-1|-1|-1|-1|-1|-1|-1|-1|-1"},
      {"Schools_SceneId", "-1|-1|-1|-1|-1|-1"},
      {"Schools_WorldEvent_ArmyState", "-1|-1|-1|-1|-1|-1"},
  };
  for (const auto& [key, value] : texts) EXPECT_EQ(std::get<std::string>(slot.at(key)), value) << key;
  EXPECT_EQ(Player::Goal, std::vector(23, 0));
  EXPECT_EQ(Player::killKunState, std::vector(24, 0));
  EXPECT_EQ(Management::StudyFinishState, std::vector(22, 0));
}

TEST(NewGame, KeepsNothingOfTheGameBefore) {
  InitData();
  const auto fresh = StateSnapshot();
  FillState(20, 5);
  // FillState leaves these two at their starting values, so they are changed by hand to show that
  // they are reset too.
  World::Time = {70, 9};
  Herb::ElderId[2] = 7;
  InitData();
  EXPECT_EQ(StateSnapshot(), fresh);
}

TEST(NewGame, EveryGameGetsTheCarryOverGemsUpToTheCap) {
  // INT_MAX is cut to the cap and INT_MIN raised to 0. The stored number itself stays as it was,
  // so the next new game receives it again.
  for (const auto& [carried, gems] : {std::pair{1500, 1500}, {INT_MAX, 999'999'999}, {INT_MIN, 0}}) {
    Store::SetInt("leftgem", carried);
    InitData();
    EXPECT_EQ(Player::Gem, gems);
    EXPECT_EQ(Player::AllGem, 0);
    EXPECT_EQ(Store::GetInt("leftgem"), carried);
  }
  // The key belongs to no slot, and a later InitData in this process would still pick it up.
  Store::DeleteKey("leftgem");
}

TEST(NewGame, SkillNamesStayInTheLanguageOfTheirMaking) {
  // InitData makes the names, so the language has to be set before it; the switch afterwards does
  // not reach them.
  LanguageBase::Language = LanguageBase::Traditional;
  InitData();
  LanguageBase::Language = LanguageBase::Simplified;
  EXPECT_EQ(Skill::SkillName[1], "不滅大道");
}

TEST(Rows, AReusedNpcRowIsAsBlankAsANewOne) {
  // Twenty people fill rows 0 to 19, so the appended row is 20. With no more than an icon and a
  // sect it must pass the damage check.
  FillState(20, 0);
  const int added = Npc::AppendRow();
  Npc::IconId[added] = 20;
  Npc::School[added] = PlayerSchool;
  EXPECT_EQ(added, 20);
  EXPECT_EQ(FindDamage(), std::nullopt);

  // FillState gave person 12 a buff, so the reset has something to clear. The row stays in place,
  // and its neighbour keeps its name.
  Npc::ResetRow(12);
  EXPECT_EQ(Npc::Count(), 21);
  EXPECT_EQ(Npc::Buff[0][12], None);
  EXPECT_EQ(Npc::SkillProgress[3][12], 0);
  EXPECT_EQ(Npc::Name[12], "");
  EXPECT_EQ(Npc::Name[13], "弟子13");
}

}  // namespace
