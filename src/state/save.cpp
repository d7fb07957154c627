#include "state/save.h"

#include <algorithm>
#include <iostream>

#include "core/store.h"
#include "design/game_config.h"
#include "state/field.h"
#include "state/npc.h"
#include "state/store_arrays.h"

namespace GameData {
namespace {

constexpr std::string_view ChosenSlotKey = "SaveIndex";
constexpr std::string_view HasPlayedKey = "DearPlayer";

std::string SlotKey(std::string_view slot, std::string_view suffix) {
  return std::string("save").append(slot).append(suffix);
}

std::string FlagKey(std::string_view slot) { return std::string("SaveIndex-").append(slot); }

void SwapWithSpares() {
  for (const auto& field : Fields()) field->SwapWithSpare();
}

// Makes a sound slot the running game and leaves the game before it in the spares. A damaged slot changes
// nothing: it is swapped in only to be checked, and no rule runs meanwhile.
std::optional<std::string> TakeOver(std::string_view slot) {
  for (const auto& field : Fields()) {
    if (!field->ReadSpare(SlotKey(slot, field->Key))) return field->Key + " cannot be read.";
  }
  SwapWithSpares();
  auto damage = FindDamage();
  if (damage) SwapWithSpares();
  return damage;
}

std::vector<int> IntsOrNothing(std::string_view slot, std::string_view suffix) {
  return StoreArrays::GetIntArray(SlotKey(slot, suffix)).value_or(std::vector<int>());
}

}  // namespace

bool Save() {
  auto failure = FindDamage();
  if (!failure) {
    for (const auto& field : Fields()) field->Write(SlotKey(SaveIndex, field->Key));
    failure = Store::Commit();
  }
  if (failure) std::clog << "Slot " << SaveIndex << " was not saved: " << *failure << '\n';
  return !failure;
}

bool Load(std::string_view slot) {
  if (TakeOver(slot)) return false;
  SaveIndex = std::string(slot);
  // Battles are not saved.
  std::ranges::replace(Npc::State, NpcState_Fight, NpcState_Study);
  return true;
}

std::optional<std::string> FindSlotDamage(std::string_view slot) {
  auto damage = TakeOver(slot);
  if (!damage) SwapWithSpares();
  return damage;
}

std::vector<std::string> SlotKeys(std::string_view slot) {
  std::vector<std::string> keys;
  for (const auto& field : Fields()) keys.push_back(SlotKey(slot, field->Key));
  return keys;
}

bool IsSlotUsed(std::string_view slot) { return Store::IsYes(FlagKey(slot)); }

bool IsSlotFree(std::string_view slot) { return Store::GetString(FlagKey(slot)) == "no"; }

void SetSlotUsed(std::string_view slot, bool used) { Store::SetYes(FlagKey(slot), used); }

std::string ChosenSlot() { return Store::GetString(ChosenSlotKey); }
void ChooseSlot(std::string_view slot) { Store::SetString(ChosenSlotKey, std::string(slot)); }

bool HasPlayed() { return Store::IsYes(HasPlayedKey); }
void NoteFirstGame() { Store::SetYes(HasPlayedKey, true); }

SlotSummary SummarizeSlot(std::string_view slot) {
  SlotSummary summary{.Name = Store::GetString(SlotKey(slot, "Name"))};

  const auto powers = IntsOrNothing(slot, "Schools_Power");
  if (!powers.empty()) summary.Power = powers[PlayerSchool];

  const auto seats = IntsOrNothing(slot, "Schools_SceneId");
  if (!seats.empty() && seats[PlayerSchool] >= 0 && seats[PlayerSchool] < std::ssize(GameConfig::Scene)) {
    summary.SceneId = seats[PlayerSchool];
  }

  const auto levels = IntsOrNothing(slot, "Skill_StudyLevel");
  for (int skill = 0; skill < std::min(std::ssize(levels), std::ssize(GameConfig::Skill)); ++skill) {
    if (levels[skill] > 0 && GameConfig::Skill[skill].Type == SkillType::Main) {
      summary.MainSkill = skill;
      break;
    }
  }
  return summary;
}

}  // namespace GameData
