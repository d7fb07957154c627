/*
 * Forks a process for each piece of work and turns the way it ended into a result for the parent.
 * RunTasks keeps a limited number of such children going and counts failures through Succeeds,
 * while AwaitKilled serves callers that kill the child themselves.
 */
#include "battering/processes.h"

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <stdexcept>
#include <system_error>

namespace {

constexpr pid_t AnyChild = -1;

}  // namespace

pid_t StartChild(const std::function<void()>& work) {
  // Output still buffered here would be copied by the fork and printed twice.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (child > 0) return child;

  // The child dies with its parent, so an interrupted run leaves no games behind.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  try {
    work();
  } catch (const std::exception& error) {
    fmt::print(stderr, "FAILED: {}\n", error.what());
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
  }
  std::exit(EXIT_SUCCESS);
}

bool Succeeds(pid_t child) {
  int status = 0;
  if (waitpid(child, &status, 0) < 0) throw std::system_error(errno, std::generic_category(), "waitpid");
  if (WIFSIGNALED(status)) fmt::print(stderr, "FAILED: {}\n", strsignal(WTERMSIG(status)));
  return status == 0;
}

void AwaitKilled(pid_t child) {
  int status = 0;
  if (waitpid(child, &status, 0) < 0) throw std::system_error(errno, std::generic_category(), "waitpid");
  if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
    throw std::runtime_error("the game ended by itself");
}

int RunTasks(int count, int jobs, const std::function<void(int)>& task) {
  int failures = 0;
  for (int started = 0, ended = 0; ended < count; ++ended) {
    // The child's copy of `started` stays as it was at the fork, so capturing it by reference is
    // enough. With 3 tasks and 2 jobs, 0 and 1 start together and 2 follows the first end.
    for (; started < count && started - ended < jobs; ++started) StartChild([&] { task(started); });
    // This takes whichever child ends first, so the caller must have no other children running.
    failures += !Succeeds(AnyChild);
  }
  return failures;
}

std::atomic<int>& SharedCounter() {
  // A shared mapping is inherited as the same memory, so make the counter before forking those who
  // use it.
  void* memory =
      mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "mmap");
  return *new (memory) std::atomic<int>(0);
}
