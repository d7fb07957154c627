#include "sim/god_book.h"

#include <algorithm>
#include <vector>

#include "core/random.h"
#include "design/game_config.h"
#include "design/game_define.h"
#include "sim/attributes.h"
#include "sim/countdown.h"
#include "sim/currency.h"
#include "sim/founding.h"
#include "sim/game_tip.h"
#include "sim/npc_progress.h"
#include "sim/npc_queries.h"
#include "sim/record.h"
#include "sim/relations.h"
#include "sim/sect_power.h"
#include "sim/skill_slots.h"
#include "sim/spirit_pool.h"
#include "sim/tournament.h"
#include "sim/world_events.h"
#include "state/game_data.h"
#include "text/text.h"

using namespace GameData;
using GameDefine::GodBook_AppearRewardLevel;
using NpcManager::MainSkillSlot;

namespace {

// The three lost pages, in the order in which they come to light.
constexpr int SwallowedPage = 1;
constexpr int LastPage = 2;

// In steps no larger than the next realm's need, so that no breakthrough on the way is skipped. Returns
// what was gained: the rest is lost once the main skill stands at the sect's research level.
int Cultivate(int PId, int progress) {
  int gained = 0;
  while (progress >= 1 && NpcManager::CanSkillGrow(PId, MainSkillSlot)) {
    const int need = GameConfig::Level[Npc::Level[PId]].Condition - Npc::Exp[PId];
    const int add = std::max(std::min(progress, need), 1);
    gained += NpcManager::AddNpcSkillProgress(PId, MainSkillSlot, add);
    progress -= add;
  }
  return gained;
}

// A pick whom a war called out may since have been hurt or sent away.
bool CanEnterSpace(int PId) {
  return PId != None && IsAtHome(PId) &&
         (Npc::State[PId] == NpcState_CloseStudy || Npc::State[PId] == NpcState_Study);
}

void FinishRetreat() {
  Player::GodBookSpace_State = PageSpaceState::CoolingDown;
  Player::GodBookSpace_LeftTime = GameDefine::GodBookSpace_CoolDown;
  Player::GodBookSpace_ClickCount = 0;

  const int PId = Player::GodBookSpace_StudentId;
  if (PId == None) return;
  // A war may have called the disciple out early.
  if (Npc::State[PId] == NpcState_CloseStudy) Npc::State[PId] = NpcState_Study;
  const int pages = Base::GetAllGodBookCount(PlayerSchool);
  if (pages == 0) return;

  const int progress = Cultivate(PId, GameConfig::GodBook[pages].Effect2);
  const int money = Random::In(GameDefine::GodBookSpace_RewardMoneyRange);
  SetMoney(money);
  GameTip::SystemTip_Sound(
      Text(Msg::LeftPageSpace, Npc::Name[PId], progress, ShowRealmShare(PId, progress), money));
  Player::GodBookSpace_StudentId = None;
}

// A page comes early when some sect has hoarded enough of the others.
bool IsDue(int lostPage) {
  if (World::Year() > GameDefine::GodBook_AppearMaxYear[lostPage]) return true;
  if (World::Year() <= GameDefine::GodBook_AppearMinYear[lostPage]) return false;
  for (int school = 0; school < Schools::Count(); ++school) {
    if (Base::GetGodBookCount(school) >= GameDefine::GodBook_AppearMinCount[lostPage]) return true;
  }
  return false;
}

// Luck favours those who own the fewest pages.
int ChooseLuckySchool(int lostPage) {
  std::vector<int> poorest{PlayerSchool};
  for (const int rival : Rivals) {
    const int lead = Base::GetGodBookCount(rival) - Base::GetGodBookCount(poorest.front());
    if (lead < 0) poorest.clear();
    if (lead <= 0) poorest.push_back(rival);
  }
  return lostPage == SwallowedPage && poorest.front() == PlayerSchool ? PlayerSchool : Random::Pick(poorest);
}

// The last page raises its finder, who needs room to rise and, in the player's sect, a method to rise by.
bool CanRiseByPage(int PId) {
  return Npc::Level[PId] < GodBook_AppearRewardLevel &&
         (Npc::School[PId] != PlayerSchool || NpcManager::HasMainSkill(PId));
}

int ChooseFinder(int school, int lostPage) {
  for (int PId = Npc::Count() - 1; PId >= 0; --PId) {
    if (Npc::School[PId] != school || Npc::Position[PId] == Position::Master) continue;
    if (IsStudying(PId) && (lostPage != LastPage || CanRiseByPage(PId))) return PId;
  }
  return None;
}

void RaiseFinder(int PId) {
  if (Npc::School[PId] != PlayerSchool) {
    Schools::Power[Npc::School[PId]] += GameConfig::Level[GodBook_AppearRewardLevel].Power;
    return;
  }
  Npc::Level[PId] = GodBook_AppearRewardLevel;
  Npc::SkillLevel[MainSkillSlot][PId] = GodBook_AppearRewardLevel;
  Base::SetNpcRealAttribute(PId);
  GameLogic::UpdatePower();
}

}  // namespace

namespace GameLogic {

bool InjectMana() {
  if (Player::GodBookSpace_State != PageSpaceState::Ready) {
    GameTip::SystemMsg(Msg::CannotInjectYet);
    return false;
  }
  Player::GodBookSpace_ClickCount += GetClickStep(KnownPolicy::PageSpaceTaps);
  if (Player::GodBookSpace_ClickCount < GameConfig::GodBook[Base::GetAllGodBookCount(PlayerSchool)].NeedClick)
    return true;
  if (!CanEnterSpace(Player::GodBookSpace_StudentId)) {
    GameTip::SystemMsg(Msg::ChooseSpaceDisciple);
    return false;
  }

  Player::GodBookSpace_State = PageSpaceState::Open;
  Player::GodBookSpace_LeftTime = GameDefine::GodBookSpace_NeedTime;
  Npc::State[Player::GodBookSpace_StudentId] = NpcState_CloseStudy;
  GameTip::SystemMsg(Msg::DiscipleEnteredSpace);
  return true;
}

void CheckGodBookSpace() {
  if (Player::AllDone == 1 || Player::GodBookSpace_State == PageSpaceState::Ready) return;
  if (!RunsOut(Player::GodBookSpace_LeftTime)) return;
  if (Player::GodBookSpace_State == PageSpaceState::Open) {
    FinishRetreat();
  } else {
    Player::GodBookSpace_State = PageSpaceState::Ready;
  }
}

void CheckOtherGodBook() {
  auto& owners = World::GodBook_School;
  if (Player::AllDone == 1 || owners.back() != None || IsWorldEventRunning() || GodBookEventShown) return;
  const auto lostPages = std::span(owners).subspan(GameDefine::GodBook_AppearStartIndex);
  const int lostPage = static_cast<int>(std::ranges::find(lostPages, None) - lostPages.begin());
  if (!IsDue(lostPage)) return;
  const int school = ChooseLuckySchool(lostPage);
  if (Base::IsSchoolAtWar(school)) return;
  const int finder = ChooseFinder(school, lostPage);
  if (finder == None) return;

  const std::string story =
      Text(GameDefine::GodBook_AppearDesc[lostPage], Base::GetKnockoutStudentName(finder),
           Text(GameConfig::Level[GodBook_AppearRewardLevel].NameId));
  if (lostPage == LastPage) RaiseFinder(finder);
  lostPages[lostPage] = school;
  Camp::InitSchoolGodBook();
  Signals::GodBookPageFound(story);
  Record(RecordType::SectAffairs, story);
}

}  // namespace GameLogic
