#pragma once

#include <map>
#include <string>
#include <tuple>

#include "core/store.h"
#include "state/field.h"
#include "state/save.h"

// All that a slot holds, by key suffix.
inline auto SlotSnapshot(const std::string& slot) {
  std::map<std::string, std::tuple<Store::Kind, int, float, std::string>> values;
  const std::string prefix = "save" + slot;
  for (const std::string& key : GameData::SlotKeys(slot)) {
    values[key.substr(prefix.size())] = {Store::KindOf(key), Store::GetInt(key), Store::GetFloat(key),
                                         Store::GetString(key)};
  }
  return values;
}

// The same of the running game, by way of a slot that no player has.
inline auto StateSnapshot() {
  for (const auto& field : GameData::Fields()) field->Write("saveX" + field->Key);
  return SlotSnapshot("X");
}
