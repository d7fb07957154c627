/*
 * Checks how people and monsters are created, remade at another level and given rows in the table.
 * Rolled values are judged by ranges or tallies over many rounds. Row reuse is tested by crowding
 * the table first, because a dead row is handed out again only beyond a thousand rows and only
 * when nothing else still names it.
 */
#include "sim/npc_factory.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "design/game_config.h"
#include "sim/battle.h"
#include "sim/buffs.h"
#include "sim/npc_progress.h"
#include "sim/npc_queries.h"
#include "sim/tournament.h"
#include "sim/walking.h"
#include "sim/world_events.h"
#include "state/game_data.h"
#include "support/world.h"

using namespace GameData;
using namespace NpcManager;
using namespace testing;

namespace {

int MakeMonster() { return CreateNpc(NpcPrefabType_Monster, 3, None); }

auto Between(auto low, auto high) { return AllOf(Ge(low), Le(high)); }

// The tables keep one column per slot, so a person's slots are gathered by reading the same row of
// each column.
std::vector<int> SlotsOf(const auto& columns, int PId) {
  std::vector<int> slots;
  for (const auto& column : columns) slots.push_back(column[PId]);
  return slots;
}

// Wakes the dormant rows, which would be reused first, and fills the table up with the living.
void CrowdTheWorld(int rows) {
  for (int PId = 0; PId < Npc::Count(); ++PId) {
    if (Npc::Death[PId] == 1) ResetNpcAttributeByLevel(PId, 1);
  }
  while (Npc::Count() < rows) MakeMonster();
}

TEST(NpcFactory, DrawsStayInTheirRanges) {
  FoundWorld();
  for (int round = 0; round < 100; ++round) {
    const int recruit = CreateNpc(NpcPrefabType_Student, 0, PlayerSchool);
    EXPECT_THAT(Npc::Age[recruit], Between(16, 22));
    EXPECT_THAT(Npc::Talent[recruit], Between(1.0f, 2.5f));
    EXPECT_THAT(Npc::Character[0][recruit], AnyOf(Trait::Calm, Trait::Restless));
    EXPECT_EQ(Npc::NewStudent[recruit], 1);
    for (int layer = 0; layer < PortraitLayer::Count; ++layer) {
      // The icon must be configured for this very layer and for the recruit's own sex.
      EXPECT_THAT(GameConfig::HeadIcon,
                  Contains(FieldsAre(Npc::Sex[recruit], layer, Npc::HeadIcon[layer][recruit])));
    }

    const int drawn = CreateNpc(NpcPrefabType_ChouStudent, 0, PlayerSchool);
    EXPECT_GE(Npc::Talent[drawn], 2.0f);
    EXPECT_EQ(GameConfig::NpcCharacter.at(Npc::Character[1][drawn]).Type, 1);

    const int monster = MakeMonster();
    EXPECT_THAT(Npc::IconId[monster], Between(185, 190));
    EXPECT_EQ(Npc::CurLife[monster], 2025);
  }
  EXPECT_EQ(CreateNpc(NpcPrefabType_SpecificHead, AnyLevel, 1), None);
}

TEST(NpcFactory, TraitCountsFollowTheirOdds) {
  FoundWorld();
  std::array<int, 4> times{};
  for (int round = 0; round < 10'000; ++round) ++times[GetNpcCharacterCount(1)];
  // The ranges centre on 63, 27 and 10 percent and reach at least four standard deviations each
  // way, so chance alone hardly ever fails them. Index 0 stays empty because the argument of 1 is
  // a minimum.
  EXPECT_THAT(times, ElementsAre(0, Between(6100, 6500), Between(2500, 2900), Between(850, 1150)));
  EXPECT_EQ(GetNpcCharacterCount(3), 3);
}

TEST(NpcFactory, EarlyEntrantsComeWeakerWithoutSpoilingLaterOnes) {
  FoundWorld();
  // Up to year 44 an entrant asked for at level 4 may come at 3, and without an artefact; from 45
  // on it comes in full.
  World::Time[0] = 44;
  std::set<int> levels;
  for (int round = 0; round < 30; ++round) {
    const int early = CreateNpc(NpcPrefabType_KnockoutStudent, 4, 1);
    levels.insert(Npc::Level[early]);
    EXPECT_EQ(Npc::Fabao[0][early], None);
  }
  EXPECT_THAT(levels, ElementsAre(3, 4));

  World::Time[0] = 45;
  // Made after thirty weakened entrants of the same kind, so a weakening that had leaked into
  // shared settings would show here.
  const int late = CreateNpc(NpcPrefabType_KnockoutStudent, 4, 1);
  EXPECT_EQ(Npc::Level[late], 4);
  EXPECT_EQ(Npc::Fabao[0][late], 4);
}

TEST(NpcFactory, ADeadRowIsReusedOnlyPastAThousandAndKeepsNothing) {
  FoundWorld();
  const int dead = AddDisciple(5);
  CrowdTheWorld(1000);
  // The mark and the injury belong to the old owner and must not pass to the next one.
  Npc::Vip[dead] = 1;
  BuffManager::AddBuff(dead, BuffType_Injury);
  NpcDie(dead);

  // At exactly 1000 rows the table still grows, giving row 1000. With 1001 rows the next creation
  // takes the dead one.
  EXPECT_EQ(MakeMonster(), 1000);
  EXPECT_EQ(CreateNpc(NpcPrefabType_Student, 0, PlayerSchool), dead);
  EXPECT_EQ(Npc::Vip[dead], 0);
  EXPECT_EQ(Npc::Skill[0][dead], None);
  // A leftover injury timer would run out within this time and lower the newcomer's allegiance.
  RunSeconds(301);
  EXPECT_EQ(Npc::Allegiance[dead], 100) << "the injury of the row's last owner ran out";
}

TEST(NpcFactory, ARowThatIsStillNamedIsNotReused) {
  FoundWorld();
  const int entrant = AddDisciple(4), fighter = AddDisciple(4);
  const int quarry = MakeMonster(), foe = MakeMonster();
  CrowdTheWorld(1001);
  GameLogic::KnockoutStart();
  Event::KnockoutNpcList_Round1.push_back(entrant);
  const int affair = Belief::AppendRow();
  Belief::MonsterId[affair] = quarry;
  ASSERT_TRUE(GameLogic::CreateBattle({fighter}, {foe}, false));
  GameLogic::CreateWorldEvent(WorldEventKind::Boss, 0, 6);
  const int boss = Event::WorldEventParam01;
  // All five die, yet each is still named by the tournament, an affair, a battle or the world
  // event, so the next monster needs a new row. The boss already sits beyond row 1000, hence the
  // separate check against it.
  for (const int PId : {entrant, quarry, fighter, foe, boss}) NpcDie(PId);

  EXPECT_THAT(MakeMonster(), AllOf(Gt(1000), Ne(boss)));
  // Ending the affair frees the quarry alone, and ending the event then frees the boss. The
  // entrant and both fighters stay named, so neither creation may return them.
  Belief::State[affair] = AffairState::Deleted;
  EXPECT_EQ(MakeMonster(), quarry);
  Event::WorldEventType = WorldEventKind::None;
  EXPECT_EQ(MakeMonster(), boss);
}

TEST(NpcFactory, ARemadeRivalHasNoMoreThanTheAgeAllows) {
  FoundWorld();
  const int PId = CreateNpc(NpcPrefabType_OtherStudent, 0, 2);
  const auto& skills = GameConfig::School[2].Skill;

  // In the starting year even level 12 leaves a rival only the main skill, at level 1.
  ResetNpcAttributeByLevel(PId, 12);
  EXPECT_THAT(SlotsOf(Npc::Skill, PId), ElementsAre(skills[0], None, None, None, None, None));
  EXPECT_EQ(Npc::SkillLevel[0][PId], 1);

  // Year 179 comes twice to show that remaking starts afresh and does not pile up skills. From 180
  // the fourth slot reaches level 2.
  for (const auto& [year, ultimate] : {std::pair{179, 1}, {179, 1}, {180, 2}}) {
    World::Time[0] = year;
    ResetNpcAttributeByLevel(PId, 6);
    EXPECT_EQ(Npc::Skill[3][PId], skills[3]);
    EXPECT_THAT(SlotsOf(Npc::SkillLevel, PId), ElementsAre(6, 3, 3, ultimate, 0, 0)) << year;
  }
}

TEST(NpcFactory, RemakingInterruptsNoWalkFightOrInjury) {
  FoundWorld();
  const int PId = CreateNpc(NpcPrefabType_OtherStudent, 0, 1);
  // The first three states must outlast a remake; only the retreat is broken off, and it ends in
  // ordinary study.
  for (const NpcState state : {NpcState_Move, NpcState_Fight, NpcState_Injury, NpcState_CloseStudy}) {
    Npc::State[PId] = state;
    ResetNpcAttributeByLevel(PId, 3);
    EXPECT_EQ(Npc::State[PId], state == NpcState_CloseStudy ? NpcState_Study : state);
  }
}

}  // namespace
