#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

// Root may write where nobody else may: while it lives, file permissions bind this process as they bind a
// player. The folder is given to the user that the process becomes.
class AsPlayer {
 public:
  explicit AsPlayer(const std::filesystem::path& folder) {
    if (geteuid() != 0) return;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) Own(entry.path());
    Own(folder);
    if (setegid(Nobody) != 0 || seteuid(Nobody) != 0) std::abort();
  }
  ~AsPlayer() {
    if (getuid() == 0 && (seteuid(0) != 0 || setegid(0) != 0)) std::abort();
  }
  AsPlayer(const AsPlayer&) = delete;
  AsPlayer& operator=(const AsPlayer&) = delete;

 private:
  static constexpr uid_t Nobody = 65534;
  static void Own(const std::filesystem::path& path) {
    if (lchown(path.c_str(), Nobody, Nobody) != 0) std::abort();
  }
};

// Marks a file or folder immutable, or clears the mark; false where the file system or the user cannot.
bool MarkImmutable(const std::filesystem::path& path, bool immutable);
