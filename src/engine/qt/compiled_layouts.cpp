/*
 * Walks the folder where Qt stores compiled layouts, without entering its subfolders, and unlinks
 * each entry that is neither a plain file nor a folder. A folder that cannot be opened gives a
 * count of zero.
 */
#include "engine/qt/compiled_layouts.h"

#include <QFile>
#include <QStandardPaths>
#include <QString>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Qt's own choice: the folder that QML_DISK_CACHE_PATH names, or else "qmlcache" in the program's cache.
QString Folder() {
  const QString named = qEnvironmentVariable("QML_DISK_CACHE_PATH");
  if (!named.isEmpty()) return named;
  return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/qmlcache";
}

}  // namespace

int CompiledLayouts::ClearStrays() {
  DIR* folder = opendir(QFile::encodeName(Folder()).constData());
  if (!folder) return 0;
  int cleared = 0;
  while (const dirent* entry = readdir(folder)) {
    struct stat status {};
    // The link itself is judged, not its target, so a link to a plain file goes too. An entry
    // whose status cannot be read stays.
    if (fstatat(dirfd(folder), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 || S_ISREG(status.st_mode) ||
        S_ISDIR(status.st_mode))
      continue;
    if (unlinkat(dirfd(folder), entry->d_name, 0) == 0) ++cleared;
  }
  closedir(folder);
  return cleared;
}
