/*
 * Finds out what a press at a point of the window would land on, and from that a point at which a
 * given object can be pressed. AimAt tries points of the object through Reaches, which walks the
 * item tree from the front with TopmostAt and compares the named owner of the hit with the target.
 * The scrolling and map helpers serve to bring the object into the window first. Answers hold only
 * for the present layout, so sizes must be settled before asking.
 */
#include "driver/aim.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace {

// Children are asked before the item itself, and may be hit outside its bounds unless it clips. A
// hidden or disabled item takes its whole subtree out.
QQuickItem* TopmostAt(QQuickItem* item, QPointF scenePoint) {
  if (!item->isVisible() || !item->isEnabled()) return nullptr;
  const bool inside = item->contains(item->mapFromScene(scenePoint));
  if (item->clip() && !inside) return nullptr;
  for (QQuickItem* child : TopmostFirst(item)) {
    if (QQuickItem* hit = TopmostAt(child, scenePoint)) return hit;
  }
  return inside && TakesPresses(item) ? item : nullptr;
}

QPoint PointOf(const QQuickItem* item, qreal across, qreal down) {
  return item->mapToScene({item->width() * across, item->height() * down}).toPoint();
}

void Reveal(QQuickItem* list, const char* offset, qreal start, qreal end, qreal length) {
  // In a view 500 long, an object from 450 to 550 shifts by 50, and one from -30 by -30. One from
  // 100 to 900 shifts by 100, not 400, so that its start stays in view.
  const qreal shift = start < 0 ? start : std::clamp<qreal>(end - length, 0, start);
  if (shift != 0) list->setProperty(offset, list->property(offset).toReal() + shift);
}

}  // namespace

bool TakesPresses(const QQuickItem* item) {
  // A label accepts presses only to look for links in its text, and ours have none.
  if (!(item->acceptedMouseButtons() & Qt::LeftButton) || item->inherits("QQuickText")) return false;
  // A mouse area has a switch of its own, which hides the item's.
  return item->property("enabled").toBool();
}

QList<QQuickItem*> TopmostFirst(const QQuickItem* parent) {
  QList<QQuickItem*> children = parent->childItems();
  // The sort must be stable: of siblings with equal z the later one lies on top, and the reversal
  // below then puts it first.
  if (!std::ranges::is_sorted(children, {}, &QQuickItem::z))
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
  std::ranges::reverse(children);
  return children;
}

Node NamedOwner(QQuickItem* item) {
  return item && item->objectName().isEmpty() ? Node(item).Parent() : Node(item);
}

void ScrollIntoView(const Node& target) {
  const QQuickItem* item = target.Item();
  for (QQuickItem* list = item->parentItem(); list; list = list->parentItem()) {
    if (!list->inherits("QQuickFlickable") || !list->property("interactive").toBool()) continue;
    // A flick still under way would move the list on after it has been placed.
    QMetaObject::invokeMethod(list, "cancelFlick");
    // Measured anew for each list, so an outer list takes account of what the inner ones have just
    // moved.
    const QRectF area = item->mapRectToItem(list, item->boundingRect());
    if (list->property("contentWidth").toReal() > list->width()) {
      Reveal(list, "contentX", area.left(), area.right(), list->width());
    }
    if (list->property("contentHeight").toReal() > list->height()) {
      Reveal(list, "contentY", area.top(), area.bottom(), list->height());
    }
  }
}

Node MapUnder(const Node& target) {
  Node map = target.Parent();
  while (map && !map.Item()->inherits("PanArea")) map = map.Parent();
  return map;
}

QPointF WayToMiddle(const Node& target, const Node& view) {
  const QQuickItem* item = target.Item();
  return view.Item()->boundingRect().center() - item->mapToItem(view.Item(), item->boundingRect().center());
}

std::optional<QPoint> AimAt(const Node& target) {
  const QQuickItem* item = target.Item();
  // The middle comes first. Other points matter when something covers it.
  constexpr qreal Shares[] = {0.5, 0.3, 0.7, 0.1, 0.9};
  for (const qreal down : Shares) {
    for (const qreal across : Shares) {
      if (const QPoint point = PointOf(item, across, down); Reaches(target, point)) return point;
    }
  }
  return std::nullopt;
}

bool Reaches(const Node& target, QPoint point) {
  QQuickItem* item = target.Item();
  QQuickItem* screen = item->window()->contentItem();
  QQuickItem* hit = screen->contains(point) ? TopmostAt(screen, point) : nullptr;
  if (!hit) return false;
  // An icon or label that takes no presses counts as reached when the tappable button around it is
  // hit.
  const bool isPartOfButton = !TakesPresses(item) && hit->isAncestorOf(item) && Node(hit).Has("tappable");
  return NamedOwner(hit) == target || isPartOfButton;
}

Node WhatIsAt(const QQuickWindow& window, QPoint point) {
  return NamedOwner(TopmostAt(window.contentItem(), point));
}

Node WhatCovers(const Node& target) {
  return NamedOwner(TopmostAt(target.Item()->window()->contentItem(), PointOf(target.Item(), 0.5, 0.5)));
}
