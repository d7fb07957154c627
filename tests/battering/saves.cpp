/*
 * Builds a game in the global state of GameData, writes it into a data folder, and gives the
 * trials their access to the store there. MakeGame replaces whatever world the process held, so
 * each game is saved before the next one is made. Store failures become exceptions here, which
 * lets callers go on without checking.
 */
#include "battering/saves.h"

#include <fmt/core.h>

#include <stdexcept>

#include "core/random.h"
#include "core/store.h"
#include "design/game_config.h"
#include "sim/dreamland.h"
#include "sim/sect_power.h"
#include "sim/tournament.h"
#include "sim/walking.h"
#include "sim/world_events.h"
#include "state/game_data.h"
#include "support/ascension.h"
#include "support/installation.h"
#include "support/late_game.h"
#include "support/rivals.h"
#include "support/stand_in_player.h"
#include "support/world.h"

using namespace GameData;

namespace {

constexpr int MiddleYear = 120;

// Enough to buy at once what a player would save up for.
void Enrich(std::int64_t stones) {
  // These are added to what the game already has, so a late game keeps its own wealth on top.
  Player::Money += stones;
  Player::Gem += 20'000;
  for (int item = 0; item < std::ssize(GameConfig::Item); ++item)
    Player::OurItemsCount[item] += Random::Range(0, 4);
}

void SendIdleDisciples(int count, int sceneId) {
  for (const int PId : MembersOf(PlayerSchool)) {
    const bool idle = Npc::State[PId] == NpcState_Study && Npc::Position[PId] == Position::Disciple;
    // The count is spent only on idle disciples, because `idle` is tested first. If fewer are idle
    // than asked for, all of them go.
    if (idle && count-- > 0) GameLogic::TransferNpc(PId, sceneId);
  }
}

void Stir() {
  const int attacker = Random::Pick(Rivals);
  const int defender = Random::Range(0, Schools::Count());
  // An attacker drawn against itself, or a school already at war, means no new invasion this time.
  if (attacker != defender && !Base::IsSchoolAtWar(attacker) && !Base::IsSchoolAtWar(defender))
    Invade(attacker, defender);
  // The event has to be started before the next line reads the scene that it takes place in.
  if (!GameLogic::IsWorldEventRunning()) GameLogic::WorldEventStart();
  SendIdleDisciples(4, Event::WorldEventSceneId);
  SendIdleDisciples(4, Schools::SceneId[Random::Pick(Rivals)]);
  if (!GameLogic::IsKnockoutRunning()) GameLogic::KnockoutStart();
  GameLogic::SchoolDreamlandReady();
}

void MakeGame(Age age, std::uint64_t seed) {
  if (age == Age::Early) {
    FoundWorld(seed);
    for (int level = 0; level < 4; ++level) AddDisciple(level);
    // An early game leaves here, with four disciples of levels 0 to 3 and its money, but without
    // the events of Stir.
    return Enrich(200'000);
  }
  if (age == Age::Middle) {
    FoundWorld(seed);
    while (World::Year() < MiddleYear) {
      StandInPlayer::Act();
      RunSeconds(1);
    }
  } else {
    LateGame(seed, {.recordLines = 2000});
  }
  Enrich(5'000'000);
  Stir();
  if (age == Age::ReadyToAscend) PrepareAscension(60);
}

}  // namespace

std::string NameOf(Age age) {
  // The order must follow the enum: Age::Late is 3 and so picks "late".
  constexpr const char* Names[] = {"unplayed", "early", "middle", "late", "ready to ascend"};
  return Names[static_cast<int>(age)];
}

void PrepareDataFolder(const std::filesystem::path& folder, Age age, std::uint64_t seed,
                       const std::filesystem::path& from) {
  // With a folder to copy, age and seed play no part.
  if (!from.empty()) return CopyDataFolder(from, folder);
  std::filesystem::create_directories(folder);
  // An unplayed game is a folder into which nothing is written.
  if (age == Age::Unplayed) return;
  MakeGame(age, seed);
  SaveInstallation(folder, Random::Range(0, 2));
}

void PrepareThreeSlots(const std::filesystem::path& folder, std::uint64_t seed) {
  // The late game is saved first, and the two others are then added to the same store. Each is
  // made with the store closed, and it is opened only for saving.
  PrepareDataFolder(folder, Age::Late, seed);
  for (const auto& [slot, age] : {std::pair{"1", Age::Middle}, {"2", Age::Early}}) {
    MakeGame(age, seed);
    OpenStore(folder);
    SetSlotUsed(SaveIndex = slot, true);
    if (!Save()) throw std::runtime_error("cannot save into " + folder.string());
    Store::Close();
  }
}

// Whatever else lies there, such as an address for uploads, has no place in a trial.
void CopyDataFolder(const std::filesystem::path& from, const std::filesystem::path& to) {
  // The target is emptied before the source is read, so the two must be different folders.
  std::filesystem::remove_all(to);
  std::filesystem::create_directories(to);
  for (const auto& file : std::filesystem::directory_iterator(from)) {
    // stem drops only the last extension: "store.x" is copied, "store.old.x" is not.
    if (file.path().stem() == "store") std::filesystem::copy(file, to);
  }
}

void OpenStore(const std::filesystem::path& folder) {
  if (const Store::Failure failure = Store::Open(folder)) throw std::runtime_error(*failure);
}

void CommitAndCloseStore() {
  if (const Store::Failure failure = Store::Commit()) throw std::runtime_error(*failure);
  Store::Close();
}

std::size_t DigestOf(const std::string& slot) {
  std::string all = fmt::format("{} {}", IsSlotUsed(slot), IsSlotFree(slot));
  for (const std::string& key : SlotKeys(slot)) {
    // The kind is included so that a number and a text that read alike still differ.
    all += fmt::format("\t{} {} {} {}", static_cast<int>(Store::KindOf(key)), Store::GetInt(key),
                       Store::GetFloat(key), Store::GetString(key));
  }
  // std::hash promises equal results only within one run of the program, so a digest is for
  // comparing there and not for keeping.
  return std::hash<std::string>()(all);
}
