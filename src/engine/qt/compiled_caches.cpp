#include "engine/qt/compiled_caches.h"

#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QSysInfo>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Qt's own choices. The layouts: the folder that QML_DISK_CACHE_PATH names, or else "qmlcache" in the
// program's cache. The shader programs: a folder named for the machine's kind in the cache that all programs
// share, or, where that cannot be written, in the program's own.
QStringList Folders() {
  const QString layouts = qEnvironmentVariable("QML_DISK_CACHE_PATH");
  const QString own = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  const QString shared = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
  const QString shaders = "/qtshadercache-" + QSysInfo::buildAbi();
  return {layouts.isEmpty() ? own + "/qmlcache" : layouts, shared + shaders, own + shaders};
}

void ClearStraysIn(const QString& path) {
  DIR* folder = opendir(QFile::encodeName(path).constData());
  if (!folder) return;
  while (const dirent* entry = readdir(folder)) {
    struct stat status {};
    if (fstatat(dirfd(folder), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 || S_ISREG(status.st_mode) ||
        S_ISDIR(status.st_mode))
      continue;
    unlinkat(dirfd(folder), entry->d_name, 0);
  }
  closedir(folder);
}

}  // namespace

void CompiledCaches::ClearStrays() {
  for (const QString& folder : Folders()) ClearStraysIn(folder);
}
