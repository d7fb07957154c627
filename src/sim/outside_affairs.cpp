/*
 * Carries each outside affair from its creation to its settlement, one tick at a time. CheckBelief
 * counts the rows down and then may add one. A taken affair ends through BeliefFinish, called by
 * the countdown or by MonsterBattleFinish, and goes on to Succeed or Fail. Success deletes the
 * row, while failure puts it back among the waiting until its renewed time runs out. Rows are
 * marked as deleted here and not erased, so an index stays good during a walk and firstLiveAffair
 * can skip the finished ones at the front.
 */
#include "sim/outside_affairs.h"

#include <array>
#include <utility>
#include <vector>

#include "core/random.h"
#include "design/game_config.h"
#include "design/game_define.h"
#include "sim/attributes.h"
#include "sim/battle.h"
#include "sim/countdown.h"
#include "sim/founding.h"
#include "sim/game_tip.h"
#include "sim/items.h"
#include "sim/npc_factory.h"
#include "sim/npc_progress.h"
#include "sim/npc_queries.h"
#include "sim/policies.h"
#include "sim/queries.h"
#include "sim/sect_power.h"
#include "sim/skill_slots.h"
#include "sim/year_steps.h"
#include "state/game_data.h"

namespace GameLogic {

using namespace GameData;

namespace {

constexpr std::array<float, 2> SkillBonusSpread{0.9f, 1.1f};

// Affairs end in roughly the order in which they came, and a deleted one never returns.
int firstLiveAffair = 0;

int RandomWildScene() {
  return Random::Pick(GameConfig::RowsWhere(GameConfig::Scene,
                                            [](const auto& scene) { return scene.Type == SceneType::Wild; }));
}

std::string CreateBeliefInfo(AffairType type, int monsterlevel) {
  const auto& texts = GameDefine::Belief_Info[static_cast<int>(type)];
  if (type == AffairType::Errand) return Text(Random::Pick(texts));
  const int scene = RandomWildScene();
  return Text(Random::Pick(texts), Text(GameConfig::Scene[scene].NameId),
              Text(GameConfig::Level[monsterlevel].NameId));
}

// A hunt's monster becomes an NPC at once and stays until its affair is deleted; an errand keeps
// None. State, NpcId and LeftTime start as AppendRow leaves them.
void CreateBelief(int level, AffairType type) {
  int monsterLevel = 0;
  int monsterId = None;
  if (type == AffairType::MonsterHunt) {
    const auto [lowest, highest] = GameDefine::Belief_MonsterLevel[level];
    monsterLevel = Random::Range(lowest, highest + 1);
    monsterId = NpcManager::CreateNpc(NpcPrefabType_Monster, monsterLevel, None);
  }
  const int beliefId = Belief::AppendRow();
  Belief::Info[beliefId] = CreateBeliefInfo(type, monsterLevel);
  Belief::Type[beliefId] = type;
  Belief::Level[beliefId] = level;
  Belief::MonsterId[beliefId] = monsterId;
  Belief::ValidTime[beliefId] = GameDefine::Belief_ValidTime;
}

void MaybeCreateBelief() {
  if (!IsFounded() || GetStudentCountInScene(Schools::SceneId[PlayerSchool]) < GameDefine::Belief_MinStudent)
    return;
  // A copy, so the addition for disciples is made afresh at each try and does not pile up. With 2
  // for each, 10 disciples raise the first number by 20.
  auto odds = GameDefine::Belief_CreateProb;
  odds[0] += GameDefine::Belief_CreateProbAdd_PerStudent * GetStudentNum_ExceptNormal();
  if (!Random::Happens(odds)) return;
  CreateBelief(StepOfYear(GameDefine::Belief_CreateCondtion, World::Year()),
               AffairType{Base::GetRandIndexByWeight(GameDefine::Belief_TypeWeight)});
}

// A disciple who has meanwhile been injured, sent elsewhere or drawn into a fight stays as it is.
void ReleaseDisciple(int beliefId) {
  const int PId = std::exchange(Belief::NpcId[beliefId], None);
  if (PId != None && Npc::State[PId] == NpcState_Belief) Npc::State[PId] = NpcState_Study;
}

void DeleteBelief(int beliefId) {
  // Must come before RemoveStrayMonster, which spares a monster that an undeleted affair names:
  // this row itself would count.
  Belief::State[beliefId] = AffairState::Deleted;
  Belief::Info[beliefId].clear();
  ReleaseDisciple(beliefId);
  if (const int monster = Belief::MonsterId[beliefId]; monster != None) RemoveStrayMonster(monster);
}

int PayAffair(int level, int PId) {
  const int base = Random::In(GameDefine::Belief_Award[level]);
  // Trait and policy multiply each other, and the cast drops the fraction: a base of 101 with
  // effects of 0.25 and 0.5 pays 1.25 * 101 * 1.5 = 189.375, so 189.
  const int money = static_cast<int>((1 + GetNpcCharacterEffect(PId, Trait::PublicSpirited)) * base *
                                     (1 + Base::GetPolicyEffectByType(PolicyEffect::AffairReward)));
  ItemManager::GetReward_Money(ItemManager::Currency::Money, money);
  return money;
}

// A real fight hones one of the disciple's techniques. Returns what to tell of it.
std::string PractiseTechnique(int PId) {
  std::vector<int> slots;
  for (int slot = 0; slot < NpcManager::SkillSlotCount; ++slot) {
    if (NpcManager::CanSkillGrow(PId, slot) && !NpcManager::HoldsSkillOfType(PId, slot, SkillType::Main))
      slots.push_back(slot);
  }
  if (slots.empty()) return {};

  const int slot = Random::Pick(slots);
  const int skill = Npc::Skill[slot][PId];
  const int needed = NpcManager::GetSkillProgressNeed(PId, slot);
  // With a need of 1000 and a scale of 0.1, the gain lies between 90 and 110. A small need can be
  // cut down to 0, and then nothing is added or told.
  const int bonus =
      static_cast<int>(Random::In(SkillBonusSpread) * needed * GameDefine::Belief_AddSkillExpScale);
  if (bonus <= 0) return {};
  NpcManager::AddNpcSkillProgress(PId, slot, bonus);
  return Text(Msg::AffairTechniqueGain, Npc::Name[PId], Skill::SkillName[skill], bonus);
}

void Succeed(int beliefId, int PId) {
  const int money = PayAffair(Belief::Level[beliefId], PId);
  std::string text = Text(Msg::AffairSucceeded, Npc::Name[PId], Text(GameDefine::AwardNameId[0]), money);
  if (Belief::Type[beliefId] == AffairType::MonsterHunt) text += PractiseTechnique(PId);
  // The row must be deleted before the test below, or FirstLiveAffair would stop at it. A failed
  // affair that still waits holds the signal back.
  DeleteBelief(beliefId);
  if (FirstLiveAffair() == Belief::Count()) Signals::LastAffairSettled();
  GameTip::SystemMsg_Special_Record(text);
}

// The row keeps its monster and gets a full waiting time again, so IsAffairWaiting counts it as
// open to another disciple.
void Fail(int beliefId, int PId) {
  Belief::State[beliefId] = AffairState::Failed;
  Belief::ValidTime[beliefId] = GameDefine::Belief_ValidTime;
  ReleaseDisciple(beliefId);
  if (PId != None) GameTip::SystemMsg_Special_Record(Text(Msg::AffairFailed, Npc::Name[PId]));
}

void BeliefFinish(int beliefId, bool finish) {
  const int PId = Belief::NpcId[beliefId];
  if (finish && PId != None) return Succeed(beliefId, PId);
  Fail(beliefId, PId);
}

void CheckTakenAffair(int beliefId) {
  const int PId = Belief::NpcId[beliefId];
  if (RunsOut(Belief::LeftTime[beliefId])) {
    // An errand whose time is up is done, even by a disciple called home on its last day; a hunt is lost.
    const bool done = Belief::Type[beliefId] == AffairType::Errand && PId != None && !Npc::Death[PId];
    return BeliefFinish(beliefId, done);
  }
  // Before the time is up, a missing disciple or one in any other state loses the affair at once.
  // A fight counts as work because its end settles the hunt through MonsterBattleFinish.
  const bool atWork =
      PId != None && (Npc::State[PId] == NpcState_Belief || Npc::State[PId] == NpcState_Fight);
  if (!atWork) BeliefFinish(beliefId, false);
}

}  // namespace

void CheckBelief() {
  for (int beliefId = FirstLiveAffair(); beliefId < Belief::Count(); ++beliefId) {
    if (Belief::State[beliefId] == AffairState::Taken) {
      CheckTakenAffair(beliefId);
    } else if (IsAffairWaiting(beliefId) && RunsOut(Belief::ValidTime[beliefId])) {
      DeleteBelief(beliefId);
    }
  }
  // Comes after the walk, so a new affair is not counted down in the tick that brings it.
  MaybeCreateBelief();
}

// Deals with the first undeleted affair that has this monster, then stops. A defeat changes only a
// taken affair, which fails and keeps its monster; a win deletes the row whatever its state was.
void MonsterBattleFinish(int monsterId, bool result) {
  for (int beliefId = FirstLiveAffair(); beliefId < Belief::Count(); ++beliefId) {
    if (Belief::MonsterId[beliefId] != monsterId || Belief::State[beliefId] == AffairState::Deleted) continue;
    if (Belief::State[beliefId] == AffairState::Taken) BeliefFinish(beliefId, result);
    // A win that comes too late earns nothing, but it leaves no monster to send anybody after.
    if (result) DeleteBelief(beliefId);
    return;
  }
}

bool IsNamedByAnAffair(int PId) {
  for (int affair = FirstLiveAffair(); affair < Belief::Count(); ++affair) {
    if (Belief::State[affair] == AffairState::Deleted) continue;
    if (Belief::MonsterId[affair] == PId || Belief::NpcId[affair] == PId) return true;
  }
  return false;
}

void RemoveStrayMonster(int PId) {
  if (Npc::Death[PId] != 0 || GetNpcPrefabType(PId) != NpcPrefabType_Monster) return;
  if (IsNpcRowInUse(PId) || IsNamedByAnAffair(PId)) return;
  NpcManager::NpcDie(PId);
}

void RemoveStrayMonsters() {
  for (int PId = 0; PId < Npc::Count(); ++PId) RemoveStrayMonster(PId);
}

bool IsAffairWaiting(int beliefId) {
  return Belief::State[beliefId] == AffairState::Open || Belief::State[beliefId] == AffairState::Failed;
}

bool HasWaitingAffair() { return Base::GetSchoolNewBeliefCount() > 0; }

// The cursor moves past deleted rows only, so later calls need not scan them again. For rows
// deleted, deleted, open it returns 2; with all deleted it returns Count, where the next appended
// row will stand.
int FirstLiveAffair() {
  while (firstLiveAffair < Belief::Count() && Belief::State[firstLiveAffair] == AffairState::Deleted) {
    ++firstLiveAffair;
  }
  return firstLiveAffair;
}

void RewindAffairs() { firstLiveAffair = 0; }

}  // namespace GameLogic
