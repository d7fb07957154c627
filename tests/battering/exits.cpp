// Ends the real program in each way that a desktop may end it, while its worker renders the pictures of a new
// installation ahead: the display lost (Qt then ends the program from within its event loop), the signals of
// a system that shuts down or of a closed terminal, and a logout, which hangs up and takes the display with
// it. Each must end the program by itself, with the status that it owes, and with nothing said by the
// sanitizers. The same again with a pipe, a socket or a link to a pipe in the place of every render that an
// earlier run made, which the game must render again before it ends.

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "battering/dice.h"
#include "battering/processes.h"
#include "battering/saves.h"
#include "battering/trials.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// The worker renders some 2,300 pictures for a new installation at 720 x 1280; a way out falls among the
// first of them or, more rarely, among the families that come last.
constexpr int MostRendersBeforeTheEnd = 1500;

// A worker that writes nothing for this long has stopped, or a game that has not ended so long after it was
// asked to; or the machine is far too busy for the trial.
constexpr auto LongestPause = 20s;

// What a test that could not be run ends with, for ctest.
constexpr int NotTried = 77;

// Qt's own status when the display goes away.
constexpr int LostDisplay = 1;

struct WayOut {
  std::string_view name;
  int signal;          // sent to the game, or 0
  bool takesDisplay;   // the display's server is killed
  std::set<int> owed;  // the statuses that the game may end with
};

const WayOut WaysOut[] = {
    {"the display lost", 0, true, {LostDisplay}},
    {"SIGTERM", SIGTERM, false, {0}},
    {"SIGHUP", SIGHUP, false, {0}},
    {"SIGINT", SIGINT, false, {0}},
    // Whichever the game hears first decides the status.
    {"a logout", SIGHUP, true, {0, LostDisplay}},
};

bool IsInstalled(const std::string& program) {
  std::istringstream path(getenv("PATH") ? getenv("PATH") : "");
  for (std::string folder; std::getline(path, folder, ':');)
    if (access((fs::path(folder) / program).c_str(), X_OK) == 0) return true;
  return false;
}

// Starts `command` with `environment` added to the battering's own, its standard error into `log`.
pid_t Start(const std::vector<std::string>& command, const std::vector<std::string>& environment,
            const fs::path& log, int keptOpen = -1) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot fork");
  if (child > 0) return child;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (output >= 0) {
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
  }
  if (keptOpen >= 0) fcntl(keptOpen, F_SETFD, 0);
  for (const std::string& setting : environment) putenv(const_cast<char*>(setting.c_str()));
  std::vector<char*> arguments;
  for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);
  execvp(arguments[0], arguments.data());
  std::_Exit(127);
}

// An X server of its own, on the first free display; returns its process and its display's number.
std::pair<pid_t, std::string> StartDisplay(const fs::path& log) {
  int announced[2];
  if (pipe2(announced, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  const pid_t server =
      Start({"Xvfb", "-displayfd", std::to_string(announced[1]), "-screen", "0", "1280x1440x24"}, {}, log,
            announced[1]);
  close(announced[1]);
  std::string number;
  for (char digit; read(announced[0], &digit, 1) == 1 && digit != '\n';) number += digit;
  close(announced[0]);
  if (number.empty()) throw std::runtime_error("Xvfb did not start; is it installed?");
  return {server, number};
}

// Those that are files.
int CountRenders(const fs::path& folder) {
  std::error_code error;
  int count = 0;
  for (const auto& entry : fs::directory_iterator(folder, error))
    count +=
        entry.path().extension() == ".pixels" && entry.symlink_status(error).type() == fs::file_type::regular;
  return count;
}

// A pipe, a socket that nothing listens on, or a link to a pipe, in turn, in the place of every render.
void PutOthersInPlaceOfRenders(const fs::path& folder) {
  std::vector<fs::path> renders;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == ".pixels") renders.push_back(entry.path());
  const fs::path pipe = folder.parent_path() / "pipe";
  if (mkfifo(pipe.c_str(), 0644) != 0) throw std::runtime_error("cannot make a pipe");
  for (std::size_t index = 0; index < renders.size(); ++index) {
    const fs::path& render = renders[index];
    fs::remove(render);
    bool made = false;
    if (index % 3 == 0) {
      made = mkfifo(render.c_str(), 0644) == 0;
    } else if (index % 3 == 1) {
      // By its name within the folder, which a socket's address has room for.
      sockaddr_un address{.sun_family = AF_UNIX};
      std::strncpy(address.sun_path, render.filename().c_str(), sizeof address.sun_path - 1);
      const fs::path before = fs::current_path();
      fs::current_path(folder);
      const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
      made = bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
      close(socket);
      fs::current_path(before);
    } else {
      made = symlink(pipe.c_str(), render.c_str()) == 0;
    }
    if (!made) throw std::runtime_error("cannot put something else in the place of " + render.string());
  }
}

// Returns once the worker has just written a render and holds at least `renders`.
void AwaitRendering(const fs::path& folder, int renders, pid_t game) {
  int before = CountRenders(folder);
  auto lastWrite = std::chrono::steady_clock::now();
  while (true) {
    std::this_thread::sleep_for(5ms);
    if (waitpid(game, nullptr, WNOHANG) != 0) throw std::runtime_error("the game ended by itself");
    const int now = CountRenders(folder);
    if (now > before && now >= renders) return;
    if (now > before) lastWrite = std::chrono::steady_clock::now();
    if (std::chrono::steady_clock::now() - lastWrite > LongestPause)
      throw std::runtime_error(fmt::format("the worker stopped at {} renders, before {}", now, renders));
    before = now;
  }
}

std::string Read(const fs::path& file) {
  std::ostringstream text;
  text << std::ifstream(file).rdbuf();
  return text.str();
}

void EndOnce(const WayOut& way, int renders, const fs::path& game, const fs::path& from,
             bool inPlaceOfRenders) {
  const TempDir temp;
  const fs::path data = temp.Path() / "data";
  const fs::path cache = temp.Path() / "cache";
  const fs::path runtime = temp.Path() / "runtime";
  fs::create_directories(runtime);
  fs::permissions(runtime, fs::perms::owner_all);
  if (!from.empty()) CopyDataFolder(from, data);
  const auto [server, display] = StartDisplay(temp.Path() / "display.log");

  const fs::path log = temp.Path() / "game.log";
  const fs::path pictures = cache / "quinmora" / "pictures";
  const auto play = [&] {
    return Start({game.string(), "--data-dir", data.string()},
                 {"DISPLAY=:" + display, "QT_QPA_PLATFORM=xcb", "XDG_CACHE_HOME=" + cache.string(),
                  "XDG_RUNTIME_DIR=" + runtime.string(),
                  // What is left allocated at the end is not this trial's business: a program that Qt ends
                  // from within its event loop leaves most of its objects to the system, and so do the
                  // libraries.
                  "ASAN_OPTIONS=detect_leaks=0"},
                 log);
  };
  // A game that does not get there ends with the display.
  const auto awaitRendering = [&](pid_t playing) {
    try {
      AwaitRendering(pictures, renders, playing);
    } catch (...) {
      kill(playing, SIGKILL);
      kill(server, SIGKILL);
      throw;
    }
  };
  if (inPlaceOfRenders) {
    const pid_t filling = play();
    awaitRendering(filling);
    kill(filling, SIGKILL);
    waitpid(filling, nullptr, 0);
    PutOthersInPlaceOfRenders(pictures);
  }
  const pid_t playing = play();
  awaitRendering(playing);
  if (way.signal) kill(playing, way.signal);
  if (way.takesDisplay) kill(server, SIGKILL);

  int status = 0;
  const auto asked = std::chrono::steady_clock::now();
  bool ended = false;
  while (!(ended = waitpid(playing, &status, WNOHANG) == playing) &&
         std::chrono::steady_clock::now() - asked < LongestPause)
    std::this_thread::sleep_for(5ms);
  if (!ended) {
    kill(playing, SIGKILL);
    waitpid(playing, nullptr, 0);
  }
  kill(server, SIGKILL);
  waitpid(server, nullptr, 0);
  const std::string said = Read(log);
  const auto failed = [&](const std::string& what) {
    return std::runtime_error(
        fmt::format("{} after {} renders: {}; it said:\n{}", way.name, renders, what, said));
  };
  if (!ended) throw failed("the game had not ended after 20 s");
  if (WIFSIGNALED(status)) throw failed(fmt::format("the game died of {}", strsignal(WTERMSIG(status))));
  if (!way.owed.contains(WEXITSTATUS(status)))
    throw failed(fmt::format("the game ended with {}", WEXITSTATUS(status)));
  if (said.find("Sanitizer") != std::string::npos || said.find("runtime error") != std::string::npos)
    throw failed("a sanitizer spoke");
}

}  // namespace

namespace {

bool TryWaysOut(const TrialRequest& request, bool inPlaceOfRenders) {
  if (!IsInstalled("Xvfb")) {
    fmt::print("Xvfb is not installed: no way out was tried.\n");
    std::fflush(nullptr);
    std::_Exit(NotTried);
  }
  const fs::path game = fs::read_symlink("/proc/self/exe").parent_path() / "quinmora";
  std::atomic<int>& ended = SharedCounter();
  const int failures = RunTasks(request.Count, request.Jobs, [&](int task) {
    Dice dice(request.Seed * 1000 + task);
    const WayOut& way = WaysOut[task % std::size(WaysOut)];
    const int renders = dice.OneIn(4) ? dice.Between(1, MostRendersBeforeTheEnd) : dice.Between(1, 300);
    try {
      EndOnce(way, renders, game, request.From, inPlaceOfRenders);
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(fmt::format("seed {}, task {}: {}", request.Seed, task, error.what()));
    }
    ++ended;
  });
  fmt::print("{} games ended well while rendering ahead{}; {} did not.\n", ended.load(),
             inPlaceOfRenders ? " in the place of pipes, sockets and links" : "", failures);
  return failures == 0;
}

}  // namespace

bool TryWaysOut(const TrialRequest& request) { return TryWaysOut(request, false); }

bool TryWaysOutInPlaceOfPipes(const TrialRequest& request) { return TryWaysOut(request, true); }
