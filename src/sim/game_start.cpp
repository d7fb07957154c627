#include "sim/game_start.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "core/store.h"
#include "design/game_config.h"
#include "design/game_define.h"
#include "sim/ascension.h"
#include "sim/attributes.h"
#include "sim/battle.h"
#include "sim/dreamland.h"
#include "sim/game_tip.h"
#include "sim/god_book.h"
#include "sim/items.h"
#include "sim/npc_queries.h"
#include "sim/outside_affairs.h"
#include "sim/pending.h"
#include "sim/saving.h"
#include "sim/sect_power.h"
#include "sim/skill_slots.h"
#include "sim/social_rewards.h"
#include "sim/world_clock.h"
#include "state/device_keys.h"
#include "state/game_data.h"

namespace GameData {
namespace {

// Healing pills, swords, a zither, cultivation pills, forge stones and luck charms.
constexpr std::array<Reward, 6> StartingItems{{{41, 8}, {0, 5}, {3, 1}, {27, 8}, {42, 6}, {48, 2}}};

constexpr int RestoredMasterLevel = 5;

bool gameLoaded = false;

// The slot that the player asked to begin anew.
std::string slotToReplace;

bool IsSlot(std::string_view text) {
  return text.size() == 1 && text[0] >= '0' && text[0] < '0' + GameDefine::MaxSaveIndex;
}

// The last main skill, the first and the last technique, and the last ultimate that the sect has researched.
std::array<int, 4> RestoredMasterSkills() {
  std::array<int, 4> skills{0, None, None, None};
  auto& [main, technique, secondTechnique, ultimate] = skills;
  for (int skill = 0; skill < std::ssize(Skill::StudyLevel); ++skill) {
    if (Skill::StudyLevel[skill] < 1) continue;
    const int type = GameConfig::Skill[skill].Type;
    if (type == SkillType::Main) main = skill;
    if (type == SkillType::Technique) (technique == None ? technique : secondTechnique) = skill;
    if (type == SkillType::Ultimate) ultimate = skill;
  }
  return skills;
}

// Play goes on after the ascension, and it needs a master.
void RestoreMaster(int PId) {
  Npc::Death[PId] = 0;
  Npc::IconId[PId] = GameDefine::HeadIconId;
  Npc::Position[PId] = Position::Master;
  Npc::SceneId[PId] = Schools::SceneId[PlayerSchool];
  Npc::State[PId] = NpcState_Study;

  const auto skills = RestoredMasterSkills();
  for (int slot = 0; slot < std::ssize(skills); ++slot) {
    Npc::Skill[slot][PId] = skills[slot];
    if (slot != NpcManager::MainSkillSlot && Npc::SkillLevel[slot][PId] <= 0) Npc::SkillLevel[slot][PId] = 1;
  }
  if (Npc::Level[PId] < RestoredMasterLevel)
    Npc::Level[PId] = Npc::SkillLevel[NpcManager::MainSkillSlot][PId] = RestoredMasterLevel;
  Base::SetNpcRealAttribute(PId);
}

// The first game of the installation is noted with it, in the same save. A mark lost from a store that
// still holds games is put back, by the next save.
void NoteFirstGameIfNeeded() {
  if (Store::IsYes(DeviceKeys::HasPlayed)) return;
  NoteFirstGame();
  // From now on the stored language counts instead of the device's, so it must be the one being read.
  Store::SetInt(LanguageBase::LanguageKey, LanguageBase::Language);
}

void NewSave(const std::string& slot) {
  SaveIndex = slot;
  InitData();
  InitOther(true);
  SetSlotUsed(slot, true);
  NoteFirstGameIfNeeded();
  // Nobody is listening yet. Should this fail, the next save tries again and tells the player.
  Save();
}

// Whatever belonged to the scene in which the last game was played.
void ForgetLastScene() {
  gameLoaded = false;
  GameLogic::WorldTimePause();
  PendingResult::DropAll();
  GameTip::LingState = false;
  GameLogic::GodBookEventShown = false;
}

}  // namespace

StartResult StartGame() {
  ForgetLastScene();
  const std::string slot = ChosenSlot();
  const bool replace = std::exchange(slotToReplace, {}) == slot;
  if (!IsSlot(slot)) return StartResult::InvalidSlot;

  // A slot is judged by what it holds, never by its flag or by the first-run mark, which may be damaged.
  if (replace || !HoldsGame(slot)) {
    NewSave(slot);
  } else if (Load(slot)) {
    InitOther(false);
    SetSlotUsed(slot, true);
    NoteFirstGameIfNeeded();
  } else {
    return StartResult::Refused;
  }

  gameLoaded = true;
  GameLogic::InitVariable();
  GameLogic::WorldTimeContinue();
  return StartResult::Started;
}

void AskForNewGame(std::string_view slot) { slotToReplace = slot; }

void LeaveGame() {
  if (PendingResult::AnyWaiting()) SaveNow();
  // A game that would not load was not saved, so what it changed of the device must not reach the disk
  // without it either; the player's own choices, such as the language just chosen, go to the next scene.
  if (IsGameLoaded() && FindDamage()) Store::DropUncommitted(DeviceKeys::Choices);
  ForgetLastScene();
}

bool IsGameLoaded() { return gameLoaded; }

void InitOther(bool first) {
  Player::BattleIndex.clear();
  if (first) {
    Settings::InitShare();
    for (const auto& [item, count] : StartingItems) Player::OurItemsCount[item] = count;
  }

  if (Player::AllDone == 1 && !Store::IsYes(DeviceKeys::Ascended)) {
    if (const int master = Schools::HeadId[PlayerSchool]; master >= 0) RestoreMaster(master);
    Store::SetYes(DeviceKeys::Ascended, true);
  }

  InitSceneNpcList();
  GameLogic::SchoolPowerRank = Base::GetSchoolPowerRank();
  GameLogic::RewindAffairs();

  // Neither battles nor open windows are saved: a war goes on with its next melee, and picks are let go.
  for (int school = 0; school < Schools::Count(); ++school) {
    if (Base::GetSchoolBattleState(school) == SchoolBattleState::Fighting)
      Schools::State[school] = WarState::Melee;
  }
  GameLogic::ResetBattles();
  GameLogic::RemoveStrayMonsters();
  GameLogic::ReleaseDreamlandPicks();
}

}  // namespace GameData
