// The tables refer to each other by number, so a slip in one of them would only show deep in a long game.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <ranges>
#include <source_location>
#include <string>
#include <string_view>

#include "design/game_config.h"
#include "design/game_define.h"
#include "text/text.h"

namespace GameConfig {
namespace {

using namespace GameDefine;
using testing::Each;
using testing::Gt;

// The ids that a cell may hold.
struct Ids {
  // Ids form a half-open range: first is allowed, end is one past the last allowed id.
  int first;
  int end;

  // Moves the lower bound down to None and keeps the upper one, for columns where a cell may point
  // at no row.
  Ids OrNone() const { return {None, end}; }
};

// A table of 3 rows gives {0, 3}, so ids 0 to 2 pass. The size is cast to int because ids are
// signed: compared with an unsigned size, a negative id would turn into a huge number.
constexpr Ids RowsOf(const auto& table) { return {0, static_cast<int>(table.size())}; }
constexpr Ids Texts{0, MsgCount};
constexpr Ids Icons = RowsOf(Icon);
constexpr Ids Items = RowsOf(Item);
constexpr Ids Realms = RowsOf(Level);

// Checks an id, or every id of a list however deeply nested.
template <typename Cells>
void ExpectIn(Ids ids, const Cells& cells, std::source_location caller = std::source_location::current()) {
  // A list is walked cell by cell until single ids are reached, so an empty list passes unchecked.
  // The caller is handed down each time; otherwise the default argument would report this line
  // instead of the test's.
  if constexpr (std::ranges::range<Cells>) {
    for (const auto& cell : cells) ExpectIn(ids, cell, caller);
  } else {
    EXPECT_TRUE(ids.first <= cells && cells < ids.end) << "stray id " << cells << ", line " << caller.line();
  }
}

// Every table with a NameId, InfoId or IconId column is checked for it.
void ExpectTextsAndIcons(const char* name, const auto& table) {
  // The line that ExpectIn reports from here lies in this helper and is the same for every table,
  // so the trace has to tell which table failed.
  SCOPED_TRACE(name);
  for (const auto& row : table) {
    // Columns are found by their exact names at compile time, and a row type without one skips
    // that check. Renaming a column therefore takes it out of the check without a compile error.
    if constexpr (requires { row.NameId; }) ExpectIn(Texts, row.NameId);
    if constexpr (requires { row.InfoId; }) ExpectIn(Texts, row.InfoId);
    if constexpr (requires { row.IconId; }) ExpectIn(Icons, row.IconId);
  }
}

// Level is compared as it stands, so its meaning depends on the type: callers pass a realm for
// students and monsters, but an event's tier for bosses.
bool HasTemplate(NpcPrefabType type, int level) {
  return std::ranges::any_of(NpcPrefab,
                             [&](const auto& row) { return row.Type == type && row.Level == level; });
}

TEST(DesignTables, NameOnlyTextsAndIconsThatExist) {
  ExpectTextsAndIcons("Level", Level);
  ExpectTextsAndIcons("NpcCharacter", NpcCharacter);
  ExpectTextsAndIcons("Buff", Buff);
  ExpectTextsAndIcons("School", School);
  ExpectTextsAndIcons("Scene", Scene);
  ExpectTextsAndIcons("HeadIcon", HeadIcon);
  ExpectTextsAndIcons("Goal", Goal);
  ExpectTextsAndIcons("News", News);
  ExpectTextsAndIcons("NewsChoice", NewsChoice);
  // These columns have names that the helper doesn't look for, so they are checked by hand, as are
  // Herb's Info and Icon below.
  ExpectIn(Texts, std::array{Column(NewsChoice, &NewsChoiceRow::Select0Id),
                             Column(NewsChoice, &NewsChoiceRow::Select1Id)});
  ExpectTextsAndIcons("Item", Item);
  ExpectTextsAndIcons("Skill", Skill);
  ExpectTextsAndIcons("ManagementStudy", ManagementStudy);
  ExpectTextsAndIcons("Pay", Pay);
  ExpectIn(Texts, Column(Herb, &HerbRow::Info));
  ExpectIn(Texts, std::array{ItemTypeNameId, ItemQualityNameId, ItemQualityFabaoNameId});
  ExpectIn(Texts, std::array{SchoolPositionNameId, DepartmentsNameId});
  ExpectIn(Texts, std::array{AwardNameId, GodBook_AppearDesc});
  ExpectIn(Texts, Belief_Info);
  ExpectIn(Icons, Column(Herb, &HerbRow::Icon));
  ExpectIn(Icons, Belief_TypeIconId);
  ExpectIn(Icons, std::array{WorldEventTreasureIconId, HeadIconId, DepartmentNpcBackgroundIconId,
                             ItemBackgroundIconId, SkillInitIconId});
}

TEST(DesignTables, TemplatesPointAtRowsThatExist) {
  for (const auto& row : NpcPrefab) {
    ExpectIn(Texts, std::array{row.NameId, row.InfoId});
    ExpectIn(Icons.OrNone(), row.IconId);
    ExpectIn(RowsOf(Scene).OrNone(), row.SceneId);
    ExpectIn(Items.OrNone(), row.Fabao);
    ExpectIn(RowsOf(NpcCharacter).OrNone(), row.Character);
    ExpectIn(RowsOf(Drop).OrNone(), row.DropId[0]);
    ExpectIn(RowsOf(Skill).OrNone(), row.Skill);
    for (std::size_t slot = 0; slot < row.Skill.size(); ++slot) {
      // A skill level is an index into that skill's own Progress list: with 5 entries, levels 0 to
      // 4 pass. An empty slot has no skill to look up, so its level is left alone.
      if (row.Skill[slot] != None) ExpectIn(RowsOf(Skill.at(row.Skill[slot]).Progress), row.SkillLevel[slot]);
    }
    // The Level of these two types is not held to the realms; ordinary bosses are looked up by the
    // tiers in WorldEvent_BossLevel instead.
    if (row.Type != NpcPrefabType_Boss && row.Type != NpcPrefabType_KunBoss) ExpectIn(Realms, row.Level);
  }
}

TEST(DesignTables, EveryPersonThatTheRulesAskForCanBeMade) {
  for (int realm = 0; realm < Realms.end; ++realm) {
    EXPECT_TRUE(HasTemplate(NpcPrefabType_OtherStudent, realm)) << realm;
  }
  // Both ends of the span count: an entry of {2, 4} needs a monster template for realms 2, 3 and
  // 4.
  for (const auto [low, high] : Belief_MonsterLevel) {
    for (int realm = low; realm <= high; ++realm)
      EXPECT_TRUE(HasTemplate(NpcPrefabType_Monster, realm)) << realm;
  }
  for (const int tier : WorldEvent_BossLevel) EXPECT_TRUE(HasTemplate(NpcPrefabType_Boss, tier)) << tier;
  EXPECT_TRUE(HasTemplate(NpcPrefabType_KnockoutStudent, KnockoutCondition_JoinLevel));
  // KunList holds row numbers of NpcPrefab, so inserting a row before one of them shifts what it
  // points at; type and scene together catch that.
  for (const int id : KunList) {
    EXPECT_EQ(NpcPrefab.at(id).Type, NpcPrefabType_KunBoss);
    EXPECT_EQ(NpcPrefab.at(id).SceneId, KunSceneId);
  }

  for (const int sex : {0, 1}) {
    for (int layer = 0; layer < PortraitLayer::Count; ++layer) {
      const auto fits = [&](const auto& piece) { return piece.Sex == sex && piece.Type == layer; };
      EXPECT_TRUE(std::ranges::any_of(HeadIcon, fits)) << "sex " << sex << ", layer " << layer;
    }
  }
  // The position in NpcCharacterTypeProb is the tier itself, so lengthening that list calls for at
  // least one trait whose Type is the new number.
  for (int tier = 0; tier < std::ssize(NpcCharacterTypeProb); ++tier) {
    EXPECT_GT(std::ranges::count(NpcCharacter, tier, &NpcCharacterRow::Type), 0) << "trait tier " << tier;
  }
}

TEST(DesignTables, GoodsPointAtRowsThatExist) {
  for (const auto& item : Item) {
    // The two texts are tied by a fixed distance: an item named by text 250 must be described by
    // text 350.
    EXPECT_EQ(item.InfoId, item.NameId + 100) << "item named by " << item.NameId;
    ExpectIn(Realms, item.Level);
    ExpectIn(RowsOf(ItemTypeNameId), item.Type);
    ExpectIn(RowsOf(Item_Back), item.Quality);
    // What a column refers to depends on the item's type. Effect is a WeaponMaker row for a recipe
    // but a Drop row for a treasure; for other types it is not checked here.
    if (item.Type == ItemType::Artefact) ExpectIn(Items, item.RecoverId);
    if (item.Type == ItemType::Recipe) ExpectIn(RowsOf(WeaponMaker), item.Effect);
    if (item.Type == ItemType::Treasure) ExpectIn(RowsOf(Drop), item.Effect);
  }
  ExpectIn(Items.OrNone(), Column(Drop, &DropRow::ItemId));
  ExpectIn(Items.OrNone(), Column(Drop, &DropRow::Item2Id));
  ExpectIn(Items.OrNone(), Column(WeaponMaker, &WeaponMakerRow::MaterialsId));
  ExpectIn(Items, Column(RandomShop, &RandomShopRow::ItemId));
  ExpectIn(RowsOf(Drop), WorldEvent_DropId);
  // Param01 is held to the item table just for outcomes of type Item; for the others it isn't read
  // as an item id.
  for (const auto& outcome : Mystery) {
    if (outcome.Type == MysteryType::Item) ExpectIn(Items, outcome.Param01);
  }
  // A bought pack is found by the store's name for it, so two packs must never share one.
  for (int pack = 0; pack < std::ssize(Pay); ++pack) EXPECT_EQ(FindPack(Pay[pack].IAPID), pack);
}

// A roll pays its pick, money, gems and extras; an extra whose count is 0 is passed over without a word.
TEST(DesignTables, EveryRollOfADropPaysAllThatItLists) {
  for (int id = 0; id < std::ssize(Drop); ++id) {
    SCOPED_TRACE("drop " + std::to_string(id));
    const DropRow& drop = Drop[id];
    bool pays = drop.Money_Max > 0 || drop.Gem_Max > 0;
    // The first negative id ends this list, so with {7, -1, 9} just the 7 is looked at. The size
    // is tested first to keep the index in range.
    for (std::size_t entry = 0; entry < drop.ItemId.size() && drop.ItemId[entry] >= 0; ++entry) {
      EXPECT_GT(drop.Count[entry], 0);
      pays = true;
    }
    for (std::size_t extra = 0; extra < drop.Item2Id.size(); ++extra) {
      // Unlike the list above, the extras may have gaps: an empty slot is skipped and the ones
      // after it still count.
      if (drop.Item2Id[extra] == None) continue;
      EXPECT_GT(drop.Count2[extra], 0);
      pays = true;
    }
    EXPECT_TRUE(pays);
    // Equal bounds are allowed and give a fixed sum.
    EXPECT_LE(drop.Money_Min, drop.Money_Max);
    EXPECT_LE(drop.Gem_Min, drop.Gem_Max);
  }
}

// A face is put together from pieces of the person's own sex, one of each layer: a slip of one id would
// give a woman a man's nose, or put a mouth where the eyes go.
TEST(DesignTables, EveryPortraitPieceIsAPictureOfItsSexAndLayer) {
  // The order must follow the layer numbers, because a piece's Type is used as the index here.
  constexpr std::array<std::string_view, PortraitLayer::Count> pictures{"zui",   "meimao", "yanjing", "bizi",
                                                                        "toufa", "yifu",   "lian"};
  for (const auto& piece : HeadIcon) {
    const std::string folder = piece.Sex == 1 ? "art/ui/face/nan/" : "art/ui/face/nv/";
    const std::string_view path = Icon.at(piece.IconId).iconPath;
    // A piece of sex 1 and layer 3 must have a path beginning with art/ui/face/nan/bizi_. The
    // underscore closes the layer's name, so a longer name that merely begins alike doesn't pass.
    EXPECT_TRUE(path.starts_with(folder + std::string(pictures.at(piece.Type)) + "_"))
        << "icon " << piece.IconId;
  }
}

TEST(DesignTables, TheConstantsThatNameARowNameTheRightOne) {
  EXPECT_EQ(Scene.at(KunSceneId).Type, SceneType::Whirlpool);
  EXPECT_EQ(Item.at(WeaponMaker_LuckyItemId).Type, ItemType::Material);
  EXPECT_EQ(Item.at(KnownItem::ForgeStone).Type, ItemType::Material);
  EXPECT_EQ(Item.at(KnownItem::RivalArtefact).Type, ItemType::Artefact);
  // Each pair ties a row number of ManagementStudy to the effect expected there, so moving rows in
  // that table means changing the constants too.
  const std::array<std::array<int, 2>, 8> policies{{{PolicyId_UnlockWeaponMaker, PolicyEffect::Forge},
                                                    {PolicyId_UnlockHerb, PolicyEffect::HerbField},
                                                    {PolicyId_UnlockSchooldreamland, PolicyEffect::Dreamland},
                                                    {PolicyId_ForbidGoOut, PolicyEffect::ForbidGoOut},
                                                    {KnownPolicy::FriendlyThird, PolicyEffect::Friendly},
                                                    {KnownPolicy::RetreatTaps, PolicyEffect::RetreatTaps},
                                                    {KnownPolicy::PageSpaceTaps, PolicyEffect::PageSpaceTaps},
                                                    {KnownPolicy::AutoCollect, PolicyEffect::AutoCollect}}};
  for (const auto [policy, effect] : policies)
    EXPECT_EQ(ManagementStudy.at(policy).EffectType, effect) << policy;
  ExpectIn(Realms, std::array{ToBeHeadCondition_MinLevel, KnockoutCondition_JoinLevel,
                              GodBook_AppearRewardLevel, Feisheng_NeedLevel, BusinessNeedLevel,
                              Belief_NeedStudentLevel, SchoolDreamland_NeedLevel});
  ExpectIn(Realms, ExorcistNeedLevel);
  ExpectIn(Icons, std::array{KnownIcon::Gem, KnownIcon::Money, KnownIcon::FirstMonsterFace,
                             KnownIcon::LastMonsterFace});
  // Treasure levels are positions in WorldEvent_DropId, not Drop rows: level 2 means the third
  // entry of that list, which in turn holds the row.
  ExpectIn(RowsOf(WorldEvent_DropId), WorldEvent_TreasureLevel);
  ExpectIn(RowsOf(SchoolPolicyType), Temperament::Peaceable);
}

// Every change of a relation is made both ways, so a lopsided start would never even out.
TEST(DesignTables, SectsStartOnTheSameTermsBothWays) {
  for (int one = 0; one < std::ssize(School); ++one) {
    // Using at() also demands that every sect has an entry for every other sect, and for itself.
    for (int other = 0; other < std::ssize(School); ++other)
      EXPECT_EQ(School[one].InitRelation.at(other), School[other].InitRelation.at(one))
          << one << ", " << other;
  }
}

TEST(DesignTables, EachSourceYieldsItsOwnTypeOfItem) {
  const auto expect_type = [](const auto& ids, int type) {
    for (const int id : ids) EXPECT_EQ(Item.at(id).Type, type) << "item " << id;
  };
  for (const auto& recipe : WeaponMaker) expect_type(recipe.ProductId, ItemType::Artefact);
  for (const auto& recipe : HerbRecipe) expect_type(recipe.ProductId, ItemType::Pill);
  expect_type(Column(Herb, &HerbRow::ProduceId), ItemType::Material);
  expect_type(LingItems, ItemType::Pill);
  expect_type(KnockoutReward_ItemsId, ItemType::Treasure);
  expect_type(OutSide_RandomEventAwardItemId, ItemType::Treasure);
  // The columns are compared row by row, so recipe n uses what herb n yields. A new herb needs its
  // recipe at the same position.
  EXPECT_EQ(Column(HerbRecipe, &HerbRecipeRow::MaterialsId), Column(Herb, &HerbRow::ProduceId));
}

TEST(DesignTables, EverySkillLevelThatCanBeReachedHasItsEntries) {
  for (const auto& skill : Skill) {
    // The three lists share the level as their index. Entry 0 of AttributeId is passed over below,
    // so it need not name a SkillAttribute row.
    ASSERT_EQ(skill.Progress.size(), skill.AttributeId.size());
    ASSERT_EQ(skill.NeedTime.size(), skill.AttributeId.size());
    ExpectIn(RowsOf(SkillAttribute), skill.AttributeId | std::views::drop(1));
  }
  for (const auto& sect : School) {
    EXPECT_EQ(Skill.at(sect.Skill[0]).Type, SkillType::Main);
    for (const auto& grade : SchoolSkillLevel) {
      for (std::size_t slot = 0; slot < grade.size(); ++slot) {
        // Each grade gives one level per skill slot: a grade starting with 3 needs at least 4
        // entries in the AttributeId list of the sect's first skill.
        ExpectIn(RowsOf(Skill.at(sect.Skill[slot]).AttributeId), grade[slot]);
      }
    }
  }
}

TEST(DesignTables, PoliciesCanAllBeReached) {
  for (int id = 0; id < std::ssize(ManagementStudy); ++id) {
    // Row 5 may name rows 0 to 4 or None, while row 0 can name no row at all.
    ExpectIn({None, id}, ManagementStudy[id].FrontUnlock);  // only earlier rows, so there is no circle
  }
  ExpectIn(RowsOf(ManagementStudy), SchoolPolicyType);
  ExpectIn(RowsOf(SchoolPolicyType), Column(School, &SchoolRow::InitPolicyType));
}

TEST(DesignTables, WeightedPicksHaveAWeightForEveryEntry) {
  EXPECT_THAT(Column(Mystery, &MysteryRow::Weight), Each(Gt(0)));
  const auto draw = Column(Mystery, &MysteryRow::Weight);
  // Changing one weight shifts the odds of every outcome: a weight of 89 is 5% of this total.
  EXPECT_EQ(std::accumulate(draw.begin(), draw.end(), 0),
            1780);  // the total that the odds of the item draw were set against
  EXPECT_THAT(Column(NpcCharacter, &NpcCharacterRow::Weight), Each(Gt(0)));
  EXPECT_THAT(Column(Drop, &DropRow::Weight), Each(Each(Gt(0))));
  for (const auto& recipe : HerbRecipe) {
    EXPECT_EQ(recipe.Weight.size(), recipe.ProductId.size());
    EXPECT_EQ(recipe.ProduceCount.size(), recipe.ProductId.size());
    // The minimum of an empty list is undefined, so every recipe needs at least one product.
    EXPECT_GT(std::ranges::min(recipe.Weight), 0);
  }
}

TEST(DesignTables, YearStepsAscendAndMatchTheirSisterLists) {
  // The sisters are matched to the years by position, so their lengths must agree. Order is
  // checked for the first list alone, and equal neighbours such as 10, 10, 30 pass.
  const auto expect_steps = [](const char* name, const auto& years, const auto&... sisters) {
    EXPECT_TRUE(std::ranges::is_sorted(years)) << name;
    EXPECT_TRUE(((sisters.size() == years.size()) && ...)) << name;
  };
  expect_steps("affairs", Belief_CreateCondtion, Belief_MonsterLevel, Belief_NeedTime, Belief_Award);
  expect_steps("travel finds", OutSide_RandomEventAwardCondition, OutSide_RandomEventAwardItemId);
  expect_steps("world events", WorldEvent_Condition, WorldEvent_BossLevel, WorldEvent_TreasureLevel,
               WorldEvent_DropId);
  expect_steps("prizes", KnockoutReward_Condition, KnockoutReward_ItemsId);
  expect_steps("pages", GodBook_AppearMinYear, GodBook_AppearMinCount, GodBook_AppearMaxYear,
               GodBook_AppearDesc);
  expect_steps("rivals' arrays", SchoolZhenCondition, Zhen);
  expect_steps("rivals' policies", SchoolPolicyCondition, SchoolPolicyType[0]);
  expect_steps("rivals' skills", SchoolSkillLevelCondition, SchoolSkillLevel);
}

static_assert(CloseStudy_Effect.size() == Level.size());
static_assert(School_HeadInitAge.size() == School.size());
static_assert(StudentTalentRangeWeight_Normal.size() == StudentTalentRange_Normal.size());
// With a start index of 4 and 10 years, the book must have 15 rows.
static_assert(GodBook.size() == GodBook_AppearStartIndex + GodBook_AppearMinYear.size() + 1);
// MaxGuideTipNum is thus the highest row number, not the number of rows.
static_assert(Guide.size() == MaxGuideTipNum + 1);

}  // namespace
}  // namespace GameConfig
