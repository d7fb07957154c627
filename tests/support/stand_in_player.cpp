/*
 * Plays the player's sect by chance. Act() walks once through the Habits table and lets each entry
 * act with its own probability; a habit such as Build() or Attack() tests the conditions itself,
 * pays, and writes the game's tables directly. People come from PickDisciple() and its narrower
 * forms, which leave out the master, and None means that nobody fits. FillPosts() and FillDuties()
 * are habits too, but can be called alone to staff a sect at once.
 */
#include "support/stand_in_player.h"

#include <algorithm>
#include <vector>

#include "core/random.h"
#include "core/scheduler.h"
#include "design/game_config.h"
#include "design/game_define.h"
#include "sim/allegiance.h"
#include "sim/attributes.h"
#include "sim/battle.h"
#include "sim/currency.h"
#include "sim/dreamland.h"
#include "sim/earnings.h"
#include "sim/founding.h"
#include "sim/items.h"
#include "sim/npc_factory.h"
#include "sim/npc_progress.h"
#include "sim/npc_queries.h"
#include "sim/outside_affairs.h"
#include "sim/pills.h"
#include "sim/policies.h"
#include "sim/posts.h"
#include "sim/sea_ladder.h"
#include "sim/sect_power.h"
#include "sim/sect_war.h"
#include "sim/skill_hall.h"
#include "sim/skill_slots.h"
#include "sim/tournament.h"
#include "sim/travel.h"
#include "sim/walking.h"
#include "sim/world_events.h"
#include "state/game_data.h"
#include "support/world.h"

using namespace GameData;

namespace StandInPlayer {
namespace {

constexpr std::array WantedSkills{HomeSkill, 3, 5, 7};

int Seat() { return Schools::SceneId[PlayerSchool]; }
int RandomRival() { return Random::Range(1, Schools::Count()); }

// Takes the whole cost or nothing. Callers put it last in their conditions, because a test that
// failed after it would leave the money spent on nothing.
bool Pay(int cost) {
  if (Player::Money < cost) return false;
  SetMoney(-cost);
  return true;
}

// One of the disciples who pass a test, or None.
int PickDisciple(const auto& passes) {
  // Death needs no test, as a dead row never belongs to the player's sect; CheckPeople() in the
  // invariants enforces that.
  std::vector<int> fit;
  for (int PId = 0; PId < Npc::Count(); ++PId) {
    if (Npc::School[PId] == PlayerSchool && Npc::Position[PId] != Position::Master && passes(PId))
      fit.push_back(PId);
  }
  return fit.empty() ? None : Random::Pick(fit);
}

int PickAnyone() {
  return PickDisciple([](int) { return true; });
}

// Idle means at home, studying and without a post, so nobody is pulled away from a duty, a battle
// or a seat.
int PickIdle(int minLevel = 0) {
  return PickDisciple([minLevel](int PId) {
    return IsAtHome(PId) && Npc::State[PId] == NpcState_Study && Npc::Position[PId] == Position::Disciple &&
           Npc::Level[PId] >= minLevel;
  });
}

// Gives an idle disciple that state and returns it, or None.
int Engage(NpcState state, int minLevel = 0) {
  // The state changes at once, so the next pick cannot take the same disciple. Call this only with
  // a place ready to record the PId, or the disciple would be stuck in the state.
  const int PId = PickIdle(minLevel);
  if (PId != None) Npc::State[PId] = state;
  return PId;
}

void Dispatch(int sceneId, int count) {
  for (int PId; count > 0 && (PId = PickIdle(1)) != None; --count) GameLogic::DetachStudent(PId, sceneId);
}

std::vector<int> OursAt(int sceneId) { return GetSchoolNpcListByScene(sceneId)[PlayerSchool]; }

void Recruit() {
  if (Player::SelectStudentTime > 0 || GetStudentNum() >= Player::MaxStudentNum) return;
  Player::SelectStudentTime = GameDefine::SelectStudentNeedTime;
  NpcManager::CreateNpc(NpcPrefabType_Student, 0, PlayerSchool);
}

void Teach() {
  // New students come first and get the home skill at level 0. Energy is spent on an idle pupil
  // only when nobody is new.
  const int PId = PickDisciple([](int PId) { return Npc::NewStudent[PId] == 1; });
  if (PId != None) {
    NpcManager::SetSkillSlot(PId, NpcManager::MainSkillSlot, HomeSkill, 0);
    Npc::NewStudent[PId] = 0;
  } else if (const int pupil = PickIdle(); pupil != None && Head::Energy >= GameDefine::Head_TeachCost) {
    Head::Energy -= GameDefine::Head_TeachCost;
    Npc::TeachedTime[pupil] = GameDefine::TeachNeedTime;
  }
}

void Build() {
  if (Player::AddMaxStudentNum_State == 0 && Player::MaxStudentNum < GameDefine::MaxStudentNum &&
      Pay(GameDefine::AddMaxStudentNum_Cost)) {
    Player::AddMaxStudentNum_State = 1;
    Player::AddMaxStudentNum_LeftTime = GameDefine::AddMaxStudentNum_NeedTime;
  }
  ArrayState& array = Schools::ZhenState[PlayerSchool];
  const int next = Schools::ZhenLevel[PlayerSchool] + 1;
  // At the top level there is no next entry, and the costs below would be read past the end: with
  // 10 entries, level 9 gives next 10.
  if (next == std::ssize(GameConfig::Zhen)) return;
  // Sets the state to Repairing, so the next line cannot start an upgrade in the same call.
  if (array == ArrayState::Broken && Pay(GameConfig::Zhen[next].RepairCost)) array = ArrayState::Repairing;
  if (array == ArrayState::Normal && Pay(GameConfig::Zhen[next].Cost)) {
    array = ArrayState::Upgrading;
    Player::ZhenUpgrade_LeftTime = GameConfig::Zhen[next].NeedTime;
  }
}

void ResearchPolicy() {
  const int policyId = Random::Range(0, std::ssize(GameConfig::ManagementStudy));
  const auto& policy = GameConfig::ManagementStudy[policyId];
  // It keeps to the kindly side of each pair, and likes its disciples to travel.
  if (policy.EffectType == PolicyEffect::SelfStudy || policy.EffectType == PolicyEffect::Hardline ||
      policy.EffectType == PolicyEffect::ForbidGoOut) {
    return;
  }
  if (Management::StudyPolicyId != None || Base::IsPolicyResearched(policyId) ||
      !Base::IsFrontPolicyUnlock(policyId) || !Pay(policy.Cost)) {
    return;
  }
  Management::StudyPolicyId = policyId;
  Management::StudyPolicyLeftTime = policy.NeedTime;
}

void ResearchSkill() {
  const int skill = Random::Pick(WantedSkills);
  int& level = Skill::StudyLevel[skill];
  if (Skill::StudyAffairsId != None || level == GameConfig::Skill[skill].TopLevel()) return;
  // Lifts a negative level to 0 in the table itself, since level is a reference; it serves as an
  // index two lines down.
  level = std::max(level, 0);
  Skill::StudyAffairsId = skill;
  Skill::StudyAffairsLeftTime = GameConfig::Skill[skill].NeedTime[level];
}

void HoldLesson() {
  if (!GameLogic::CanHoldLesson()) return;
  Skill::LessonState = LessonState::Running;
  Skill::LessonLeftTime = GameDefine::Skill_LessonKeepTime;
}

void TakeAffair() {
  if (!GameLogic::HasWaitingAffair()) return;
  const int affair = Random::Range(GameLogic::FirstLiveAffair(), Belief::Count());
  if (Belief::State[affair] != AffairState::Open && Belief::State[affair] != AffairState::Failed) return;
  // Engage() comes after the tests, because it already changes the disciple.
  const int PId = Engage(NpcState_Belief, GameDefine::Belief_NeedStudentLevel);
  if (PId == None) return;

  const bool hunt = Belief::Type[affair] == AffairType::MonsterHunt;
  Belief::State[affair] = AffairState::Taken;
  Belief::NpcId[affair] = PId;
  Belief::LeftTime[affair] =
      hunt ? GameDefine::Belief_NeedTime2 : GameDefine::Belief_NeedTime[Belief::Level[affair]];
  if (!hunt) return;
  // The hunt's battle starts 2.5 seconds later. Both ids are captured by value, since the locals
  // are gone by then.
  Scheduler::After(
      2.5f, [PId, monster = Belief::MonsterId[affair]] { GameLogic::CreateBattle({PId}, {monster}, true); });
}

void UseStores() {
  const int itemId = Random::Range(0, std::ssize(GameConfig::Item));
  const auto& item = GameConfig::Item[itemId];
  if (Player::OurItemsCount[itemId] == 0) return;
  const int PId = PickAnyone();
  if (item.Type == ItemType::Treasure) {
    ItemManager::UseItem(itemId, 1);
    Base::GetDropReward(item.Effect, 1);
  } else if (item.Type == ItemType::Pill && PId != None) {
    ItemManager::NpcUseItem(PId, itemId);
  } else if (item.Type == ItemType::Artefact && PId != None && Npc::Fabao[0][PId] == None &&
             Npc::Level[PId] >= item.Level) {
    ItemManager::UseItem(itemId, 1);
    Npc::Fabao[0][PId] = itemId;
    Base::SetNpcRealAttribute(PId);
    GameLogic::UpdatePower();
  }
}

void EnterTournament() {
  if (!GameLogic::IsKnockoutRegistrationOpen()) return;
  auto& entrants = Event::KnockoutNpcList_Round1;
  const auto ours = std::ranges::count_if(entrants, [](int PId) { return Npc::School[PId] == PlayerSchool; });
  if (ours >= GameDefine::KnockoutCondition_JoinCount) return;
  // Uses PickIdle() and not Engage(), because the pick may already be an entrant. State and list
  // change together, as WillBeReleased() demands both.
  const int PId = PickIdle();
  if (PId == None || std::ranges::count(entrants, PId) > 0) return;
  Npc::State[PId] = NpcState_Knockout;
  entrants.push_back(PId);
}

void EnterDreamland() {
  if (Event::SchoolDreamland_State != DreamlandState::Ready) return;
  const int PId = Engage(NpcState_SchoolDreamland, GameDefine::SchoolDreamland_NeedLevel);
  if (PId != None) GameLogic::SchoolDreamlandStart(std::array{PId});
}

void OpenPageSpace() {
  if (Player::GodBookSpace_State != PageSpaceState::Ready) return;
  // Takes two calls: the first finds a student, a later one opens the space. If nobody fits, the
  // id stays None and the next call tries again.
  if (Player::GodBookSpace_StudentId == None) {
    Player::GodBookSpace_StudentId = Engage(NpcState_CloseStudy, 1);
  } else {
    Player::GodBookSpace_State = PageSpaceState::Open;
    Player::GodBookSpace_LeftTime = GameDefine::GodBookSpace_NeedTime;
  }
}

void JoinWorldEvent() {
  if (!GameLogic::IsWorldEventRunning()) return;
  const int site = Event::WorldEventSceneId;
  const auto present = GetSchoolNpcListByScene(site);
  const auto& ours = present[PlayerSchool];
  // Gathers at least three at the site, one per call, before doing anything there.
  if (ours.size() < 3) return Dispatch(site, 1);

  // While people gather, it picks a fight with a random rival's group, if that has anyone there.
  // Later, in a treasure hunt, those who are free start to search.
  if (GameLogic::IsWorldEventGathering()) {
    const auto& theirs = present[RandomRival()];
    if (!theirs.empty()) GameLogic::CreateBattle(ours, theirs, true);
  } else if (Event::WorldEventType == WorldEventKind::TreasureHunt) {
    for (const int PId : ours) {
      const bool free = Npc::State[PId] == NpcState_Study && Npc::OutsideState[PId] == TravelState::AtHome;
      if (free) Npc::State[PId] = NpcState_Treasure;
    }
  }
}

void ClimbLadder() {
  if (OursAt(GameDefine::KunSceneId).empty()) return Dispatch(GameDefine::KunSceneId, 10);
  // Takes the first step still at 0: with 1, 1, 0 it attacks step 2.
  const auto step = std::ranges::find(Player::killKunState, 0);
  if (step != Player::killKunState.end()) GameLogic::AttackKun(step - Player::killKunState.begin());
}

void Recall() {
  const int PId = PickDisciple([](int PId) {
    return !IsAtHome(PId) && Npc::State[PId] != NpcState_Fight && Npc::State[PId] != NpcState_Move;
  });
  if (PId == None) return;
  // A traveller's journey is ended by its own function; anyone else walks home.
  if (Npc::OutsideState[PId] == TravelState::Out) return GameLogic::StudentOutsideFinish(PId);
  GameLogic::MakeNpcMove(PId, Seat());
}

void Dismiss() {
  const int PId = PickAnyone();
  // A post holder is spared here, while Depose() may pick any rank but the master.
  if (PId != None && Npc::Position[PId] == Position::Disciple) NpcManager::NpcDie(PId);
}

void Depose() {
  if (const int PId = PickAnyone(); PId != None) NpcManager::NpcLeave(PId);
}

void StopLatestBattle() { GameLogic::StopBattle(std::ssize(Player::BattleIndex) - 1); }

// Sends the army that a later Attack() needs: at least three of them must be studying at the
// rival's seat.
void MarchOnRival() { Dispatch(Schools::SceneId[RandomRival()], 12); }

void Attack() {
  const int rival = RandomRival();
  const int master = Schools::HeadId[PlayerSchool];
  const auto army = OursAt(Schools::SceneId[rival]);
  const auto fresh = [](int PId) { return Npc::State[PId] == NpcState_Study; };
  if (GameLogic::IsKnockoutRunning() || GameLogic::IsWorldEventRunning() || !Base::SchoolHaveGodBook(rival) ||
      Schools::BattleCoolDown[PlayerSchool] > 0 || std::ranges::count_if(army, fresh) < 3 ||
      Npc::State[master] == NpcState_Injury || !GameLogic::CanStartSchoolBattle(PlayerSchool, rival) ||
      !Pay(Base::GetSchoolsAttackCost(PlayerSchool, rival))) {
    return;
  }
  // Dispatch() never sends the master, so he is brought to the rival's seat here, before the
  // battle starts.
  GameLogic::TransferNpc(master, Schools::SceneId[rival]);
  GameLogic::SchoolBattle_Start(PlayerSchool, rival);
}

void Retreat() { GameLogic::OffenseSchoolFaild(PlayerSchool); }

void HelpRival() {
  const int rival = RandomRival();
  if (Base::IsSchoolAtWar(rival) && !Base::IsSchoolAtWar(PlayerSchool))
    GameLogic::HelpFriendSchool(PlayerSchool, rival);
}

// A habit finds the state as those above it left it in the same tick, so the order counts.
constexpr struct {
  void (*act)();
  int onceIn;  // ticks, on average
} Habits[] = {
    {GameLogic::ClickGetMoney, 1},
    {Recruit, 10},
    {Teach, 40},
    {Build, 50},
    {ResearchPolicy, 10},
    {ResearchSkill, 10},
    {HoldLesson, 30},
    {FillPosts, 100},
    {FillDuties, 300},
    {TakeAffair, 15},
    {UseStores, 3},
    {EnterTournament, 20},
    {EnterDreamland, 40},
    {OpenPageSpace, 40},
    {JoinWorldEvent, 10},
    {ClimbLadder, 600},
    {Recall, 40},
    {Dismiss, 1500},
    {Depose, 200},
    {StopLatestBattle, 100},
    {MarchOnRival, 1000},
    {Attack, 30},
    {Retreat, 300},
    {HelpRival, 30},
};

void Appoint(int& seat, Department department, Position position) {
  // The pick is written straight into the seat, which is a reference into the game's table. A
  // filled seat is never touched, and a failed pick leaves None.
  if (seat != None || (seat = PickIdle(GameDefine::ToBeHeadCondition_MinLevel)) == None) return;
  Npc::Department[seat] = department;
  Npc::Position[seat] = position;
  NpcManager::AddStudentAllegiance(seat, GameDefine::AddAllegiance_BeHead);
}

}  // namespace

void Act() {
  for (const auto& habit : Habits) {
    // Range() leaves out its upper end, so 1 acts on every call and 40 on one call in 40 on
    // average.
    if (Random::Range(0, habit.onceIn) == 0) habit.act();
  }
}

void FillPosts() {
  // When qualified disciples are few, the earlier departments get them and the main hall's elders
  // go short.
  for (const auto department :
       {Department::SkillHall, Department::Forge, Department::HerbField, Department::MainHall}) {
    // The master heads the main hall himself.
    if (department != Department::MainHall)
      Appoint(NpcManager::HeadSeat(department), department, Position::DepartmentHead);
    for (int& seat : NpcManager::ElderSeats(department)) Appoint(seat, department, Position::Elder);
  }
}

void FillDuties() {
  // Engages someone only while a place is free; otherwise a disciple would be left in the
  // Journalist state without being on the list.
  for (int PId; std::ssize(Player::Journalists) < GameDefine::MaxJournalist &&
                (PId = Engage(NpcState_Journalist, 3)) != None;) {
    Player::Journalists.push_back(PId);
  }
  for (std::size_t slot = 0; slot < Exorcist::ExorcistId.size(); ++slot) {
    int& preceptor = Exorcist::ExorcistId[slot];
    if (preceptor == None) preceptor = Engage(NpcState_Exorcist, GameDefine::ExorcistNeedLevel[slot]);
  }
  int& trader = Business::Businessman[0];
  if (trader == None) trader = Engage(NpcState_Business, GameDefine::BusinessNeedLevel);
  if (trader == None || Business::State == TradeState::Running) return;
  // A suspended trade resumes for free, while a new one must be paid for.
  if (Business::State == TradeState::Suspended || Pay(GameDefine::BusinessCost))
    Business::State = TradeState::Running;
}

}  // namespace StandInPlayer
