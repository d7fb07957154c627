// Takes the store away from a game in play, as a full disk, a read-only file or folder, a backup that holds
// the file, or a player who moves the data folder would, and gives it back. The game must save again at once,
// without a restart.

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "battering/dice.h"
#include "battering/processes.h"
#include "battering/saves.h"
#include "battering/sitting.h"
#include "battering/trials.h"
#include "core/store.h"
#include "state/store_arrays.h"
#include "state/world.h"
#include "support/disk_limit.h"
#include "support/installation.h"
#include "support/temp_dir.h"
#include "support/world.h"
#include "text/text.h"

namespace fs = std::filesystem;

namespace {

// Root writes where no player could.
constexpr uid_t Nobody = 65534;

// Long enough for two saves.
constexpr std::string_view TwoSaves = "play 21";

// How long a reader keeps others from writing, in real time.
constexpr auto BackupTime = std::chrono::milliseconds(100);

fs::path StoreFile(const Sitting::Plan& plan) { return plan.Data() / "store.sqlite"; }

void BecomeNobody(const Sitting::Plan& plan) {
  for (const auto& entry : fs::recursive_directory_iterator(plan.Folder))
    if (lchown(entry.path().c_str(), Nobody, Nobody) != 0)
      throw std::runtime_error("cannot hand over " + entry.path().string());
  if (chown(plan.Folder.c_str(), Nobody, Nobody) != 0 || setgid(Nobody) != 0 || setuid(Nobody) != 0)
    throw std::runtime_error("cannot give up root");
}

void SetMode(const fs::path& path, mode_t mode) {
  if (chmod(path.c_str(), mode) != 0) throw std::runtime_error("cannot change the mode of " + path.string());
}

// The game goes on without the store, gets it back, and then dies with no warning. The moment at which it got
// it back is left in a file.
[[noreturn]] void RecoverAndCrash(Sitting& sitting, const Sitting::Plan& plan) {
  const auto& [year, tick] = GameData::World::Time;
  std::ofstream(plan.Folder / "recovered") << year << ' ' << tick;
  sitting.Do(std::string(TwoSaves));
  std::fflush(nullptr);
  std::_Exit(EXIT_SUCCESS);
}

void ReadOnlyFolder(Sitting& sitting, const Sitting::Plan& plan) {
  sitting.Do("play 3");
  SetMode(plan.Data(), 0555);
  sitting.Do(std::string(TwoSaves));
  SetMode(plan.Data(), 0755);
  RecoverAndCrash(sitting, plan);
}

void ReadOnlyFileAtStart(Sitting& sitting, const Sitting::Plan& plan) {
  sitting.Do(std::string(TwoSaves));
  SetMode(StoreFile(plan), 0644);
  RecoverAndCrash(sitting, plan);
}

// The limit binds every file, and the output of the battering may be one.
class Silence {
 public:
  Silence() : out_(dup(STDOUT_FILENO)), error_(dup(STDERR_FILENO)) {
    std::fflush(nullptr);
    const int nothing = open("/dev/null", O_WRONLY);
    dup2(nothing, STDOUT_FILENO);
    dup2(nothing, STDERR_FILENO);
    close(nothing);
  }
  ~Silence() {
    std::fflush(nullptr);
    dup2(out_, STDOUT_FILENO);
    dup2(error_, STDERR_FILENO);
    close(out_);
    close(error_);
  }
  Silence(const Silence&) = delete;
  Silence& operator=(const Silence&) = delete;

 private:
  int out_, error_;
};

void FullDisk(Sitting& sitting, const Sitting::Plan& plan) {
  sitting.Do("play 3");
  {
    const Silence silence;
    const DiskLimit full(1);
    sitting.Do(std::string(TwoSaves));
  }
  RecoverAndCrash(sitting, plan);
}

// A backup tool reads the file for a moment while the player saves.
void BusyAtASave(Sitting& sitting, const Sitting::Plan& plan) {
  sitting.Do("play 3");
  sitting.Do("tap mainUI/function/img_back/btns/btn_setting");
  sqlite3* reader = nullptr;
  if (sqlite3_open_v2(StoreFile(plan).c_str(), &reader, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
      sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM entries", nullptr, nullptr, nullptr) != SQLITE_OK)
    throw std::runtime_error("cannot read the store beside the game");
  std::thread backup([reader] {
    std::this_thread::sleep_for(BackupTime);
    sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
  });
  const TipLog said;
  sitting.Do("tap ui_setting/window/btns/btn_save");
  backup.join();
  sqlite3_close(reader);
  if (!said.Has(Text(Msg::Saved)))
    throw DriverError(
        fmt::format("a save failed while a reader held the store for {} ms", BackupTime.count()));
  RecoverAndCrash(sitting, plan);
}

// The player moves the data folder away while the game plays, and back: the saves follow it, and none fails.
void MovedFolder(Sitting& sitting, const Sitting::Plan& plan) {
  sitting.Do("play 3");
  const TipLog said;
  const fs::path moved = plan.Folder / "moved";
  fs::rename(plan.Data(), moved);
  sitting.Do(std::string(TwoSaves));
  fs::rename(moved, plan.Data());
  for (const TextId failure : {Notice::SaveFailed, Notice::SaveFailedReadOnly,
                               Notice::SaveFailedFolderReadOnly, Notice::SaveFailedReplaced}) {
    if (said.Has(Text(failure)))
      throw DriverError("a save failed after the folder was moved: " + Text(failure));
  }
  RecoverAndCrash(sitting, plan);
}

struct Fault {
  std::string_view name;
  void (*play)(Sitting&, const Sitting::Plan&);
  bool asPlayer;  // not as root, whom permissions do not bind
  bool readOnlyAtStart;
};

constexpr Fault Faults[] = {
    {"a read-only folder", ReadOnlyFolder, true, false},
    {"a store file that is read-only at the start", ReadOnlyFileAtStart, true, true},
    {"a full disk", FullDisk, false, false},
    {"a backup reading the store", BusyAtASave, false, false},
    {"the data folder moved", MovedFolder, false, false},
};

// Whether a save made after the store came back reached the disk.
std::string CheckRecovery(const Sitting::Plan& plan) {
  std::array<int, 2> recovered{};
  if (!(std::ifstream(plan.Folder / "recovered") >> recovered[0] >> recovered[1])) return "";
  OpenStore(plan.Data());
  const auto saved = StoreArrays::GetIntArray("save0WorldTime").value_or(std::vector<int>{0, 0});
  Store::Close();
  if (std::array{saved.at(0), saved.at(1)} > recovered) return "";
  return fmt::format(
      "no save reached the disk after the store came back in year {}, tick {}; the disk holds "
      "year {}, tick {}",
      recovered[0], recovered[1], saved.at(0), saved.at(1));
}

}  // namespace

bool TryStoreFaults(const TrialRequest& request) {
  std::atomic<int>& lost = SharedCounter();
  const int failures = RunTasks(request.Count, request.Jobs, [&](int task) {
    const Fault& fault = Faults[task % std::size(Faults)];
    const TempDir temp;
    Dice dice(request.Seed * 1000 + task);
    const Sitting::Plan plan{.Folder = temp.Path(), .Seed = dice.Seed()};
    FoundWorld(plan.Seed);
    SaveInstallation(plan.Data());
    if (fault.readOnlyAtStart) SetMode(StoreFile(plan), 0444);
    const bool played = Succeeds(StartChild([&] {
      if (fault.asPlayer) BecomeNobody(plan);
      Sitting sitting(plan);
      fault.play(sitting, plan);
    }));
    std::string loss = played ? CheckRecovery(plan) : "the game failed, as it said above";
    if (loss.empty()) return;
    ++lost;
    fmt::print("LOST: with {} (seed {}, task {}): {}\n", fault.name, request.Seed, task, loss);
  });
  fmt::print("{} games lost their store for a while; {} did not save again; {} failed.\n", request.Count,
             lost.load(), failures);
  return failures == 0 && lost == 0;
}
