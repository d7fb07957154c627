#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>

// A window that is made the first time it is needed, in the place where it is declared. Until then the
// scene holds only this hidden item, which carries the window's name, so that a path finds it; every
// object that a window holds lives in the script heap, and a heap that holds all of them at once is slow
// to collect. Once made, the window takes the name, and this item stays behind with none.
class Lazy : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QQmlComponent* window MEMBER window_)
  Q_CLASSINFO("DefaultProperty", "window")

 public:
  explicit Lazy(QQuickItem* parent = nullptr);

  QQuickItem* Made() const { return made_; }
  QQuickItem* Make();

 signals:
  // After the window is made, before it is shown: what was bound to it in the meantime is bound now.
  void made();

 private:
  QQmlComponent* window_ = nullptr;
  QPointer<QQuickItem> made_;
};
