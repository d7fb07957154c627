/*
 * Makes a uniquely named folder under the system's temporary path and deletes it on destruction,
 * ignoring errors there.
 */
#include "support/temp_dir.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

TempDir::TempDir() {
  std::string name = std::filesystem::temp_directory_path() / "quinmora-XXXXXX";
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
  path_ = name;
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}
