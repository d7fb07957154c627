#include "engine/qt/render_ahead.h"

#include <algorithm>
#include <functional>

#include "engine/qt/placement_record.h"

namespace {

// What the pictures read ahead may hold unpacked, the largest first, on a screen of one pixel for each of the
// canvas: the map's painting and its sites take 25 MB at 720 x 1280, and every window's frame and the sea
// ladder's monsters 3 more. A denser screen allows as much more as it is denser, which at twice the density
// holds them all, some 62 MB; the room grows less than the pictures, which take the square of it.
constexpr qint64 MostReadAhead = 32 << 20;

}  // namespace

std::vector<Placement> AheadPass::Start(const PlacementRecord& record) {
  spent_ = 0;
  std::vector<Placement> placements(record.Placements().begin(), record.Placements().end());
  placements.insert(placements.end(), record.Relatives().begin(), record.Relatives().end());
  return placements;
}

std::set<Look> PaintingsToReadAhead(const std::vector<Placement>& paintings, qreal density) {
  std::set<Look> distinct;
  for (const Placement& placement : paintings) distinct.insert(LookAt(placement, density));
  std::vector<Look> looks(distinct.begin(), distinct.end());
  std::ranges::stable_sort(looks, std::ranges::greater(), &Look::Bytes);
  const auto room = static_cast<qint64>(MostReadAhead * std::max<qreal>(1, density));
  std::set<Look> chosen;
  qint64 bytes = 0;
  for (const Look& look : looks) {
    if (look.Bytes() <= 0 || bytes + look.Bytes() > room) continue;
    chosen.insert(look);
    bytes += look.Bytes();
  }
  return chosen;
}
