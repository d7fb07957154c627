/*
 * Writes the player's settings and the game in memory into a folder through the store, then closes
 * it; a failure to open or save throws.
 */
#include "support/installation.h"

#include <stdexcept>

#include "core/store.h"
#include "design/game_define.h"
#include "state/save.h"

void SaveInstallation(const std::filesystem::path& folder, int language) {
  if (const Store::Failure failure = Store::Open(folder)) throw std::runtime_error(*failure);
  for (const char* key : {"DearPlayer", "SoundOn", "MusicOn", "AutoSaveOn"}) Store::SetYes(key, true);
  for (int slot = 0; slot < GameDefine::MaxSaveIndex; ++slot)
    GameData::SetSlotUsed(std::to_string(slot), slot == 0);
  Store::SetInt("Language", language);
  Store::SetString("DeviceId", "test-device");
  // Sets the slot index in memory as well as in the store, before the save.
  Store::SetString("SaveIndex", GameData::SaveIndex = "0");
  if (!GameData::Save()) throw std::runtime_error("cannot save into " + folder.string());
  Store::Close();
}
