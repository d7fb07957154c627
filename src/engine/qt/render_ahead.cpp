#include "engine/qt/render_ahead.h"

#include <algorithm>
#include <functional>

#include "engine/qt/placement_record.h"

namespace {

// What the pictures read ahead may hold unpacked, the largest first: the map's painting and its sites at
// 720 x 1280 take 25 MB, and at twice that the painting and some of the sites.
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
  std::set<Look> chosen;
  qint64 bytes = 0;
  for (const Look& look : looks) {
    if (look.Bytes() <= 0 || bytes + look.Bytes() > MostReadAhead) continue;
    chosen.insert(look);
    bytes += look.Bytes();
  }
  return chosen;
}
