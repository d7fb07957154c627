/*
 * Moves the game between the running state and the store's slots. A save checks the running game,
 * writes each field under the slot's prefix and then commits. A load goes the other way through
 * the fields' spares: read there, swap in, check, and swap back if damaged. The slot summary and
 * the slot flags bypass all this and read single keys from the store.
 */
#include "state/save.h"

#include <algorithm>
#include <iostream>
#include <iterator>

#include "core/store.h"
#include "design/game_config.h"
#include "design/game_define.h"
#include "state/device_keys.h"
#include "state/field.h"
#include "state/npc.h"
#include "state/store_arrays.h"

namespace GameData {
namespace {

// Slot "1" and suffix "Name" give "save1Name".
std::string SlotKey(std::string_view slot, std::string_view suffix) {
  return std::string("save").append(slot).append(suffix);
}

void SwapWithSpares() {
  for (const auto& field : Fields()) field->SwapWithSpare();
}

// Makes a sound slot the running game and leaves the game before it in the spares. A damaged slot changes
// nothing: it is swapped in only to be checked, and no rule runs meanwhile.
std::optional<std::string> TakeOver(std::string_view slot) {
  for (const auto& field : Fields()) {
    // Only spares have been written by now, so leaving halfway through does not touch the running
    // game.
    if (!field->ReadSpare(SlotKey(slot, field->Key))) return field->Key + " cannot be read.";
  }
  SwapWithSpares();
  // FindDamage looks at the running game only, which is why the slot has to be swapped in before
  // it can be checked.
  auto damage = FindDamage();
  if (damage) SwapWithSpares();
  return damage;
}

std::vector<int> IntsOrNothing(std::string_view slot, std::string_view suffix) {
  // A missing key and an unreadable one both come out empty, so callers need a single test.
  return StoreArrays::GetIntArray(SlotKey(slot, suffix)).value_or(std::vector<int>());
}

// Whether the last save found the running game damaged.
bool foundDamage = false;

}  // namespace

bool Save() { return !TrySave(); }

bool LastSaveFoundDamage() { return foundDamage; }

std::optional<std::string> TrySave() {
  auto failure = FindDamage();
  // Set before the commit, so a failure of the store alone leaves it false.
  foundDamage = failure.has_value();
  if (!failure) {
    for (const auto& field : Fields()) field->Write(SlotKey(SaveIndex, field->Key));
    failure = Store::Commit();
  } else if (const Store::Failure unkept = Store::CommitOnly(DeviceKeys::Choices)) {
    // What the player chose of the device, such as the sound, is theirs whatever became of the game.
    failure->append(" ").append(*unkept);
  }
  if (failure) std::clog << "Slot " << SaveIndex << " was not saved: " << *failure << '\n';
  return failure;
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
  // Only a sound slot is still swapped in here. After damage TakeOver has already swapped back,
  // and a second swap would make the damaged game the running one.
  if (!damage) SwapWithSpares();
  return damage;
}

std::vector<std::string> SlotKeys(std::string_view slot) {
  std::vector<std::string> keys;
  for (const auto& field : Fields())
    std::ranges::move(field->Keys(SlotKey(slot, field->Key)), std::back_inserter(keys));
  return keys;
}

bool HoldsGame(std::string_view slot) {
  return std::ranges::any_of(Fields(),
                             [&](const auto& field) { return Store::HasKey(SlotKey(slot, field->Key)); });
}

bool IsSlotUsed(std::string_view slot) { return Store::IsYes(DeviceKeys::SlotFlag(slot)); }

// Not the opposite of IsSlotUsed: a flag with some other text is not free either.
bool IsSlotFree(std::string_view slot) { return Store::GetString(DeviceKeys::SlotFlag(slot)) == "no"; }

void SetSlotUsed(std::string_view slot, bool used) { Store::SetYes(DeviceKeys::SlotFlag(slot), used); }

std::string ChosenSlot() { return Store::GetString(DeviceKeys::ChosenSlot); }
void ChooseSlot(std::string_view slot) { Store::SetString(DeviceKeys::ChosenSlot, std::string(slot)); }

bool HasPlayed() {
  if (Store::IsYes(DeviceKeys::HasPlayed)) return true;
  // The slots are searched too, so a lost mark does not make an old player look new.
  for (int slot = 0; slot < GameDefine::MaxSaveIndex; ++slot) {
    if (HoldsGame(std::to_string(slot))) return true;
  }
  return false;
}
void NoteFirstGame() { Store::SetYes(DeviceKeys::HasPlayed, true); }

SlotSummary SummarizeSlot(std::string_view slot) {
  SlotSummary summary{.Name = Store::GetString(SlotKey(slot, "Name"))};

  const auto powers = IntsOrNothing(slot, "Schools_Power");
  if (!powers.empty()) summary.Power = powers[PlayerSchool];

  const auto seats = IntsOrNothing(slot, "Schools_SceneId");
  // The seat is checked against the scene table because nothing has validated this slot yet.
  if (!seats.empty() && seats[PlayerSchool] >= 0 && seats[PlayerSchool] < std::ssize(GameConfig::Scene)) {
    summary.SceneId = seats[PlayerSchool];
  }

  const auto levels = IntsOrNothing(slot, "Skill_StudyLevel");
  // Stops at the shorter of the two, as a damaged array may outrun the table. With levels 0, 1, 3
  // and only skills 0 and 2 of type Main, skill 0 fails on level and 1 on type, so MainSkill is 2.
  for (int skill = 0; skill < std::min(std::ssize(levels), std::ssize(GameConfig::Skill)); ++skill) {
    if (levels[skill] > 0 && GameConfig::Skill[skill].Type == SkillType::Main) {
      summary.MainSkill = skill;
      break;
    }
  }
  return summary;
}

}  // namespace GameData
