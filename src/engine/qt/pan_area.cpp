/*
 * Tells taps, drags and pinches apart for an item that sees its children's mouse and touch events
 * before they do. Each event updates the table of fingers held down, which decides the gesture;
 * results are left in members and announced by signals. Until the gesture is more than a tap,
 * events still pass on to the children.
 */
#include "engine/qt/pan_area.h"

#include <QCursor>
#include <QLineF>

#include <iterator>
#include <utility>

namespace {

// A finger wavers by this much while it taps.
constexpr qreal TapSlop = 12;

}  // namespace

PanArea::PanArea(QQuickItem* parent) : QQuickItem(parent) {
  setAcceptedMouseButtons(Qt::LeftButton);
  setAcceptTouchEvents(true);
  setFiltersChildMouseEvents(true);
  setCursor(Qt::OpenHandCursor);
}

bool PanArea::childMouseEventFilter(QQuickItem*, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
      // A touch comes a second time, dressed as the mouse.
      if (static_cast<QMouseEvent*>(event)->source() != Qt::MouseEventNotSynthesized) return false;
      break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: break;
    default: return false;
  }
  auto& pointer = static_cast<QPointerEvent&>(*event);
  Follow(pointer);
  // A child can thus still be clicked. Once a drag or pinch is recognised, the area grabs the
  // points and the child no longer receives them, not even the release.
  if (gesture_ == Gesture::Tap) return false;
  for (const QEventPoint& point : pointer.points()) pointer.setExclusiveGrabber(point, this);
  return true;
}

void PanArea::wheelEvent(QWheelEvent* event) {
  notches_ = event->angleDelta().y() / qreal{QWheelEvent::DefaultDeltasPerStep};
  emit wheeled();
}

// Fingers that lift while the area is hidden are never heard of.
void PanArea::itemChange(ItemChange change, const ItemChangeData& data) {
  if (change == ItemVisibleHasChanged) fingers_.clear();
  QQuickItem::itemChange(change, data);
}

void PanArea::Follow(const QPointerEvent& event) {
  // A mouse press or a cancelled touch starts from an empty table, so a finger whose release was
  // missed cannot turn the next press into a pinch.
  if (event.type() == QEvent::MouseButtonPress || event.type() == QEvent::TouchCancel) fingers_.clear();
  bool moved = false;
  for (const QEventPoint& point : event.points()) {
    const QPointF place = mapFromScene(point.scenePosition());
    if (point.state() == QEventPoint::Pressed) {
      Press(point.id(), place);
    } else if (point.state() == QEventPoint::Released) {
      if (fingers_.erase(point.id()) && gesture_ == Gesture::Drag) emit dragEnded();
    } else if (const auto finger = fingers_.find(point.id()); finger != fingers_.end()) {
      // Stores the new place and notes whether it differs, so that an event in which nothing moved
      // emits no signal.
      moved |= std::exchange(finger->second, place) != place;
    }
  }
  if (moved && !fingers_.empty()) Move();
}

void PanArea::Press(int finger, QPointF place) {
  fingers_[finger] = place;
  // Lifting a finger does not change the gesture: the one left after a pinch moves nothing until
  // all are up and a new press begins.
  gesture_ = fingers_.size() > 1 ? Gesture::Pinch : Gesture::Tap;
  draggedTo_ = place;
  emit pressBegan();
}

void PanArea::Move() {
  const QPointF first = fingers_.begin()->second;
  if (fingers_.size() > 1) {
    span_ = QLineF(first, std::next(fingers_.begin())->second).length();
    emit pinched();
    return;
  }
  const QLineF step(draggedTo_, first);
  // The starting point stays put while the finger is within the slop, so the first step holds the
  // whole distance: a finger that goes 5 and then 13 to the right reports nothing, then 13.
  if (gesture_ == Gesture::Tap && step.length() > TapSlop) gesture_ = Gesture::Drag;
  if (gesture_ != Gesture::Drag) return;
  draggedTo_ = first;
  stepX_ = step.dx();
  stepY_ = step.dy();
  emit dragged();
}
