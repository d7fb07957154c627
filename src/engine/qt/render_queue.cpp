/*
 * Passes work from the main thread to the worker and pictures back. The main thread fills the
 * queues and wakes the worker through `wake_`; Take picks the next job by a fixed order of
 * urgency, and the worker hands pictures in through Read and Answer, which tell a waiting Ready
 * through `idle_`. A look that is being read is noted in `reading_` or `askedReading_` until it is
 * handed in, and Ready waits on these notes.
 */
#include "engine/qt/render_queue.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <utility>

namespace {

// What the pictures asked for may hold at once, answered or waiting: more than a window's first frame shows.
constexpr qint64 MostAsked = 16 << 20;

// An answer that no frame has taken by then is for a picture that was hidden again before it was shown.
constexpr std::chrono::seconds AnswerKept{1};

}  // namespace

// Notifies after the lock is let go, so that the woken worker does not run straight into it.
template <typename Edit>
void RenderQueue::Change(Edit edit) {
  {
    const std::scoped_lock lock(mutex_);
    edit();
  }
  wake_.notify_all();
}

void RenderQueue::SetDensity(qreal density) {
  Change([&] {
    if (density_ == density) return;
    density_ = density;
    restart_ = true;
    // The screen shows the renders of the new density from now on.
    letGo_.insert(letGo_.end(), shown_.begin(), shown_.end());
    shown_.clear();
    asked_.clear();
    answered_.clear();
  });
}

void RenderQueue::Ask(const Look& look, const std::function<QImage()>& blank) {
  // The look itself counts towards the bound of 16,777,216 bytes: one of 14,745,600 is taken when
  // nothing else is held, and then leaves room for 2,031,616 more.
  const auto takes = [&] {
    ForgetUntakenAnswers();
    if (ready_.contains(look) || answered_.contains(look) || reading_ == look ||
        std::ranges::count(asked_, look, &Asked::look) || std::ranges::count(askedReading_, look))
      return false;
    qint64 bytes = look.Bytes();
    for (const Asked& waiting : asked_) bytes += waiting.look.Bytes();
    for (const Look& reading : askedReading_) bytes += reading.Bytes();
    for (const auto& [answered, answer] : answered_) bytes += answered.Bytes();
    return bytes <= MostAsked;
  };
  {
    const std::scoped_lock lock(mutex_);
    if (!takes()) return;
  }
  // The memory is made with the lock let go, so that the worker never waits for it; the worker may have read
  // or answered meanwhile, so the queue is asked again.
  QImage memory = blank();
  Change([&] {
    if (takes()) asked_.push_back({look, std::move(memory)});
  });
}

// Runs only within Ask, under its lock, so an old answer stays until the next picture is asked
// for.
void RenderQueue::ForgetUntakenAnswers() {
  const auto before = std::chrono::steady_clock::now() - AnswerKept;
  std::erase_if(answered_, [&](const auto& entry) { return entry.second.when <= before; });
}

// The new placements go in front in their own order: A, B added to C, D gives A, B, C, D.
void RenderQueue::Ahead(std::vector<Placement> placements) {
  Change([&] { urgent_.insert(urgent_.begin(), placements.begin(), placements.end()); });
}

void RenderQueue::Keep(const Placement& placement, const Look& look, const QImage& image) {
  Change([&] { rendered_.push_back({placement, look, image}); });
}

// The flag stops a reading under way, and Take hands the new list out once nothing more urgent
// waits.
void RenderQueue::ReadAhead(std::vector<Placement> paintings) {
  Change([&] {
    toRead_ = std::move(paintings);
    readStale_ = true;
  });
}

void RenderQueue::WaitUntilIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return !busy_ && IsIdleApartFromThis(); });
}

void RenderQueue::Stop() {
  Change([&] { stopping_ = true; });
}

QImage RenderQueue::Ready(const Look& look) {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [&] { return reading_ != look && !std::ranges::count(askedReading_, look); });
  if (const auto asked = std::ranges::find(asked_, look, &Asked::look); asked != asked_.end())
    asked_.erase(asked);
  // An answer is given once and then forgotten, even when its image is null; one from `ready_`
  // stays and can be given again.
  if (const auto answer = answered_.find(look); answer != answered_.end()) {
    const ReadAheadImage read = std::move(answer->second.read);
    answered_.erase(answer);
    if (!read.image.isNull()) AddShown(read.file);
    return read.image;
  }
  const auto found = ready_.find(look);
  if (found == ready_.end()) return {};
  // Shown now, so that the folder keeps it.
  utimensat(AT_FDCWD, found->second.file.constData(), nullptr, 0);
  AddShown(found->second.file);
  return found->second.image;
}

void RenderQueue::Shown(QByteArray file, std::optional<qreal> density) {
  const std::scoped_lock lock(mutex_);
  if (!density || *density == density_) AddShown(std::move(file));
}

// The caller holds the lock. The first file starts the interval; files stay in the set after they
// are marked, so they are marked again in each interval until the density changes.
void RenderQueue::AddShown(QByteArray file) {
  if (shown_.empty()) {
    markShownNext_ = std::chrono::steady_clock::now() + markShownEvery_;
    // The worker may rest with nothing to mark.
    wake_.notify_all();
  }
  shown_.insert(std::move(file));
}

bool RenderQueue::MarkShownIsDue() const {
  return !shown_.empty() && std::chrono::steady_clock::now() >= markShownNext_;
}

// Leaves out `busy_` and the marking of shown files, so WaitUntilIdle does not wait for the next
// marking. The caller holds the lock.
bool RenderQueue::IsIdleApartFromThis() const {
  return asked_.empty() && letGo_.empty() && !restart_ && !readStale_ && rendered_.empty() &&
         urgent_.empty() && backlog_.empty();
}

std::optional<RenderQueue::Job> RenderQueue::Take(const std::function<void()>& beforeResting) {
  std::unique_lock lock(mutex_);
  // `busy_` is still set from the job before. The lock is let go for `beforeResting`, so work may
  // arrive meanwhile; the loop below then finds it, and WaitUntilIdle, which looks at the queues
  // too, goes on waiting.
  if (busy_ && IsIdleApartFromThis()) {
    lock.unlock();
    beforeResting();
    lock.lock();
    busy_ = false;
    idle_.notify_all();
  }
  while (!stopping_ && IsIdleApartFromThis() && !MarkShownIsDue()) {
    if (shown_.empty())
      wake_.wait(lock);
    else
      wake_.wait_until(lock, markShownNext_);
  }
  if (stopping_) return std::nullopt;
  busy_ = true;
  Job job{density_, Restart{}};
  if (!asked_.empty()) {
    // Nothing is taken out here: the worker fetches the looks with NextAsked.
    job.what = ReadAsked{};
  } else if (!letGo_.empty()) {
    job.what = LetGo{std::exchange(letGo_, {})};
  } else if (MarkShownIsDue()) {
    job.what = MarkShown{{shown_.begin(), shown_.end()}};
    markShownNext_ = std::chrono::steady_clock::now() + markShownEvery_;
  } else if (std::exchange(restart_, false)) {
    // The old pass was for the earlier density or run. The job stays the Restart set above, on
    // which the worker brings the new placements through Refill.
    backlog_.clear();
    readStale_ = true;
  } else if (!rendered_.empty()) {
    job.what = std::move(rendered_.front());
    rendered_.pop_front();
  } else if (!urgent_.empty() || !backlog_.empty()) {
    auto& queue = urgent_.empty() ? backlog_ : urgent_;
    // `asked` is found by comparing addresses, as both queues hold the same type.
    job.what = Ensure{std::move(queue.front()), &queue == &urgent_};
    queue.pop_front();
  } else {
    // Cleared before the reading begins, so that a change during it sets the flag again and stops
    // it. The list is copied, as a later restart reads it once more.
    readStale_ = false;
    job.what = ReadPaintings{toRead_};
  }
  return job;
}

void RenderQueue::Refill(const std::vector<Placement>& backlog) {
  const std::scoped_lock lock(mutex_);
  backlog_.assign(backlog.begin(), backlog.end());
}

void RenderQueue::DropBacklog() {
  const std::scoped_lock lock(mutex_);
  backlog_.clear();
}

void RenderQueue::KeepOnly(const std::set<Look>& looks) {
  const std::scoped_lock lock(mutex_);
  std::erase_if(ready_, [&](const auto& entry) { return !looks.contains(entry.first); });
}

// After true, Read must follow, with a null image if the reading failed, or Ready would wait for
// this look without end.
bool RenderQueue::StartReading(const Look& look) {
  const std::scoped_lock lock(mutex_);
  if (stopping_ || readStale_ || ready_.contains(look)) return false;
  reading_ = look;
  return true;
}

bool RenderQueue::ShouldStopReading() {
  const std::scoped_lock lock(mutex_);
  return stopping_ || readStale_;
}

void RenderQueue::Read(const Look& look, QImage image, QByteArray file) {
  {
    const std::scoped_lock lock(mutex_);
    reading_.reset();
    // A picture read for a choice that has since changed is dropped.
    if (!image.isNull() && !readStale_)
      ready_.emplace(look, ReadAheadImage{std::move(image), std::move(file)});
  }
  idle_.notify_all();
}

std::optional<RenderQueue::Asked> RenderQueue::NextAsked() {
  const std::scoped_lock lock(mutex_);
  if (asked_.empty() || stopping_) return std::nullopt;
  Asked next = std::move(asked_.front());
  asked_.pop_front();
  // Noted under the same lock that takes it off the queue, so that Ready finds the look in one
  // place or the other. Answer must follow for each look.
  askedReading_.push_back(next.look);
  return next;
}

std::size_t RenderQueue::AskedWaiting() {
  const std::scoped_lock lock(mutex_);
  return asked_.size();
}

void RenderQueue::Answer(const Look& look, QImage image, QByteArray file) {
  {
    const std::scoped_lock lock(mutex_);
    std::erase(askedReading_, look);
    // A null image is kept too: Ready then returns it, and the main thread learns that there is
    // nothing to show from the file.
    answered_.insert_or_assign(
        look, Answered{{std::move(image), std::move(file)}, std::chrono::steady_clock::now()});
  }
  idle_.notify_all();
}
