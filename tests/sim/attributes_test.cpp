/*
 * Pins the figures that traits, buffs, skills, artefacts and posts give a disciple. The tests
 * write the GameData columns directly and then ask the functions that derive values from them.
 * Life, attack and defence are also stored in the row, and SetNpcRealAttribute has to be called
 * before a change of artefact shows there.
 */
#include "sim/attributes.h"

#include <gmock/gmock.h>

#include <map>

#include "sim/buffs.h"
#include "sim/npc_factory.h"
#include "sim/skill_slots.h"
#include "state/game_data.h"
#include "support/world.h"

using namespace GameData;
using namespace testing;

namespace {

TEST(Attributes, TraitsAndBuffsScaleTheFighter) {
  FoundWorld();
  const int PId = AddDisciple();
  Npc::Attack[PId] = 1000;
  Npc::Defence[PId] = 50;
  EXPECT_THAT(GetNpcAttribute(PId), ElementsAre(750, 0, 1000, 100, 0, 0));

  Npc::Character[1][PId] = Trait::Steadfast;
  for (const BuffType kind : {BuffType_Injury, BuffType_MedicineCoolDown, BuffType_Delay, BuffType_Hurt}) {
    BuffManager::AddBuff(PId, kind);
  }
  EXPECT_THAT(GetNpcAttribute(PId), ElementsAre(750, 0, 144, 115, 0, 0));
  // Takes the place of Steadfast in the same slot. The attack of 144 raised by 15 percent is
  // 165.6, and the fraction is dropped.
  Npc::Character[1][PId] = Trait::Warlike;
  EXPECT_EQ(GetRealAttack(PId), 165);
  EXPECT_EQ(GetNpcMoveSpeed(PId), 72);
}

TEST(Attributes, ACriticalStrikeTriplesTheAttack) {
  FoundWorld();
  const int PId = AddDisciple();
  NpcManager::SetSkillSlot(PId, 1, 7, 5);
  std::map<int, int> times;
  for (int roll = 0; roll < 2000; ++roll) ++times[GetRealAttack(PId)];
  // Exactly two results may occur, 250 and its triple. The band is centred on 300 of 2000 rolls,
  // or 15 percent, with 60 to spare on either side.
  EXPECT_THAT(times, ElementsAre(Key(250), Pair(750, AllOf(Gt(240), Lt(360)))));
}

TEST(Attributes, GrowingKeepsTheWholeWholeAndTheWoundedWounded) {
  FoundWorld();
  const int PId = AddDisciple();
  // Returns current life, greatest life, attack and defence as they stand after the change.
  const auto wear = [PId](int artefact) {
    Npc::Fabao[0][PId] = artefact;
    Base::SetNpcRealAttribute(PId);
    return std::array{Npc::CurLife[PId], Npc::MaxLife[PId], Npc::Attack[PId], Npc::Defence[PId]};
  };
  EXPECT_THAT(wear(0), ElementsAre(1196, 1196, 349, 124));
  // Below the 1196 just reached, so this disciple counts as wounded: the next artefact raises the
  // greatest life to 1515 and leaves the 1000 alone. Taking it off cuts both to 750.
  Npc::CurLife[PId] = 1000;
  EXPECT_THAT(wear(1), ElementsAre(1000, 1515, 419, 159));
  EXPECT_THAT(wear(None), ElementsAre(750, 750, 250, 75));

  const int boss = NpcManager::CreateNpc(NpcPrefabType_Boss, 19, None);
  EXPECT_EQ(GetNpcAttribute(boss)[AttributeIndex::Life], 97'994'592);
}

TEST(Attributes, StaffAgentsAndForcesAddUp) {
  FoundWorld();
  const int plain = AddDisciple(1), herbalist = AddDisciple(2), spy = AddDisciple(3);
  Npc::Character[2][herbalist] = Trait::MasterHerbalist;
  Npc::Character[2][spy] = Trait::MasterSpy;
  // The empty seat in the middle must be passed over without hiding the elder after it.
  Herb::ElderId = WeaponMaker::ElderId = {plain, None, herbalist};
  Skill::HeadId = plain;
  EXPECT_FLOAT_EQ(GetNpcHerbSpeedUp(Staff::Elders), 0.12f);
  EXPECT_FLOAT_EQ(GetNpcMakeFabaoLuckyUp(Staff::Elders), 4);
  EXPECT_FLOAT_EQ(GetNpcSkillSpeedUp(Staff::Head), 0.08f);
  // No head of management was appointed, and an empty post gives nothing.
  EXPECT_EQ(GetNpcManagementSpeedUp(Staff::Head), 0);

  Player::Journalists = {spy};
  EXPECT_EQ(GetAllJournalistEffect(), 68);
  Player::Journalists = {spy, plain};
  EXPECT_EQ(GetAllJournalistEffect(), 100);

  Npc::Fabao[0][plain] = 0;
  Npc::State[spy] = NpcState_Injury;
  // One addend for each disciple listed; the injured one is not left out.
  EXPECT_EQ(GetNpcsPower(std::array{plain, herbalist, spy}), 30 + 14 + 45);
  EXPECT_EQ(Base::GetFabaoPower(0), 20);
}

}  // namespace
