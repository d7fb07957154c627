/*
 * Damages one key of a sound saved slot at a time and watches how the game copes with it. Each
 * task works on its own copy of the data folder: it changes the key, takes the slot's digest,
 * closes the store and only then lets a sitting start. If the game loads, its windows are opened
 * and played in; if it refuses the slot, the player must be told and the slot must stay as it was.
 */
#include <fmt/core.h>

#include <algorithm>

#include "battering/processes.h"
#include "battering/random_player.h"
#include "battering/saves.h"
#include "battering/trials.h"
#include "core/store.h"
#include "sim/game_start.h"
#include "state/save.h"
#include "support/temp_dir.h"
#include "support/world.h"
#include "text/text.h"

namespace {

constexpr int Numbers[] = {-1, 0, 1, 2, 3, 5, 8, 11, 40, 999, -999, 9'999'999, -9'999'999, 2'000'000'000};

// The main screen's buttons are tapped in turn, each followed by so many random actions.
constexpr int ActionsInAWindow = 2;

// Each kind of damage says what it did.

std::string Remove(const std::string& key, Dice&) {
  Store::DeleteKey(key);
  return "removed";
}

// An empty text has no half to keep, so it is always overwritten.
std::string Garble(const std::string& key, Dice& dice) {
  const std::string text = Store::GetString(key);
  if (dice.OneIn(2) && !text.empty()) {
    Store::SetString(key, text.substr(0, text.size() / 2));
    return "cut in half";
  }
  // Holds both separators that SetNumbers knows, and a byte that valid UTF-8 never contains.
  Store::SetString(key, "{0}<b>\xff|\n|{");
  return "overwritten with rubbish";
}

std::string SetNumbers(const std::string& key, Dice& dice) {
  const int number = dice.Pick(Numbers);
  // The value keeps its kind, so that a wrong number is tested and not a wrong type.
  if (Store::KindOf(key) == Store::Kind::Int) {
    Store::SetInt(key, number);
  } else if (Store::KindOf(key) == Store::Kind::Float) {
    Store::SetFloat(key, static_cast<float>(number));
  } else {
    const std::string old = Store::GetString(key);
    const char separator = old.find('\n') == old.npos ? '|' : '\n';
    std::string text = std::to_string(number);
    // The count of cells stays: with -1, "3|7|9" becomes "-1|-1|-1", and a text without a
    // separator becomes a single number.
    for (auto cells = std::ranges::count(old, separator); cells > 0; --cells)
      text += separator + std::to_string(number);
    Store::SetString(key, text);
  }
  return fmt::format("set to {} throughout", number);
}

// The dangerous damage is the one that is let in, so this looks for such a one.
std::string Falsify(const std::string& key, Dice& dice) {
  const std::string slot = Store::GetString("SaveIndex");
  const std::size_t sound = DigestOf(slot);
  std::string what;
  for (int tries = 0; tries < 20; ++tries) {
    what = SetNumbers(key, dice);
    // Stops at the first number that alters the slot and yet passes the damage check. If 20 tries
    // find none, the last number stays in place.
    if (DigestOf(slot) != sound && !GameData::FindSlotDamage(slot)) break;
  }
  return what;
}

constexpr std::array Damages{Remove, Garble, Falsify};

void OpenEveryWindow(Sitting& sitting, std::uint64_t seed) {
  Reach reach;
  RandomPlayer player(sitting, seed, reach);
  sitting.LeaveAll();
  std::vector<std::string> buttons;
  // Addresses are kept instead of nodes, and each is located anew when its turn comes.
  for (const Node& control : sitting.Facing().Controls) buttons.push_back(AddressOf(control));
  // The map hides the other buttons.
  std::ranges::stable_partition(buttons,
                                [](const std::string& path) { return !path.ends_with("btn_world"); });

  for (const std::string& button : buttons) {
    if (!sitting.Game().CanTap(sitting.Game().Locate(button))) continue;
    sitting.Do("tap " + button);
    sitting.Do("play 3");
    // The menu leads out of the game.
    for (int actions = button.ends_with("btn_setting") ? 0 : ActionsInAWindow; actions > 0; --actions)
      player.Act();
    sitting.LeaveAll();
  }
  sitting.Check();
}

// The slot counts from 0 in the store and in the grid's row, but from 1 in the notice: slot "0" is
// announced as 1.
void CheckRefusal(Sitting& sitting, const TipLog& said, const std::string& slot, std::size_t digest) {
  if (Scene::Name() != "menu" || !said.Has(Text(Notice::SlotDamaged, std::stoi(slot) + 1)))
    throw DriverError("the slot was refused without its notice at the title");
  sitting.Do("tap btn_save");
  sitting.Do(
      fmt::format("expect ui_save/window/scroll/grid/#{}/name {}", slot, Text(Notice::SlotUnreadable)));
  sitting.Do("pause");
  // Compared after the pause, so that a change made by the pause itself would show too.
  if (DigestOf(slot) != digest) throw DriverError("the refused slot was changed");
}

}  // namespace

bool TryDamagedKeys(const TrialRequest& request) {
  const TempDir sound;
  PrepareDataFolder(sound.Path(), Age::Middle, request.Seed, request.From);
  OpenStore(sound.Path());
  const std::string slot = Store::GetString("SaveIndex");
  Store::Close();

  const std::vector<std::string> keys = GameData::SlotKeys(slot);
  const int count = std::min<int>(request.Count, keys.size());
  std::atomic<int>& played = SharedCounter();
  std::atomic<int>& refused = SharedCounter();
  const int failures = RunTasks(count * Damages.size(), request.Jobs, [&](int task) {
    // Three tasks in a row share a key, one for each kind of damage, and the keys are spread over
    // the whole list. With 100 keys, a count of 10 and seed 0, tasks 0 to 2 take key 0 and tasks 3
    // to 5 take key 10; seed 1 shifts both by one. As the count never exceeds the number of keys,
    // no key comes up for two such groups.
    const std::string& key = keys[(task / Damages.size() * keys.size() / count + request.Seed) % keys.size()];
    const TempDir temp;
    Dice dice(request.Seed * 1000 + task);
    const Sitting::Plan plan{.Folder = temp.Path(), .Seed = dice.Seed(), .OddWorld = true};
    CopyDataFolder(sound.Path(), plan.Data());
    OpenStore(plan.Data());
    const std::string what = Damages[task % Damages.size()](key, dice);
    // The digest of the damaged slot, since a refusal must leave even the damage untouched.
    const std::size_t digest = DigestOf(slot);
    CommitAndCloseStore();

    // Made before the sitting, whose start may already give the notice that CheckRefusal looks
    // for.
    const TipLog said;
    const bool coped = Sitting::Hold(plan, [&](Sitting& sitting) {
      const bool plays = GameData::IsGameLoaded();
      plays ? OpenEveryWindow(sitting, plan.Seed) : CheckRefusal(sitting, said, slot, digest);
      ++(plays ? played : refused);
    });
    if (!coped) throw std::runtime_error(fmt::format("seed {}, {} {}\n", request.Seed, key, what));
  });
  fmt::print("{} keys, each damaged in {} ways: {} slots played, {} were refused, {} failed.\n", count,
             Damages.size(), played.load(), refused.load(), failures);
  return failures == 0;
}
