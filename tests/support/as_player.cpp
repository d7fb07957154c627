/*
 * Sets or clears the Linux immutable flag through ioctl on an open descriptor.
 */
#include "support/as_player.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>

bool MarkImmutable(const std::filesystem::path& path, bool immutable) {
  const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (file < 0) return false;
  int flags = 0;
  bool marked = ioctl(file, FS_IOC_GETFLAGS, &flags) == 0;
  // Changes one bit of the flags just read, so the file's other attributes survive.
  flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
  marked = marked && ioctl(file, FS_IOC_SETFLAGS, &flags) == 0;
  close(file);
  return marked;
}
