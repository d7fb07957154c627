/*
 * Widens a set of recorded placements to the other drawings of the same folders. Small placements
 * are counted by family and look, the looks that at least three drawings share are kept and
 * sorted, and each is then paired with the SVG files under its family's folder.
 */
#include "engine/qt/families.h"

#include <QDirIterator>
#include <QStringList>

#include <algorithm>
#include <map>
#include <utility>

namespace {

constexpr int FamilyDepth = 3;
constexpr std::size_t FamilyLookShownBy = 3;
// Larger looks come one at a time and are quick.
constexpr qreal LargestFamilyArea = 260 * 260;

// "art/ui/face/old/smith" gives "art/ui/face"; a sprite of three parts or fewer comes back whole,
// and the caller skips it as having no family.
QString FamilyOf(const QString& sprite) { return sprite.section('/', 0, FamilyDepth - 1); }

}  // namespace

std::vector<Placement> RelativesIn(const QDir& game, const std::set<Placement>& seed) {
  struct Shown {
    QString family;
    Placement look;  // its sprite left empty
    std::size_t drawings = 0;
  };
  std::map<std::pair<QString, Placement>, std::size_t> counts;
  for (Placement placement : seed) {
    if (placement.size.width() * placement.size.height() > LargestFamilyArea) continue;
    QString family = FamilyOf(placement.sprite);
    if (family == placement.sprite) continue;
    // With the sprite cleared, drawings at the same look share one key, and as the seed is a set,
    // each adds one.
    placement.sprite.clear();
    ++counts[{std::move(family), placement}];
  }
  std::vector<Shown> looks;
  for (const auto& [key, drawings] : counts) {
    if (drawings >= FamilyLookShownBy) looks.push_back({key.first, key.second, drawings});
  }
  std::ranges::stable_sort(looks, std::ranges::greater(), &Shown::drawings);
  std::map<QString, QStringList> members;
  std::vector<Placement> relatives;
  for (const Shown& shown : looks) {
    auto [entry, isNew] = members.try_emplace(shown.family);
    if (isNew) {
      QDirIterator files(game.filePath(shown.family), {"*.svg"}, QDir::Files, QDirIterator::Subdirectories);
      while (files.hasNext()) entry->second.push_back(game.relativeFilePath(files.next()).chopped(4));
      entry->second.sort();
    }
    for (const QString& sprite : entry->second) {
      Placement placement = shown.look;
      placement.sprite = sprite;
      if (!seed.contains(placement)) relatives.push_back(std::move(placement));
    }
  }
  return relatives;
}
