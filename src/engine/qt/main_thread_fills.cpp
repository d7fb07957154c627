#include "engine/qt/main_thread_fills.h"

#include <QThread>
#include <QThreadPool>

#include <dlfcn.h>

#include <atomic>
#include <functional>

namespace {

std::atomic<const QThread*> kept{nullptr};
std::atomic<bool> sharedOut{false};

// Qt Core's own, which this program's definition below stands in front of. A member function that is not
// virtual takes its object as its first argument.
using PoolStart = void (*)(QThreadPool*, std::function<void()>, int);

PoolStart QtPoolStart() {
  static const auto start =
      reinterpret_cast<PoolStart>(dlsym(RTLD_NEXT, "_ZN11QThreadPool5startESt8functionIFvvEEi"));
  return start;
}

}  // namespace

void MainThreadFills::KeepOnThisThread() { kept.store(QThread::currentThread(), std::memory_order_relaxed); }

void MainThreadFills::ShareOut(bool sharing) { sharedOut.store(sharing, std::memory_order_relaxed); }

// The program's definition comes before Qt Core's for every library that calls it. Qt's painting is the only
// caller of this overload here: it starts its strips and at once waits for them all, so a strip painted in
// place leaves nobody waiting for it, and a call from any thread could be run so.
void QThreadPool::start(std::function<void()> functionToRun, int priority) {
  if (!functionToRun) return;
  const PoolStart handOut = QtPoolStart();
  const bool inPlace = QThread::currentThread() == kept.load(std::memory_order_relaxed) &&
                       !sharedOut.load(std::memory_order_relaxed);
  if (!handOut || inPlace) return functionToRun();
  handOut(this, std::move(functionToRun), priority);
}
