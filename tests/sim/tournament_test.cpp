/*
 * Takes the tournament from registration to its prize by calling CheckKnockout directly, without
 * the world clock. The fixture opens it with a chosen number of rival schools, puts our disciples
 * straight into the first round and runs down to a given tick, or jumps to a final between chosen
 * finalists. Open has to come before Enter, which adds to the list that the start has filled.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "design/game_config.h"
#include "design/game_define.h"
#include "sim/battle.h"
#include "sim/npc_factory.h"
#include "sim/npc_progress.h"
#include "sim/npc_queries.h"
#include "sim/tournament.h"
#include "state/game_data.h"
#include "support/rivals.h"
#include "support/world.h"

using namespace GameData;
using namespace GameLogic;

namespace {

class TournamentTest : public testing::Test {
 protected:
  TournamentTest() {
    FoundWorld();
    // The prize goes by the year: 60 gives item 57 and 61 gives item 58, which the prize test
    // relies on.
    World::Time[0] = 60;
  }

  // So many rivals are strong enough to send their two entrants.
  static void Open(int rivals) {
    // A school sends entrants from 371 on but not at 370. All five are set, so a second call
    // leaves nothing over from the first.
    for (int school = 1; school <= 5; ++school) Schools::Power[school] = school <= rivals ? 371 : 370;
    KnockoutStart();
  }

  // Skips the checks of Tasks::EnterKnockout, so list and state both have to be set here.
  static int Enter(int PId) {
    Event::KnockoutNpcList_Round1.push_back(PId);
    Npc::State[PId] = NpcState_Knockout;
    return PId;
  }

  static int Prodigy() {
    const int PId = AddDisciple(5);
    Npc::Talent[PId] = 3;
    return PId;
  }

  // Also stops when the tournament ends early, since the time left might then never come down to
  // the tick asked for.
  static void RunUntil(int ticksLeft) {
    while (IsKnockoutRunning() && Event::KnockoutLeftTime > ticksLeft) CheckKnockout();
  }

  static void FightFinal(std::vector<int> finalists) {
    Event::KnockoutState = TournamentState::Running;
    Event::KnockoutNpcList_Round3 = std::move(finalists);
    Event::KnockoutNpcList_Final.clear();
    // From 11, a single CheckKnockout is enough to fight the final, so callers can read the winner
    // at once.
    Event::KnockoutLeftTime = 11;
    CheckKnockout();
  }

  static int Entrant(int school) { return NpcManager::CreateNpc(NpcPrefabType_KnockoutStudent, 4, school); }

  TipLog log;
};

TEST_F(TournamentTest, AnyFieldFromSixUpNarrowsToSixThreeAndOne) {
  for (int field = 7; field <= 12; ++field) {
    // For a field of 7, three rivals send six and the favourite is the seventh. For 12, five
    // rivals send ten, and the favourite and one more disciple make up the rest.
    Open(std::min(field / 2, 5));
    // Copied before our own disciples enter, so that it holds just the rivals' entrants, who are
    // expected to be gone at the end.
    const auto rivals = Event::KnockoutNpcList_Round1;
    const int favourite = Enter(Prodigy());
    if (std::ssize(Event::KnockoutNpcList_Round1) < field) Enter(AddDisciple());
    RunUntil(0);
    EXPECT_EQ(Event::KnockoutNpcList_Round2.size(), 6);
    EXPECT_THAT(Event::KnockoutNpcList_Round3,
                testing::AllOf(testing::SizeIs(3), testing::Contains(favourite)));
    EXPECT_EQ(Event::KnockoutNpcList_Final.size(), 1);
    EXPECT_EQ(Npc::State[favourite], NpcState_Study);
    for (const int PId : rivals) EXPECT_EQ(Npc::Death[PId], 1);
  }
}

TEST_F(TournamentTest, AnEntrantWhoDiesDuringRegistrationDoesNotCount) {
  // Two rivals send four and one living disciple makes five, one short of the six needed. Counting
  // the dead one would let the tournament go ahead.
  Open(2);
  Enter(AddDisciple());
  NpcManager::NpcDie(Enter(AddDisciple()));
  RunUntil(40);
  EXPECT_EQ(Event::KnockoutNpcList_Round1.size(), 5);
  EXPECT_TRUE(log.Has(Msg::TournamentCalledOff));
  EXPECT_FALSE(IsKnockoutRunning());
}

TEST_F(TournamentTest, AnEntrantWhoDiesLaterWinsNothingAndKeepsItsName) {
  Open(5);
  const int favourite = Enter(Prodigy());
  RunUntil(20);
  NpcManager::NpcDie(favourite);
  // The round lists still refer to the row, so it may not be given to a newcomer until the
  // tournament is over, as the last line checks.
  EXPECT_TRUE(IsNpcRowInUse(favourite));
  EXPECT_EQ(GetKnockoutBattleWinner(favourite, 0), 0);
  RunUntil(0);
  EXPECT_THAT(Event::KnockoutNpcList_Final, testing::ElementsAre(testing::Ne(favourite)));
  EXPECT_EQ(Base::GetKnockoutStudentName(favourite), Npc::Name[favourite]);
  EXPECT_EQ(Npc::State[favourite], NpcState_CloseStudy);
  EXPECT_FALSE(IsNpcRowInUse(favourite));
}

TEST_F(TournamentTest, TwoOfTalentArtefactAndRealmOutvoteTheThird) {
  // Armed wins on artefact and realm, 4 against 3, in spite of a talent of 1 against 2.5. Raising
  // gifted to realm 4 and making it warlike then turns the result.
  const int gifted = AddDisciple(3), armed = AddDisciple(4);
  Npc::Talent[gifted] = 2.5f;
  Npc::Talent[armed] = 1;
  Npc::Fabao[0][armed] = 0;
  EXPECT_EQ(GetKnockoutBattleWinner(gifted, armed), armed);
  Npc::Level[gifted] = 4;
  Npc::Character[1][gifted] = Trait::Warlike;
  EXPECT_EQ(GetKnockoutBattleWinner(gifted, armed), gifted);
}

TEST_F(TournamentTest, TwoFinalistsMayJoinHandsAgainstTheFavourite) {
  struct Case {
    int between;
    int firstToUs;
    int secondToUs;
    bool allied;
  };
  const std::vector finalists{Prodigy(), Entrant(4), Entrant(5)};
  // With 200 between them, the two ally if both stand at 0 or both at -1 towards us. With 0
  // between them it takes -1 from both. A differing stance towards us, or -1 between them, leaves
  // the favourite to win.
  for (const Case c : {Case{200, 0, 0, true},
                       {200, -1, -1, true},
                       {0, -1, -1, true},
                       {0, 0, 0, false},
                       {200, 200, -1, false},
                       {200, 0, -1, false},
                       {-1, -1, -1, false}}) {
    Schools::Relation[4][5] = c.between;
    Schools::Relation[0][4] = c.firstToUs;
    Schools::Relation[0][5] = c.secondToUs;
    FightFinal(finalists);
    EXPECT_EQ(Event::KnockoutNpcList_Final[0] != finalists[0], c.allied)
        << c.between << " " << c.firstToUs << " " << c.secondToUs;
  }
  // Two finalists of one school stand together as well, even after a last case in which no
  // alliance was made.
  FightFinal({finalists[0], finalists[1], Entrant(4)});
  EXPECT_EQ(Npc::School[Event::KnockoutNpcList_Final[0]], 4);
}

TEST_F(TournamentTest, TheWinnerTakesThePrizeAndEveryTaughtFinalistGains) {
  // Leaves the taught finalist room to gain. The next test keeps the level of a new world, and
  // there the same kind of disciple gains nothing.
  Skill::StudyLevel[HomeSkill] = 12;
  const int taught = Prodigy(), untaught = AddDisciple(0), rival = Entrant(1);
  const int power = Schools::Power[1];
  FightFinal({taught, untaught, rival});
  EXPECT_EQ(Player::OurItemsCount[57], 5);
  EXPECT_EQ(Player::KnockoutWinCount, 1);
  EXPECT_EQ(Schools::Power[1], power + 15);
  EXPECT_EQ(Npc::Exp[taught], GameConfig::Level[5].Condition / 5);
  // One line with a percentage means that the untaught finalist was told of no gain.
  EXPECT_EQ(log.Count("%)"), 1);

  World::Time[0] = 61;
  EXPECT_EQ(Base::GetKnockoutRewardItemId(), 58);
}

TEST_F(TournamentTest, AFinalistAtTheResearchLevelIsToldOfNoGain) {
  const int capped = Prodigy();
  FightFinal({capped, Entrant(1), Entrant(2)});
  EXPECT_EQ(Npc::Exp[capped], 0);
  EXPECT_EQ(log.Count(Npc::Name[capped] + "进入了迷仙林最终决战"), 0);
}

}  // namespace
