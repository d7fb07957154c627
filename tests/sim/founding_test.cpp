/*
 * Checks the founding of the six sects, the sum that makes a sect's power and the naming of the
 * player's sect. FoundSchoolAt seats the player at the chosen scene and spreads the rivals over
 * the others; the tests then compare the Schools, Scene and Npc tables, which must agree with each
 * other.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "design/game_config.h"
#include "sim/attributes.h"
#include "sim/founding.h"
#include "sim/npc_progress.h"
#include "state/game_data.h"
#include "support/world.h"

using namespace GameData;
using namespace GameLogic;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

TEST(Founding, SeatsEverySectWithItsMasterAndDormantDisciples) {
  StartNewGame();
  FoundSchoolAt(3);
  EXPECT_EQ(Schools::SceneId[PlayerSchool], 3);
  EXPECT_THAT(Schools::SceneId, UnorderedElementsAre(0, 1, 2, 3, 4, 5));
  ASSERT_EQ(Npc::Count(), 6 + 500);
  // The 500 dormant disciples already have rows in the Npc arrays but are marked dead, so just the
  // six masters count as living.
  EXPECT_EQ(std::ranges::count(Npc::Death, 0), 6);
  EXPECT_EQ(std::ranges::count(Npc::Vip, 1), 15);
  EXPECT_EQ(Npc::Name[0], "???");

  for (int school = 0; school < Schools::Count(); ++school) {
    const int master = Schools::HeadId[school];
    EXPECT_EQ(Scene::SchoolId[Schools::SceneId[school]], school);
    EXPECT_THAT(Scene::NpcList[Schools::SceneId[school]], ElementsAre(master));
    EXPECT_EQ(Npc::IconId[master], 20 + school);
    EXPECT_EQ(Schools::GodBook[school][school], 1);
    if (school == PlayerSchool) continue;
    EXPECT_EQ(Npc::Name[master], Text(145 + school));
    EXPECT_EQ(Npc::Info[master], Text(150 + school));
  }
}

TEST(Founding, PowerCountsLivingMembersAndOnlyTheDisciplesArtefacts) {
  FoundWorld();
  const int masterAlone = Schools::Power[PlayerSchool];
  const int disciple = AddDisciple(3);
  // Master and disciple both get artefact 3, yet the expected peak holds its power once, because
  // the master's is left out.
  Npc::Fabao[0][0] = Npc::Fabao[0][disciple] = 3;
  UpdatePower();
  const int peak = masterAlone + GameConfig::Level[3].Power + Base::GetFabaoPower(3);
  EXPECT_EQ(Schools::Power[PlayerSchool], peak);

  NpcManager::NpcDie(disciple);
  // The death lowers the power without a call to UpdatePower from here, while Max_Power keeps the
  // peak.
  EXPECT_EQ(Schools::Power[PlayerSchool], masterAlone);
  EXPECT_EQ(Player::Max_Power, peak);
}

TEST(Founding, NamingRefusesAnEmptyNameAndAsksANewSectForItsSeat) {
  StartNewGame();
  const TipLog log;
  // Before the founding the name is accepted and the player is asked for a site. Afterwards an
  // empty name changes nothing.
  ChangeName_School("青云");
  FoundSchoolAt(HomeScene);
  ChangeName_School("");
  EXPECT_EQ(Player::Name, "青云");
  ChangeName_School("紫霞");
  EXPECT_THAT(log.tips, ElementsAre(Text(Msg::ChooseSectSite)));
  EXPECT_THAT(log.lines, ElementsAre(Text(Msg::EnterAName), Text(Msg::NameChanged)));
}

}  // namespace
