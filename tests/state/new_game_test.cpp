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
  EXPECT_EQ(FindDamage(), std::nullopt);
  EXPECT_EQ(Npc::Count(), 0);
  EXPECT_EQ(Player::Money, 800'000);
  EXPECT_EQ(Player::OurItemsCount, std::vector(97, 0));
  EXPECT_EQ(Skill::StudyLevel, std::vector(9, None));
  EXPECT_THAT(WeaponMaker::RecipeState, ElementsAre(1, 0, 0, 0, 0, 0, 0, 0, 0));
  EXPECT_THAT(Schools::Relation[2], ElementsAre(0, 0, 0, 201, 0, 0));
  EXPECT_THAT(Schools::Relation[3], ElementsAre(0, 0, 201, 0, 0, 0));
  EXPECT_THAT(Schools::HeadId, Each(None));
}

TEST(NewGame, KeepsNothingOfTheGameBefore) {
  InitData();
  const auto fresh = StateSnapshot();
  FillState(20, 5);
  World::Time = {70, 9};
  Herb::ElderId[2] = 7;
  InitData();
  EXPECT_EQ(StateSnapshot(), fresh);
}

TEST(NewGame, EveryGameGetsTheCarryOverGemsUpToTheCap) {
  for (const auto& [carried, gems] : {std::pair{1500, 1500}, {INT_MAX, 999'999'999}, {INT_MIN, 0}}) {
    Store::SetInt("leftgem", carried);
    InitData();
    EXPECT_EQ(Player::Gem, gems);
    EXPECT_EQ(Player::AllGem, 0);
    EXPECT_EQ(Store::GetInt("leftgem"), carried);
  }
  Store::DeleteKey("leftgem");
}

TEST(NewGame, SkillNamesStayInTheLanguageOfTheirMaking) {
  LanguageBase::Language = LanguageBase::Traditional;
  InitData();
  LanguageBase::Language = LanguageBase::Simplified;
  EXPECT_EQ(Skill::SkillName[1], "不滅大道");
}

TEST(Rows, AReusedNpcRowIsAsBlankAsANewOne) {
  FillState(20, 0);
  const int added = Npc::AppendRow();
  Npc::IconId[added] = 20;
  Npc::School[added] = PlayerSchool;
  EXPECT_EQ(added, 20);
  EXPECT_EQ(FindDamage(), std::nullopt);

  Npc::ResetRow(12);
  EXPECT_EQ(Npc::Count(), 21);
  EXPECT_EQ(Npc::Buff[0][12], None);
  EXPECT_EQ(Npc::SkillProgress[3][12], 0);
  EXPECT_EQ(Npc::Name[12], "");
  EXPECT_EQ(Npc::Name[13], "弟子13");
}

}  // namespace
