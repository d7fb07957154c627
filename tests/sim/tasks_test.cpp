/*
 * Checks which disciples a task may be given to and which reason is told when one is refused.
 * Candidates and WhyNot are tried over the same kinds of task, the first with a mixed group of
 * disciples, the second with one disciple and a single change per case. The last two tests cover
 * the strength that may be sent to a site and the filling of trader seats. The state is global, so
 * a world is founded before anything in it is set.
 */
#include "sim/tasks.h"

#include <gtest/gtest.h>

#include <functional>

#include "design/game_config.h"
#include "sim/buffs.h"
#include "sim/npc_progress.h"
#include "sim/tournament.h"
#include "sim/walking.h"
#include "state/game_data.h"
#include "support/world.h"

namespace {

using namespace GameData;

constexpr int Wilds = 7;
constexpr int ForgeCode = static_cast<int>(Department::Forge);

TEST(Tasks, EachListsThoseFitForIt) {
  FoundWorld();
  // The number is the realm. Together the seven differ in realm, post and whereabouts, so a filter
  // that lets too many through shows up as an extra name.
  const int novice = AddDisciple(0), junior = AddDisciple(4), senior = AddDisciple(5);
  const int head = AddDisciple(6), elder = AddDisciple(6), away = AddDisciple(2), walker = AddDisciple(2);
  Tasks::Appoint({NpcListType_Head, ForgeCode}, head);
  Tasks::Appoint({NpcListType_Elder, ForgeCode}, elder);
  GameLogic::TransferNpc(away, Wilds);
  GameLogic::TransferNpc(walker, Wilds);
  // Recalled but not yet home: the walker is missing both from the recall list for the Wilds and
  // from the lists of those at home, such as study.
  Tasks::Recall(walker);
  // Stays out of the variables because the dead belong in none of the lists.
  NpcManager::NpcDie(AddDisciple());

  // The lists are compared in order, so the names stand in order of creation. In the knockout row,
  // realms 0, 4 and 2 are taken, while senior at 5 and head and elder at 6 are not. In the last
  // row senior qualifies at 5, junior falls short at 4, and head and elder are left out although
  // they are at 6.
  const std::pair<Task, std::vector<int>> lists[] = {
      {{NpcListType_All}, {novice, junior, senior, head, elder, away, walker}},
      {{NpcListType_Head, ForgeCode}, {novice, junior, senior, elder, away, walker}},
      {{NpcListType_Elder, ForgeCode}, {novice, junior, senior, head, away, walker}},
      {{NpcListType_Head, 102, ForgeCode, static_cast<int>(Position::Elder)}, {elder}},
      {{NpcListType_Belief}, {junior, senior}},
      {{NpcListType_SchoolDreamland}, {junior, senior}},
      {{NpcListType_Study}, {novice, junior, senior, head, elder}},
      {{NpcListType_Recall, Wilds}, {away}},
      {{NpcListType_Call, Wilds}, {novice, junior, senior}},
      {{NpcListType_Search}, {novice, junior, senior, head, elder}},
      {{NpcListType_Knockout}, {novice, junior, away}},
      {{NpcListType_CloseStudy}, {novice, junior, senior, head, elder}},
      {{NpcListType_GodBookSpace}, {novice, junior, senior}},
      {{NpcListType_SuShi, SuShiDuty::Preceptor, 0, 5}, {senior}},
  };
  for (const auto& [task, listed] : lists) EXPECT_EQ(Tasks::Candidates(task), listed) << task.Type;
}

// Each case starts from a disciple of realm 3 whom every list would take but those that ask for more.
TEST(Tasks, RefusesForTheFirstReason) {
  // For cases in which the untouched disciple is refused already, such as a recall of somebody who
  // is at home.
  const auto nothing = [](int) {};
  const auto injure = [](int PId) { BuffManager::AddBuff(PId, BuffType_Injury); };
  // The inner lambda is called long after this one has returned, so it has to hold its own copy of
  // the state.
  const auto inState = [](NpcState state) { return [state](int PId) { Npc::State[PId] = state; }; };
  const auto atRealm = [](int level) { return [level](int PId) { Npc::Level[PId] = level; }; };
  // Realm 4 comes with it because the dreamland turns away realm 3 for its realm, and that reason
  // would hide the missing method.
  const auto unskilled = [](int PId) { Npc::Level[PId] = 4, Npc::Skill[0][PId] = None; };
  // Level with what the school has researched, so there is nothing left to gain from a retreat or
  // the book space.
  const auto caughtUp = [](int PId) { Npc::SkillLevel[0][PId] = Skill::StudyLevel[HomeSkill]; };
  const auto sendAway = [](int PId) { GameLogic::TransferNpc(PId, Wilds); };
  // Two other disciples take the places and the tested one stays out, or the answer would be that
  // it has already entered.
  const auto enter = [](int) { Tasks::EnterKnockout(AddDisciple()), Tasks::EnterKnockout(AddDisciple()); };
  const struct {
    Task task;
    std::function<void(int)> change;
    GameTip::Words why;
    // True where the refusal should also ask for a first lesson. The book space gives the same
    // words for an unskilled disciple but leaves this false.
    bool needsFirstLesson = false;
  } cases[] = {
      {{NpcListType_Head, ForgeCode}, inState(NpcState_Exorcist), Msg::NotAtHome},
      {{NpcListType_Head, ForgeCode}, injure, Msg::NotStudyingAtHome},
      {{NpcListType_Elder, ForgeCode}, atRealm(4), Text(Msg::PostNeedsRealm, Msg::RealmIllumination)},
      {{NpcListType_Belief}, sendAway, Msg::NotAtHome},
      {{NpcListType_Belief}, inState(NpcState_Fight), Msg::DiscipleFighting},
      {{NpcListType_Belief}, inState(NpcState_Move), Msg::DiscipleHasLeft},
      {{NpcListType_SchoolDreamland}, [](int) { Event::SchoolDreamland_State = {}; }, Msg::CannotEnterYet},
      {{NpcListType_SchoolDreamland}, nothing, Text(Msg::RealmTooLow, Msg::RealmFoundation)},
      {{NpcListType_SchoolDreamland}, atRealm(GameConfig::TopRealm), Msg::DiscipleAtTopRealm},
      {{NpcListType_SchoolDreamland}, unskilled, Msg::TeachMainMethodFirst, true},
      {{NpcListType_Recall, Wilds}, nothing, Msg::AlreadyBackHome},
      {{NpcListType_Call, Wilds}, sendAway, Msg::AlreadyAtSite},
      {{NpcListType_Search}, [](int) { Player::Journalists.assign(3, 0); }, Msg::EnoughAgents},
      {{NpcListType_Knockout}, [](int) { Event::KnockoutLeftTime = 40; }, Msg::RegistrationClosed},
      {{NpcListType_Knockout}, enter, Msg::NoPlacesLeft},
      {{NpcListType_CloseStudy},
       [](int) { Player::CloseStudy_CoolDownLeft = 7; },
       Text(Msg::SpiritPoolNotReady, 7)},
      {{NpcListType_CloseStudy}, unskilled, Msg::TeachMainMethodFirst, true},
      {{NpcListType_CloseStudy}, caughtUp, Msg::NoNeedForRetreat},
      {{NpcListType_GodBookSpace},
       [](int) { Player::GodBookSpace_State = PageSpaceState::Open; },
       Msg::CannotSwapDiscipleNow},
      {{NpcListType_GodBookSpace}, unskilled, Msg::TeachMainMethodFirst},
      {{NpcListType_GodBookSpace}, caughtUp, Msg::NoNeedForSpace},

      // What has happened since the list was made.
      {{NpcListType_Call, Wilds}, NpcManager::NpcDie, Msg::DiscipleIsDead},
      {{NpcListType_Call, Wilds}, injure, Msg::NotStudyingAtHome},
      {{NpcListType_Search}, injure, Msg::NotStudyingAtHome},
      {{NpcListType_Search}, Tasks::PostAgent, Notice::AlreadyOnDuty},
      {{NpcListType_Knockout}, Tasks::EnterKnockout, Notice::AlreadyEntered},
      {{NpcListType_Knockout}, atRealm(5), Notice::NoLongerEligible},
      {{NpcListType_SuShi, SuShiDuty::Trader, 0, 1}, sendAway, Msg::NotAtHome},
  };
  for (const auto& [task, change, why, needsFirstLesson] : cases) {
    SCOPED_TRACE(std::to_string(task.Type) + why.text);
    // The changes reach global state such as the agents and the event timers, so a world kept from
    // the case before would carry them over.
    FoundWorld();
    // From here to the timer, all that belongs to the school or the calendar is set to allow the
    // task. It has to come before the change, which in some cases closes one of these again.
    Player::CloseStudy_CoolDownLeft = 0;
    Player::GodBookSpace_State = PageSpaceState::Ready;
    Event::SchoolDreamland_State = DreamlandState::Ready;
    Event::KnockoutState = TournamentState::Running;
    // One tick more than the 40 at which the case above finds registration closed.
    Event::KnockoutLeftTime = 41;
    const int PId = AddDisciple(3);
    change(PId);
    const auto refusal = Tasks::WhyNot(task, PId);
    // Fatal, since the refusal is dereferenced below.
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->Why.text, why.text);
    EXPECT_EQ(refusal->NeedsFirstLesson, needsFirstLesson);
  }
}

TEST(Tasks, TheDispatchLimitCountsThoseThereAndOnTheWayButNoTraveller) {
  FoundWorld();
  // The traveller has the highest realm of the three, so counting it by mistake would break the
  // limit in the first check.
  const int there = AddDisciple(1), walking = AddDisciple(2), traveller = AddDisciple(5);
  GameLogic::TransferNpc(there, Wilds);
  // Sets out on foot, whereas TransferNpc puts a disciple there at once. Both kinds count towards
  // the limit.
  GameLogic::MakeNpcMove(walking, Wilds);
  GameLogic::TransferNpc(traveller, Wilds);
  Npc::OutsideState[traveller] = TravelState::Out;

  Schools::Power[PlayerSchool] = 251;  // spares 75, which is just what the two are worth
  EXPECT_FALSE(Tasks::IsDispatchLimitPassed(Wilds));
  // Slightly less power spares less than the two are worth, so the same pair is now too many.
  // Being exactly at the limit still passed.
  Schools::Power[PlayerSchool] = 249;
  EXPECT_TRUE(Tasks::IsDispatchLimitPassed(Wilds));
  // Once the site belongs to school 1 the limit no longer holds, although power and disciples are
  // unchanged.
  Scene::SchoolId[Wilds] = 1;
  EXPECT_FALSE(Tasks::IsDispatchLimitPassed(Wilds));
}

TEST(Tasks, ATraderResumesASuspendedTripAndJoinsARunningOneInSilence) {
  FoundWorld();
  const int first = AddDisciple(), second = AddDisciple();
  Business::State = TradeState::Suspended;
  // The order matters: the first trader finds the trip suspended, sets it running and is
  // announced. The second finds it running, so the text comes back empty.
  EXPECT_EQ(Tasks::FillWorldlySeat({NpcListType_SuShi, SuShiDuty::Trader, 0}, first),
            Text(Msg::TraderContinues, Npc::Name[first]));
  EXPECT_EQ(Business::State, TradeState::Running);
  EXPECT_EQ(Tasks::FillWorldlySeat({NpcListType_SuShi, SuShiDuty::Trader, 1}, second), "");
}

}  // namespace
