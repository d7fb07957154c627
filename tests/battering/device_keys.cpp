// Damages one key of the device at a time, the keys outside every slot, and plays on as a player would who
// only wants to continue.

#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "battering/dice.h"
#include "battering/ledger.h"
#include "battering/processes.h"
#include "battering/saves.h"
#include "battering/sitting.h"
#include "battering/trials.h"
#include "core/store.h"
#include "design/game_define.h"
#include "sim/game_start.h"
#include "state/save.h"
#include "support/temp_dir.h"

namespace {

// The first of each is the likeliest to be let in.
constexpr const char* OddTexts[] = {"no",
                                    "",
                                    "yes",
                                    "YES",
                                    " yes",
                                    "0",
                                    "2",
                                    "-1",
                                    "7",
                                    "canget",
                                    "got",
                                    "{0}<b>\xff|\n|{",
                                    "9999-99-99 99:99:99"};
constexpr int OddInts[] = {-1, 0, 1, 3, 40, -999, 999'999'999, 2'000'000'000, -2'000'000'000};
constexpr float OddFloats[] = {-1, 0, 4.99f, 1e30f, -1e30f, std::numeric_limits<float>::quiet_NaN()};

// One way to damage a key: given an odd value of its kind, removed, or made another kind.
struct Damage {
  std::string key;
  int way = 0;
};

int WaysToDamage(Store::Kind kind) {
  if (kind == Store::Kind::Int) return 2 + std::ssize(OddInts);
  if (kind == Store::Kind::Float) return 2 + std::ssize(OddFloats);
  return 2 + std::ssize(OddTexts);
}

// Says what it did.
std::string Inflict(const Damage& damage) {
  const std::string& key = damage.key;
  const Store::Kind kind = Store::KindOf(key);
  if (damage.way == 1) {
    Store::DeleteKey(key);
    return "removed";
  }
  if (damage.way == 2) {
    if (kind == Store::Kind::String) {
      Store::SetInt(key, 1);
      return "made the number 1";
    }
    const std::string text =
        kind == Store::Kind::Missing ? "1" : fmt::format("{}", Store::GetFloat(key) + Store::GetInt(key));
    Store::SetString(key, text);
    return fmt::format("made the text \"{}\"", text);
  }
  const int odd = damage.way == 0 ? 0 : damage.way - 2;
  if (kind == Store::Kind::Int) {
    Store::SetInt(key, OddInts[odd]);
    return fmt::format("set to {}", OddInts[odd]);
  }
  if (kind == Store::Kind::Float) {
    Store::SetFloat(key, OddFloats[odd]);
    return fmt::format("set to {}", OddFloats[odd]);
  }
  Store::SetString(key, OddTexts[odd]);
  return fmt::format("set to \"{}\"", OddTexts[odd]);
}

constexpr std::string_view FlagPrefix = "SaveIndex-";

bool Guards(std::string_view key) { return key == "DearPlayer" || key.starts_with("SaveIndex"); }

// Every key of the file that belongs to no slot, with those that the game may write later.
std::vector<std::string> KeysOutsideTheSlots(const std::filesystem::path& folder) {
  std::vector<std::string> keys = DeviceKeys();
  sqlite3* database = nullptr;
  const std::string file = folder / "store.sqlite";
  if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* rows = nullptr;
    sqlite3_prepare_v2(database, "SELECT key FROM entries WHERE key NOT GLOB 'save[0-9]*'", -1, &rows,
                       nullptr);
    while (rows && sqlite3_step(rows) == SQLITE_ROW)
      keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(rows, 0)));
    sqlite3_finalize(rows);
  }
  sqlite3_close(database);
  // Those that guard the slots first.
  std::ranges::sort(keys, [](const std::string& one, const std::string& other) {
    return std::pair(!Guards(one), one) < std::pair(!Guards(other), other);
  });
  keys.erase(std::ranges::unique(keys).begin(), keys.end());
  return keys;
}

using Ledgers = std::array<Ledger, GameDefine::MaxSaveIndex>;

Ledgers ReadAllSlots(const std::filesystem::path& folder) {
  OpenStore(folder);
  Ledgers ledgers;
  for (int slot = 0; slot < GameDefine::MaxSaveIndex; ++slot)
    ledgers[slot] = ReadLedger(std::to_string(slot));
  Store::Close();
  return ledgers;
}

// Every game must still be in its slot, and the played one must agree with the device.
std::string FindLoss(const Ledgers& before, const Ledgers& after, int played, bool counted) {
  for (int slot = 0; slot < GameDefine::MaxSaveIndex; ++slot) {
    if (std::string fault = FindReplacement(before[slot], after[slot]); !fault.empty())
      return fmt::format("in slot {}, {}", slot, fault);
  }
  // A damaged count may be mended; the others must not move while nothing is paid.
  if (std::string fault = counted ? "" : FindDisagreement(before[played], after[played]); !fault.empty())
    return fmt::format("in slot {}, {}", played, fault);
  return "";
}

// What a player does who finds the title instead of the game: starts, or picks the slot that was played.
void GoOnPlaying(Sitting& sitting, const std::string& slot) {
  if (Scene::Name() == "menu") {
    const std::string chosen = slot.size() == 1 && slot[0] >= '0' && slot[0] <= '2' ? slot : "0";
    if (sitting.Game().CanTap(sitting.Game().At("btn_start"))) {
      sitting.Do("tap btn_start");
    } else {
      sitting.Do("tap btn_save");
      sitting.Do(fmt::format("tap ui_save/window/scroll/grid/#{}", chosen));
    }
    sitting.Do("wait 4");
  }
  if (!GameData::IsGameLoaded()) return;
  sitting.Do("play 12");
  sitting.Check();
  sitting.Do("pause");
}

}  // namespace

bool TryDamagedDeviceKeys(const TrialRequest& request) {
  const TempDir sound;
  request.From.empty() ? PrepareThreeSlots(sound.Path(), request.Seed)
                       : CopyDataFolder(request.From, sound.Path());
  const std::vector<std::string> keys = KeysOutsideTheSlots(sound.Path());
  std::vector<Damage> damages;
  OpenStore(sound.Path());
  // Each key is damaged once before any is damaged twice, so that a short trial reaches them all.
  for (int way = 0; way < WaysToDamage(Store::Kind::String); ++way) {
    for (const std::string& key : keys) {
      if (way < WaysToDamage(Store::KindOf(key))) damages.push_back({key, way});
    }
  }
  Store::Close();
  const std::vector<std::string> counted = CountedKeys();
  const int count = std::min<int>(request.Count, damages.size());

  std::atomic<int>& lost = SharedCounter();
  const int failures = RunTasks(count, request.Jobs, [&](int task) {
    const Damage& damage = damages[task];
    const std::string& key = damage.key;
    const TempDir temp;
    Dice dice(request.Seed * 1000 + task);
    Sitting::Plan plan{.Folder = temp.Path(), .Seed = dice.Seed()};
    CopyDataFolder(sound.Path(), plan.Data());
    OpenStore(plan.Data());
    // A slot's own flag is damaged under the player of that slot.
    const int played = key.starts_with(FlagPrefix) ? key.back() - '0' : task % GameDefine::MaxSaveIndex;
    GameData::ChooseSlot(std::to_string(played));
    const std::string what = Inflict(damage);
    const std::string slot = Store::GetString("SaveIndex");
    CommitAndCloseStore();
    const Ledgers sound = ReadAllSlots(plan.Data());

    const bool isCounted = std::ranges::count(counted, key) > 0;
    const std::string told = fmt::format("\"{}\" {}", key, what);
    std::string loss;
    for (int sitting = 0; sitting < 2 && loss.empty(); ++sitting) {
      plan.Seed = dice.Seed();
      if (!Sitting::Hold(plan, [&](Sitting& sitting) { GoOnPlaying(sitting, slot); }))
        throw std::runtime_error(fmt::format("seed {}, {}: the game failed", request.Seed, told));
      loss = FindLoss(sound, ReadAllSlots(plan.Data()), played, isCounted);
      if (!loss.empty() && sitting > 0) loss = "after a second start, " + loss;
    }
    if (loss.empty()) return;
    ++lost;
    fmt::print("LOST: {} (seed {}, task {}): {}\n", told, request.Seed, task, loss);
  });
  fmt::print(
      "{} keys of the device, damaged in {} of {} ways: {} lost a game or what it was paid; {} failed.\n",
      keys.size(), count, damages.size(), lost.load(), failures);
  return failures == 0 && lost == 0;
}
