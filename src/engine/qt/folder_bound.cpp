/*
 * Keeps a folder of renders, shared by several processes, within a size limit. Bytes written are
 * added to the total of the last scan, and once that sum passes the full mark, or enough has been
 * written since, the folder is scanned afresh. If the scan finds too much, files go in order of
 * modification time, oldest first.
 */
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
#include "engine/qt/render_writing.h"

namespace {

// The space that a file takes on the disk.
qint64 Taken(const struct stat& status) {
  return std::max<qint64>(status.st_size, static_cast<qint64>(status.st_blocks) * 512);
}

bool Before(const timespec& one, const timespec& other) {
  return std::tie(one.tv_sec, one.tv_nsec) < std::tie(other.tv_sec, other.tv_nsec);
}

}  // namespace

// With a largest of 320 MB, clearing starts past 280 MB and aims for 240 MB, and a copy looks
// again once it has written more than 10 MB itself, so four copies share the 40 MB of headroom
// between looks.
FolderBound::FolderBound(QString folder, qint64 largest, std::chrono::seconds shownLately)
    : folder_(std::move(folder)),
      full_(largest / 8 * 7),
      cleared_(largest / 4 * 3),
      lookAgain_(largest / 32),
      ahead_(largest / 2),
      shownLately_(shownLately) {}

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
    bool gone = false;
  };
  std::vector<Found> renders;
  const QByteArray path = QFile::encodeName(folder_);
  DIR* folder = opendir(path.constData());
  if (!folder) return;
  const std::string suffix = RenderNames::Suffix.toStdString();
  const std::string part = RenderWriting::Part.toStdString();
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  while (const dirent* entry = readdir(folder)) {
    const std::string_view name = entry->d_name;
    const bool isPart = name.ends_with(part);
    struct stat status {};
    if ((!isPart && !name.ends_with(suffix)) ||
        fstatat(dirfd(folder), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode))
      continue;
    // A render half written when its copy of the game ended counts as much as a whole one until it goes.
    if (isPart) {
      const bool abandoned = status.st_mtim.tv_sec < now.tv_sec - RenderWriting::PartLeftFor;
      // A part touched recently may still be being written, so it stays and counts; an abandoned
      // one counts only if it could not be unlinked.
      if (!abandoned || unlinkat(dirfd(folder), entry->d_name, 0) != 0) seenBytes_ += Taken(status);
      continue;
    }
    renders.push_back({status.st_mtim, Taken(status), std::string(name)});
    seenBytes_ += renders.back().bytes;
  }
  if (seenBytes_ > full_) {
    std::ranges::sort(renders, Before, &Found::shown);
    const timespec lately{now.tv_sec - shownLately_.count(), now.tv_nsec};
    // First those that no copy has shown lately, until the folder is cleared; then, only if it would stay
    // full, those too.
    const auto clear = [&](bool shownLatelyToo, qint64 until) {
      for (Found& render : renders) {
        if (seenBytes_ <= until) break;
        if (render.gone || (!shownLatelyToo && !Before(render.shown, lately))) continue;
        // When another copy has already removed the file this fails, and its bytes still come off
        // the total.
        unlinkat(dirfd(folder), render.name.c_str(), 0);
        // Keeps the second pass from subtracting the same render twice.
        render.gone = true;
        seenBytes_ -= render.bytes;
      }
    };
    clear(false, cleared_);
    // Renders shown lately are given up only down to the full mark, not to the lower one.
    clear(true, full_);
  }
  closedir(folder);
}
