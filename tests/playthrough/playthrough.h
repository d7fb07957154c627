#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "playthrough/routine.h"
#include "support/temp_dir.h"

// One game from an empty data folder to some years after the ascension. Whatever goes wrong is a DriverError.
class Playthrough {
 public:
  // `keep`, unless empty, gets copies of the data folder: "early", "middle" and "late".
  Playthrough(std::uint64_t seed, std::filesystem::path keep) : seed_(seed), keep_(std::move(keep)) {}

  void Play();

  // A picture of the screen as it is, for whoever looks into a failure.
  void Shot(const std::filesystem::path& file);

 private:
  enum class Ending { Quit, Crash };

  void Launch(const std::string& now);
  void Restart(Ending ending, std::string_view keepAs = {});
  void PlayUntil(const std::function<bool()>& done);
  void PlayUntilYear(int year);

  std::uint64_t seed_;
  std::filesystem::path keep_;
  TempDir folder_;
  std::optional<Driver> game_;
  std::optional<Hands> hands_;
  Routine routine_;
};
