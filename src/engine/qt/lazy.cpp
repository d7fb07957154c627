#include "engine/qt/lazy.h"

#include <utility>

Lazy::Lazy(QQuickItem* parent) : QQuickItem(parent) { setVisible(false); }

QQuickItem* Lazy::Make() {
  if (made_ || !window_) return made_;
  QQuickItem* parent = parentItem();
  auto* window = qobject_cast<QQuickItem*>(window_->beginCreate(window_->creationContext()));
  if (window) {
    window->setParent(parent);
    window->setParentItem(parent);
    window->stackAfter(this);
    window->setObjectName(objectName());
  }
  window_->completeCreate();
  if (!window) {
    qWarning("\"%s\" cannot be made: %s", qUtf8Printable(objectName()),
             qUtf8Printable(window_->errorString()));
    return nullptr;
  }
  made_ = window;
  // A component keeps what it needed to make its object until it is gone, and this one's share of the
  // scene's file is sized for the whole scene: some 0.7 MB for each window.
  std::exchange(window_, nullptr)->deleteLater();
  setObjectName({});
  emit made();
  return made_;
}
