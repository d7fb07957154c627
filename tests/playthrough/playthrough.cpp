/*
 * Plays one whole game, from the tutorial through the ascension to some years beyond, with
 * restarts in between. PlayUntil repeats the round of chores until a condition holds, and Restart
 * ends the driver, wipes the world in memory and loads it from the data folder again. The world
 * lives in the GameData globals and not in the driver, so it can be compared across a restart.
 * Broken invariants and failed expectations end the run.
 */
#include "playthrough/playthrough.h"

#include <fmt/core.h>

#include "core/clock.h"
#include "design/game_define.h"
#include "playthrough/roster.h"
#include "sim/sect_power.h"
#include "state/new_game.h"
#include "support/installation.h"
#include "support/invariants.h"
#include "support/scenario.h"

using namespace GameData;

namespace {

constexpr int LastYear = 1000;
constexpr int ReportPeriod = 50;  // years
constexpr int YearsAfterAscension = 20;
constexpr double Night = 20 * 3600;  // seconds between two sittings

// Puts year and tick on one scale, so that Restart can subtract two moments even across the end of
// a year.
int Ticks() { return World::Year() * World::TicksPerYear + World::Tick(); }

// Enough of the world to tell whether it is still the same.
auto Fingerprint() {
  return std::tuple(World::Time, Player::Money, Player::Gem, Player::OurItemsCount, Player::EventRecord,
                    Npc::Name, Npc::Exp, Skill::StudyLevel, Schools::GodBook);
}

void Report() {
  fmt::print("year {:4}: {:3} disciples, {:2} of the top realm, {} pages, power {:6}, {:8} stones\n",
             World::Year(), Disciples().size(), DisciplesWho(HasTopRealm).size(),
             Base::GetAllGodBookCount(PlayerSchool), Schools::Power[PlayerSchool], Player::Money);
  // Shows each line at once, even when the output goes to a pipe or a file that would otherwise
  // hold it back.
  std::fflush(stdout);
}

void CheckWorld() {
  if (const std::string fault = FindBrokenInvariant(); !fault.empty()) throw DriverError(fault);
}

}  // namespace

void Playthrough::Play() {
  Launch(Driver::Options().Now);
  game_->Run(ReadScenario("tutorial"));
  hands_->GoHome();
  hands_->WaitForTick();

  PlayUntilYear(20);
  Restart(Ending::Quit, "early");
  PlayUntilYear(110);
  Restart(Ending::Crash);
  PlayUntilYear(230);
  Restart(Ending::Quit, "middle");

  // The seconds that a restart takes may take somebody of the company away.
  do {
    // Ascend tests CanAscend again after the restart and returns false if the company has shrunk.
    // Play then goes on until it is complete, and the next pass replaces the "late" copy.
    PlayUntil(CanAscend);
    Restart(Ending::Quit, "late");
  } while (!Routine::Do(*hands_, "ascend", Ascend));
  fmt::print("The master ascended in year {}.\n", Player::Feisheng_Time);

  Restart(Ending::Quit);
  Expect(Player::AllDone == 1 && hands_->Sees("mainUI/rightbtns/btn_newgames"),
         "the ascension to be remembered");
  PlayUntilYear(World::Year() + YearsAfterAscension);
  Routine::Do(*hands_, "look around", LookAround);
  Report();
  fmt::print("Done on the way: {}.\n", routine_.Tally());
}

void Playthrough::Shot(const std::filesystem::path& file) {
  // There is no game before the first Launch, and then no picture is taken.
  if (game_) game_->Shot(file);
}

// Each sitting has luck of its own, or it would repeat the one before.
void Playthrough::Launch(const std::string& now) {
  // The driver comes first because the hands are built on it. With a first seed of 7, the sittings
  // run on 7, 1007, 2007 and so on.
  game_.emplace(Driver::Options{.DataFolder = folder_.Path(), .Seed = seed_, .Now = now, .Paints = false});
  hands_.emplace(*game_);
  seed_ += 1000;
}

void Playthrough::Restart(Ending ending, std::string_view keepAs) {
  const auto before = Fingerprint();
  const int ticks = Ticks();
  // This is all that sets a quit apart from a crash: the game hears that it is about to end. A
  // crash goes straight to the destruction of the driver.
  if (ending == Ending::Quit) game_->Pause();
  game_.reset();
  if (!keep_.empty() && !keepAs.empty()) {
    // The old copy has to go first, since a plain recursive copy fails on files that exist.
    // Copying happens between two sittings, when no driver is running on the folder.
    std::filesystem::remove_all(keep_ / keepAs);
    std::filesystem::create_directories(keep_);
    std::filesystem::copy(folder_.Path(), keep_ / keepAs, std::filesystem::copy_options::recursive);
  }

  // A real restart leaves nothing in memory to fall back on.
  InitData();
  // The clock moves before Launch, which is given the new time as its start.
  Clock::Advance(Night);
  Launch(Clock::UtcText());
  for (float waited = 0; ::Scene::Name() != "game"; waited += 0.25f) {
    Expect(waited < BootAndLoadingTime, "the saved game to open");
    game_->Frame(0.25f);
  }
  // Only a quit must bring back the very same state. A crash may lose what came after the last
  // save.
  Expect(ending == Ending::Crash || Fingerprint() == before, "the game to go on where it was left");
  // The difference is the number of ticks lost. If perAutoSaveTime were 10, losing 20 would pass
  // and losing 21 would fail.
  Expect(ticks - Ticks() <= 2 * GameDefine::perAutoSaveTime, "a crash to cost no more than the last seconds");
  CheckWorld();
  hands_->WaitWhileShown("loading");
  // The ad service needs a few seconds to have a video ready.
  for (int tick = 0; tick < 4; ++tick) hands_->WaitForTick();
}

// The condition is looked at between rounds, never within one, so the game can run somewhat past
// the moment or year asked for. If it holds already, nothing is played.
void Playthrough::PlayUntil(const std::function<bool()>& done) {
  while (!done()) {
    const int year = World::Year();
    Expect(year < LastYear, "an ascension by now");
    routine_.Round(*hands_);
    if (World::Year() != year) CheckWorld();
    // Whole division makes this true when a round crosses a multiple of the period: from 49 to 51
    // the quotient goes from 0 to 1, while from 51 to 99 it stays 1.
    if (World::Year() / ReportPeriod != year / ReportPeriod) Report();
  }
}

void Playthrough::PlayUntilYear(int year) {
  PlayUntil([year] { return World::Year() >= year; });
}
