#include "app/frame_timer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLoggingCategory>

#include <algorithm>
#include <cmath>

#include "core/scheduler.h"
#include "engine/stage.h"

// "quinmora.frames.debug=true" in QT_LOGGING_RULES logs, once a second, how many frames the window has drawn
// since it opened, and how many of them came a step of the beat or more after the one before, as the idle
// bench counts them: Qt's own line for each frame costs the game a few hundredths of its idle time.
Q_LOGGING_CATEGORY(framesLog, "quinmora.frames", QtWarningMsg)

namespace {

constexpr int FrameMilliseconds = 16;

// A frame that comes sooner after the one before belongs to one of Qt's own animations or to a touch.
constexpr int ShortestStep = 60;

// A glide of the camera, a list that fills row by row or a double tap all end well within this.
constexpr int HandsOffMilliseconds = 3000;

// The beat's step, and a hair more, so that the frame lands after the step and not just before it.
constexpr int LongestWait = static_cast<int>(1000 / QmlBridge::BeatsPerSecond) + 1;

bool IsHands(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod: return true;
    default: return false;
  }
}

}  // namespace

FrameTimer::FrameTimer(Stage& stage, std::function<bool()> ended)
    : stage_(stage), ended_(std::move(ended)), cover_(stage.Window(), [this](bool covered) {
        stage_.SetCovered(covered);
        // What changed meanwhile is drawn now, even where the screen kept what lay under the cover.
        if (!covered) stage_.Window().update();
      }) {
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.setSingleShot(true);
  timer_.callOnTimeout([this] { Frame(); });
  stage_.Window().installEventFilter(this);
  sinceLastFrame_.start();
  sinceHands_.start();
  timer_.start(FrameMilliseconds);
  if (framesLog().isDebugEnabled()) CountDrawn();
}

void FrameTimer::CountDrawn() {
  sinceDrawn_.start();
  QObject::connect(&stage_.Window(), &QQuickWindow::frameSwapped, this, [this] {
    ++drawn_;
    if (sinceDrawn_.restart() >= ShortestStep) ++steps_;
  });
  countTimer_.callOnTimeout([this] { qCDebug(framesLog) << "drawn" << drawn_ << "steps" << steps_; });
  countTimer_.start(1000);
}

bool FrameTimer::eventFilter(QObject*, QEvent* event) {
  const QEvent::Type type = event->type();
  // Qt draws when it is asked to; under a cover, as when minimised, the drawing is left out.
  if (type == QEvent::UpdateRequest) return cover_.Covered();
  if (!IsHands(type)) return false;
  sinceHands_.start();
  if (type == QEvent::MouseButtonPress || type == QEvent::TouchBegin) held_ = true;
  if (type == QEvent::MouseButtonRelease || type == QEvent::TouchEnd || type == QEvent::TouchCancel)
    held_ = false;
  // What the touch set off is not kept waiting for the beat.
  const qint64 due = FrameMilliseconds - sinceLastFrame_.elapsed();
  if (timer_.remainingTime() > due) timer_.start(static_cast<int>(std::max<qint64>(due, 0)));
  return false;
}

void FrameTimer::Frame() {
  if (ended_()) return QCoreApplication::exit();
  const float frameTime = static_cast<float>(sinceLastFrame_.nsecsElapsed()) / 1e9f;
  sinceLastFrame_.start();
  const SceneRecipe* before = &stage_.Playing();
  stage_.Frame(frameTime);
  // The time spent loading a scene is not time spent in it.
  if (&stage_.Playing() != before) sinceLastFrame_.start();
  WaitForNext();
}

void FrameTimer::WaitForNext() {
  // Counted from the start of the frame, as a timer that repeats would count.
  const int shortest = std::max(0, FrameMilliseconds - static_cast<int>(sinceLastFrame_.elapsed()));
  const bool handsOn = held_ || sinceHands_.elapsed() < HandsOffMilliseconds;
  if (handsOn) return timer_.start(shortest);
  // On the scheduler's time, which the next frame moves on by all the time since this one began.
  const double now = Scheduler::Now() + static_cast<double>(sinceLastFrame_.nsecsElapsed()) / 1e9;
  const double nextBeat = (std::floor(now * QmlBridge::BeatsPerSecond) + 1) / QmlBridge::BeatsPerSecond;
  const double next = std::min(nextBeat, Scheduler::NextDue());
  const int wait = static_cast<int>(std::ceil((next - now) * 1000)) + 1;
  timer_.start(std::clamp(wait, shortest, LongestWait));
}
