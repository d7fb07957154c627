#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>

// While it lives no file can be written beyond `bytes`, as on a full disk. Unlike permissions it binds root
// too.
class DiskLimit {
 public:
  explicit DiskLimit(rlim_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit limit{bytes, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }

  ~DiskLimit() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
  }

  DiskLimit(const DiskLimit&) = delete;
  DiskLimit& operator=(const DiskLimit&) = delete;

 private:
  void (*handler_)(int);
  rlimit before_{};
};

// For a test that plays the game on a full disk: its game neither reads nor writes the compiled QML that
// every test running beside it shares in the cache folder. While such games wrote it, the tests beside them
// crashed as they loaded it. Called before the game starts.
inline void KeepTheCompiledQmlApart() { setenv("QML_DISABLE_DISK_CACHE", "1", 1); }
