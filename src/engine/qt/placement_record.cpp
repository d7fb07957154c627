/*
 * Keeps the set of known placements in step with a text file of one tab-separated line each. Read
 * fills the set from the seed and then from the folder's own file; Note adds a newcomer to both
 * the set and the end of that file. The set alone decides what is new, so Read comes before Note:
 * otherwise placements already on file would be appended again.
 */
#include "engine/qt/placement_record.h"

#include <QFile>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <optional>

#include "engine/qt/families.h"

namespace {

const QString RecordName = "placements.txt";

// Past this many, the record holds sizes that change by the frame, which are not worth rendering ahead.
constexpr std::size_t LongestRecord = 6000;

// Seventeen significant digits bring a double back exactly, so a placement read from the file
// equals the one noted and is not recorded twice.
QString ToLine(const Placement& placement) {
  return QStringList{placement.sprite,
                     QString::number(placement.size.width(), 'g', 17),
                     QString::number(placement.size.height(), 'g', 17),
                     QString::number(placement.detail, 'g', 17),
                     QString::number(placement.fillMode),
                     QString::number(int{placement.mirrored}),
                     QString::number(int{placement.upsideDown})}
      .join('\t');
}

// A line counts whole or not at all: one with six fields, an empty sprite or a size that is no
// number gives nothing, and reading goes on with the next.
std::optional<Placement> FromLine(const QString& line) {
  const QStringList fields = line.split('\t');
  if (fields.size() != 7 || fields[0].isEmpty()) return std::nullopt;
  bool valid[6] = {};
  Placement placement{fields[0],
                      {fields[1].toDouble(&valid[0]), fields[2].toDouble(&valid[1])},
                      fields[3].toDouble(&valid[2]),
                      fields[4].toInt(&valid[3]),
                      fields[5].toInt(&valid[4]) != 0,
                      fields[6].toInt(&valid[5]) != 0};
  if (!std::ranges::all_of(valid, std::identity())) return std::nullopt;
  return placement;
}

}  // namespace

PlacementRecord::PlacementRecord(QDir game, const QString& folder)
    : game_(std::move(game)), file_(QDir(folder).filePath(RecordName)) {}

void PlacementRecord::Read(const QString& seed) {
  for (const QString& path : {seed, file_}) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
    while (!file.atEnd()) {
      if (const auto placement = FromLine(QString::fromUtf8(file.readLine()).trimmed()))
        placements_.insert(*placement);
    }
    // Only the game's own record names families, so that their renders are as many at every density.
    if (path == seed) relatives_ = RelativesIn(game_, placements_);
  }
}

void PlacementRecord::Note(const Placement& placement) {
  // The seed's placements count towards the limit too. At the limit a newcomer enters neither the
  // set nor the file.
  if (placements_.size() >= LongestRecord || !placements_.insert(placement).second) return;
  QFile file(file_);
  if (file.open(QIODevice::Append | QIODevice::Text)) file.write((ToLine(placement) + '\n').toUtf8());
}
