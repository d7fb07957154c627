/*
 * Walks the tree of items from the top down and collects those that take presses, until one covers
 * the whole screen and hides the rest. The same climb from a node to the root then yields two
 * texts: an exact address for a script, and a coarser kind in which rows look alike.
 */
#include "battering/front.h"

#include <fmt/core.h>
#include <QQuickItem>

#include <algorithm>
#include <ranges>

#include "driver/aim.h"

namespace {

void Note(QQuickItem* item, const QSizeF& screen, Front& front) {
  const Node owner = NamedOwner(item);
  const bool coversAll = item->inherits("QQuickMouseArea") && item->size() == screen;
  if (coversAll) front.Veil = owner;
  if (item->inherits("QQuickTextInput")) front.TakesText |= item->hasActiveFocus();

  // A nameless mouse area only blocks presses, so it can be the veil without being listed as a
  // control.
  const bool isShield = item->inherits("QQuickMouseArea") && item->objectName().isEmpty();
  if (!isShield && !item->inherits("QQuickFlickable")) front.Controls.push_back(owner);
}

void Search(QQuickItem* item, const QSizeF& screen, Front& front) {
  if (!item->isVisible() || !item->isEnabled()) return;
  for (QQuickItem* child : TopmostFirst(item)) {
    Search(child, screen, front);
    // Ends the search at every level, so neither later siblings nor parents, which lie beneath,
    // are noted.
    if (front.Veil) return;
  }
  if (TakesPresses(item)) Note(item, screen, front);
}

std::string SegmentOf(const Node& node, const Node& parent) {
  if (parent.TryFind(node.Name()) == node) return node.Name();
  std::vector<Node> shown = parent.Children();
  std::erase_if(shown, [](const Node& sibling) { return !sibling.IsShown(); });
  // A node that its name does not lead to is addressed by its place among the shown siblings: the
  // third is "@2".
  return fmt::format("@{}", std::ranges::find(shown, node) - shown.begin());
}

std::string PathOf(const Node& node, const auto& segmentOf) {
  const Node parent = node.Parent();
  if (!parent || node.Name() == "UI") return "";
  const std::string above = PathOf(parent, segmentOf);
  return (above.empty() ? above : above + '/') + segmentOf(node, parent);
}

}  // namespace

Front LookAtFront(const Node& root) {
  Front front;
  Search(root.Item(), root.Item()->size(), front);
  return front;
}

std::string AddressOf(const Node& node) {
  const std::string path = PathOf(node, SegmentOf);
  return path.find(' ') == path.npos ? path : '"' + path + '"';
}

std::string KindOf(const Node& node) {
  return PathOf(node, [](const Node& segment, const Node&) {
    const std::string name = segment.Name();
    return name == "copy" || name.find_first_not_of("-0123456789") == name.npos ? "*" : name;
  });
}
