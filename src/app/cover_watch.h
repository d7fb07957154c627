#pragma once

#include <QAbstractNativeEventFilter>
#include <QWindow>

#include <functional>

// Whether the window lies wholly under other windows, where nothing that it draws can be seen. X tells only a
// program that asks, and Qt does not ask: this does, for the window's own X window. Elsewhere, and on a
// desktop that composites its windows, a window is never covered, and nothing changes.
class CoverWatch : public QAbstractNativeEventFilter {
 public:
  // `changed` is told each time the window becomes covered or comes out again.
  CoverWatch(QWindow& window, std::function<void(bool covered)> changed);
  ~CoverWatch() override;
  CoverWatch(const CoverWatch&) = delete;
  CoverWatch& operator=(const CoverWatch&) = delete;

  bool Covered() const { return covered_; }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

 private:
  QWindow& window_;
  std::function<void(bool)> changed_;
  bool covered_ = false;
};
