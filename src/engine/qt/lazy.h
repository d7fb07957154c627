#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>

// A window that is made the first time it is needed, in the place where it is declared. Until then the
// scene holds only this hidden item, which carries the window's name, so that a path finds it; every
// object that a window holds lives in the script heap, and a heap that holds all of them at once is slow
// to collect. Once made, the window takes the name, and this item stays behind with none.
//
// A window that is opened often, or that is slow to make, is marked `ahead`: the stage makes it while the
// scene starts, one such window a frame, so that its first opening costs no more than a later one.
class Lazy : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QQmlComponent* window MEMBER window_)
  Q_PROPERTY(bool ahead MEMBER ahead_)
  Q_CLASSINFO("DefaultProperty", "window")

 public:
  explicit Lazy(QQuickItem* parent = nullptr);

  QQuickItem* Made() const { return made_; }
  bool Ahead() const { return ahead_; }
  QQuickItem* Make();

 signals:
  // After the window is made, before it is shown: what was bound to it in the meantime is bound now.
  void made();

 private:
  QQmlComponent* window_ = nullptr;
  bool ahead_ = false;
  QPointer<QQuickItem> made_;
};
