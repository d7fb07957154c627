#include "app/cover_watch.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

xcb_connection_t* Connection() {
  const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

}  // namespace

CoverWatch::CoverWatch(QWindow& window, std::function<void(bool covered)> changed)
    : window_(window), changed_(std::move(changed)) {
  xcb_connection_t* connection = Connection();
  if (!connection) return;
  // The events that a program receives for a window are those that it asked for, as one mask: what Qt asked
  // for stays, and the changes of the window's visibility are added.
  const auto id = static_cast<xcb_window_t>(window_.winId());
  xcb_get_window_attributes_reply_t* attributes =
      xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, id), nullptr);
  if (!attributes) return;
  const uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_VISIBILITY_CHANGE;
  std::free(attributes);
  xcb_change_window_attributes(connection, id, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(connection);
  qApp->installNativeEventFilter(this);
}

CoverWatch::~CoverWatch() {
  if (qApp) qApp->removeNativeEventFilter(this);
}

bool CoverWatch::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
  if (type != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  if ((event->response_type & ~0x80) != XCB_VISIBILITY_NOTIFY) return false;
  const auto* visibility = static_cast<const xcb_visibility_notify_event_t*>(message);
  if (visibility->window != static_cast<xcb_window_t>(window_.winId())) return false;
  const bool covered = visibility->state == XCB_VISIBILITY_FULLY_OBSCURED;
  if (std::exchange(covered_, covered) != covered) changed_(covered);
  return false;
}
