/*
 * Runs one world event at a time on a vacant wild site, either a boss or a treasure hunt.
 * WorldEventStart creates it and sends rivals; CheckWorldEvent then waits out the gathering, lets
 * the parties fight or search, and closes the event. WorldEventParam01 holds the boss's PId or the
 * hunt's level, and WorldEventParam02 the boss's life or the treasures left, so 0 there ends
 * either kind. WorldEvent_Gain collects what each sect achieved and is cleared once it has been
 * paid.
 */
#include "sim/world_events.h"

#include <algorithm>
#include <vector>

#include "core/random.h"
#include "design/game_config.h"
#include "design/game_define.h"
#include "sim/battle.h"
#include "sim/buffs.h"
#include "sim/countdown.h"
#include "sim/game_tip.h"
#include "sim/items.h"
#include "sim/npc_factory.h"
#include "sim/npc_progress.h"
#include "sim/npc_queries.h"
#include "sim/queries.h"
#include "sim/sect_power.h"
#include "sim/tournament.h"
#include "sim/walking.h"
#include "sim/year_steps.h"
#include "state/game_data.h"
#include "text/text.h"

using namespace GameData;

namespace {

// By sect, its people at the site.
using Parties = std::vector<std::vector<int>>;

// What a boss of this level grows from: the attributes of the level before it, or nothing.
int LesserBossAttribute(int level, int index) {
  int value = 0;
  for (const auto& prefab : GameConfig::NpcPrefab) {
    if (prefab.Type == NpcPrefabType_Boss && prefab.Level + 1 == level) value = prefab.Attribute[index];
  }
  return value;
}

// Bosses keep pace with the sects: each reaches its template's strength only at the end of its period.
void WeakenYoungBoss(int boss, int level) {
  const auto& firstYears = GameDefine::WorldEvent_Condition;
  // The last level has no later period to grow towards, so its boss keeps the template's full
  // strength.
  if (level + 1 >= std::ssize(firstYears)) return;
  // If the period ran from year 10 to 20, year 15 would give 0.5: a template of 1000 over a lesser
  // boss of 600 becomes 800. In year 10 the boss only equals the lesser one.
  const float missing = 1 - static_cast<float>(World::Year() - firstYears[level]) /
                                static_cast<float>(firstYears[level + 1] - firstYears[level]);
  const auto weaken = [=](int& value, int index) {
    value -= static_cast<int>(missing * static_cast<float>(value - LesserBossAttribute(level, index)));
  };
  weaken(Npc::MaxLife[boss], AttributeIndex::Life);
  weaken(Npc::Attack[boss], AttributeIndex::Attack);
  weaken(Npc::Defence[boss], AttributeIndex::Defence);
  // Life has to follow the lowered maximum, as the event copies it as the boss's remaining life.
  Npc::CurLife[boss] = Npc::MaxLife[boss];
}

void OtherSchoolDispatchStudent(int school) {
  int budget = static_cast<int>(GameDefine::SchoolDispatchScale * static_cast<float>(Schools::Power[school]));
  for (int PId = 0; PId < Npc::Count() && budget > 0; ++PId) {
    if (Npc::School[PId] != school || !IsStudying(PId) || PId == Schools::HeadId[school]) continue;
    GameLogic::MakeNpcMove(PId, Event::WorldEventSceneId);
    // The last one sent may overdraw the budget: with 10 to spend and a power of 6 each, two go.
    budget -= GetNpcRealmPower(PId);
  }
}

bool IsFresh(int PId) {
  return IsStudying(PId) && !BuffManager::IsNpcHaveBuff(PId, BuffType_Hurt) &&
         !BuffManager::IsNpcHaveBuff(PId, BuffType_Injury);
}

// A party goes in only when every one of it has recovered from the last bout.
void FightBoss(const Parties& parties) {
  for (int school = 0; school < std::ssize(parties); ++school) {
    // The test for an empty party is needed because all_of holds for an empty one.
    if (parties[school].empty() || !std::ranges::all_of(parties[school], IsFresh)) continue;
    GameLogic::CreateBattle(parties[school], {Event::WorldEventParam01}, school == PlayerSchool);
  }
}

// Whoever is not in the searching state weighs 0, and so neither finds anything nor slows the
// others.
float HuntWeightOf(int PId) {
  return Npc::State[PId] == NpcState_Treasure ? GameConfig::Level[Npc::Level[PId]].HuntWeight : 0;
}

// However many search, the treasures come to light at the same pace; the stronger find more of them.
void HuntTreasure(const Parties& parties) {
  float total = 0;
  for (const auto& party : parties) {
    for (const int PId : party) {
      // Suppose 5 treasures, 100 ticks and searchers weighing 1 and 3. The total is 4 * 100 / 5 =
      // 80 and their chances are 1/80 and 3/80, together 1/20 a tick, or about 5 finds in 100
      // ticks.
      total += HuntWeightOf(PId) * GameDefine::WorldEventKeepTime_Sim / GameDefine::WorldEventTreasureCount;
    }
  }
  for (int school = 0; school < std::ssize(parties); ++school) {
    for (const int PId : parties[school]) {
      if (const float weight = HuntWeightOf(PId); weight > 0 && weight > Random::Range(0.0f, total)) {
        ++Schools::WorldEvent_Gain[school];
        --Event::WorldEventParam02;
        GameTip::SystemMsg_Special2(Text(Msg::FoundOneTreasure, Base::GetKnockoutStudentName(PId)));
      }
      // Rivals who have settled at the site start to search only after this roll, so they count
      // from the next tick. The player's disciples are not set to it here.
      if (school != PlayerSchool && IsStudying(PId)) Npc::State[PId] = NpcState_Treasure;
    }
  }
}

// One roll of the drop for each `unit` of a sect's gain. Rivals take theirs as power.
void PayShares(int dropId, int unit, const std::string& tip) {
  // Also covers the division below. A gain of 250 with a unit of 100 makes 2 rolls, and the
  // remaining 50 earns nothing.
  if (unit <= 0) return;
  for (int school = 0; school < Schools::Count(); ++school) {
    const int rolls = Schools::WorldEvent_Gain[school] / unit;
    if (rolls <= 0) continue;
    if (school == PlayerSchool) {
      Base::GetDropReward(dropId, rolls);
      GameTip::SystemTip(tip);
    } else {
      Schools::Power[school] += GameConfig::Drop[dropId].Power * rolls;
    }
  }
}

void PayForBoss(int boss, const Parties& parties) {
  const auto [dropId, rounds] = GameConfig::NpcPrefab[Npc::PrefabId[boss]].DropId;
  int total = 0;
  for (int school = 0; school < std::ssize(parties); ++school) {
    if (!parties[school].empty()) total += Schools::WorldEvent_Gain[school];
  }
  // The unit is the damage that one roll costs. Gains of 600 and 300 over 3 rounds make it 300,
  // hence 2 rolls and 1. A total smaller than the rounds makes it 0, and nobody is paid.
  PayShares(dropId, rounds > 0 ? total / rounds : 0, Text(Msg::BossDefeated, Npc::Name[boss]));
}

void SendHome(const Parties& parties) {
  for (const int rival : Rivals) {
    for (const int PId : parties[rival]) GameLogic::MakeNpcMove(PId, Schools::SceneId[rival]);
  }
  for (const int PId : parties[PlayerSchool]) {
    // Disciples who are here on their own travels stay until their time is up. The others go
    // through DetachStudent, which leaves those who hold a post where they are.
    if (Npc::OutsideState[PId] != TravelState::Out)
      GameLogic::DetachStudent(PId, Schools::SceneId[PlayerSchool]);
  }
}

void WorldEventOver() {
  const Parties parties = GetSchoolNpcListByScene(Event::WorldEventSceneId);
  if (Event::WorldEventType == WorldEventKind::Boss) {
    const int boss = Event::WorldEventParam01;
    // Life left means that the time ran out: the boss then goes without any reward.
    if (Event::WorldEventParam02 <= 0) PayForBoss(boss, parties);
    if (Npc::Death[boss] == 0) NpcManager::NpcDie(boss);
  } else {
    // With a unit of 1, each treasure found is worth one roll of the drop for the event's level.
    PayShares(GameDefine::WorldEvent_DropId[Event::WorldEventParam01], 1, Text(Msg::TreasureHuntEnded));
  }
  // The gains may be cleared only after the payment, and must be, or the next event would pay them
  // again.
  std::ranges::fill(Schools::WorldEvent_Gain, 0);
  SendHome(parties);

  Event::WorldEventType = WorldEventKind::None;
  Scene::WorldEvent[Event::WorldEventSceneId] = 0;
  GameTip::SystemMsg_Special2(Msg::WorldCalmAgain);
}

}  // namespace

namespace GameLogic {

void WorldEventStart() {
  std::vector<int> sites;
  for (int scene = 0; scene < std::ssize(GameConfig::Scene); ++scene) {
    const bool vacant = Scene::SchoolId[scene] == None && Scene::WorldEvent[scene] == 0;
    if (vacant && GameConfig::Scene[scene].Type == SceneType::Wild) sites.push_back(scene);
  }
  // With no vacant wild scene, no event takes place.
  if (sites.empty()) return;

  const int site = Random::Pick(sites);
  const auto kind = static_cast<WorldEventKind>(Base::GetRandIndexByWeight(GameDefine::WorldEvent_Weight));
  const auto& levels =
      kind == WorldEventKind::Boss ? GameDefine::WorldEvent_BossLevel : GameDefine::WorldEvent_TreasureLevel;
  CreateWorldEvent(kind, levels[StepOfYear(GameDefine::WorldEvent_Condition, World::Year() - 1)], site);

  // The event must exist by now, because the dispatched disciples walk to
  // Event::WorldEventSceneId.
  for (const int rival : Base::GetLivingRivals()) {
    if (!Base::IsSchoolAtWar(rival)) OtherSchoolDispatchStudent(rival);
  }
}

void CreateWorldEvent(WorldEventKind kind, int level, int sceneId) {
  if (kind == WorldEventKind::Boss) {
    const int boss = NpcManager::CreateNpc(NpcPrefabType_Boss, level, None);
    WeakenYoungBoss(boss, level);
    Event::WorldEventParam01 = boss;
    // Taken after the weakening, so it is the life that the boss really starts with.
    Event::WorldEventParam02 = Npc::CurLife[boss];
  } else {
    Event::WorldEventParam01 = level;
    Event::WorldEventParam02 = GameDefine::WorldEventTreasureCount;
  }
  Event::WorldEventType = kind;
  Event::WorldEventSceneId = sceneId;
  Event::WorldEventLeftTime = GameDefine::WorldEventKeepTime;
  Scene::WorldEvent[sceneId] = 1;
  GameTip::SystemTip(Text(Msg::WorldEventAppeared, Text(GameConfig::Scene[sceneId].NameId)));
}

void CheckWorldEvent() {
  if (!IsWorldEventRunning()) return;
  // RunsOut stands first so that the time passes on every tick, during the gathering too.
  if (RunsOut(Event::WorldEventLeftTime) || Event::WorldEventParam02 <= 0) return WorldEventOver();
  if (IsWorldEventGathering()) return;

  const Parties parties = GetSchoolNpcListByScene(Event::WorldEventSceneId);
  if (Event::WorldEventType == WorldEventKind::Boss) {
    FightBoss(parties);
  } else {
    HuntTreasure(parties);
  }
}

bool IsWorldEventRunning() { return Event::WorldEventType != WorldEventKind::None; }

bool IsWorldEventGathering() {
  return IsWorldEventRunning() && Event::WorldEventLeftTime >= GameDefine::WorldEventStartTime;
}

bool IsWorldBoss(int PId) {
  // The kind must be tested as well: in a treasure hunt the same field holds a level, which could
  // equal some PId.
  return Event::WorldEventType == WorldEventKind::Boss && PId == Event::WorldEventParam01;
}

// Expects a boss event, since WorldEventParam01 is used as a PId. The copied life is what lets
// CheckWorldEvent see the defeat and close the event on its next call.
void UpdateWorldBossLife() {
  const int boss = Event::WorldEventParam01;
  if (Npc::CurLife[boss] <= 0 && Npc::Death[boss] == 0) NpcManager::NpcDie(boss);
  Event::WorldEventParam02 = Npc::CurLife[boss];
}

}  // namespace GameLogic
