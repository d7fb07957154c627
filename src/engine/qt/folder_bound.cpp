#include "engine/qt/folder_bound.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/qt/render_names.h"

namespace {

// The space that a file takes on the disk.
qint64 Taken(const struct stat& status) {
  return std::max<qint64>(status.st_size, static_cast<qint64>(status.st_blocks) * 512);
}

}  // namespace

FolderBound::FolderBound(QString folder, qint64 largest)
    : folder_(std::move(folder)),
      full_(largest / 8 * 7),
      cleared_(largest / 4 * 3),
      lookAgain_(largest / 32),
      ahead_(largest / 8 * 3) {}

void FolderBound::Wrote(qint64 bytes) {
  writtenSinceLook_ += bytes;
  if (seenBytes_ + writtenSinceLook_ > full_ || writtenSinceLook_ > lookAgain_) Look();
}

void FolderBound::Look() {
  writtenSinceLook_ = 0;
  seenBytes_ = 0;
  struct Found {
    timespec shown;
    qint64 bytes;
    std::string name;
  };
  std::vector<Found> renders;
  const QByteArray path = QFile::encodeName(folder_);
  DIR* folder = opendir(path.constData());
  if (!folder) return;
  const std::string suffix = RenderNames::Suffix.toStdString();
  while (const dirent* entry = readdir(folder)) {
    const std::string_view name = entry->d_name;
    struct stat status {};
    if (!name.ends_with(suffix) || fstatat(dirfd(folder), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(status.st_mode))
      continue;
    renders.push_back({status.st_mtim, Taken(status), std::string(name)});
    seenBytes_ += renders.back().bytes;
  }
  if (seenBytes_ > full_) {
    std::ranges::sort(renders, [](const Found& one, const Found& other) {
      return std::tie(one.shown.tv_sec, one.shown.tv_nsec) <
             std::tie(other.shown.tv_sec, other.shown.tv_nsec);
    });
    for (const Found& render : renders) {
      if (seenBytes_ <= cleared_) break;
      unlinkat(dirfd(folder), render.name.c_str(), 0);
      seenBytes_ -= render.bytes;
    }
  }
  closedir(folder);
}
