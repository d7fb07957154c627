#include "engine/qt/render_queue.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <utility>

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
  });
}

void RenderQueue::Ahead(std::vector<Placement> placements) {
  Change([&] { urgent_.insert(urgent_.begin(), placements.begin(), placements.end()); });
}

void RenderQueue::Keep(const Placement& placement, const Look& look, const QImage& image) {
  Change([&] { rendered_.push_back({placement, look, image}); });
}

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
  idle_.wait(lock, [&] { return !reading_ || *reading_ < look || look < *reading_; });
  const auto found = ready_.find(look);
  if (found == ready_.end()) return {};
  // Shown now, so that the folder keeps it.
  utimensat(AT_FDCWD, found->second.file.constData(), nullptr, 0);
  return found->second.image;
}

bool RenderQueue::IsIdleApartFromThis() const {
  return !restart_ && !readStale_ && rendered_.empty() && urgent_.empty() && backlog_.empty();
}

std::optional<RenderQueue::Job> RenderQueue::Take(const std::function<void()>& beforeResting) {
  std::unique_lock lock(mutex_);
  if (busy_ && IsIdleApartFromThis()) {
    lock.unlock();
    beforeResting();
    lock.lock();
    busy_ = false;
    idle_.notify_all();
  }
  wake_.wait(lock, [this] { return stopping_ || !IsIdleApartFromThis(); });
  if (stopping_) return std::nullopt;
  busy_ = true;
  Job job{density_, Restart{}};
  if (std::exchange(restart_, false)) {
    backlog_.clear();
    readStale_ = true;
  } else if (!rendered_.empty()) {
    job.what = std::move(rendered_.front());
    rendered_.pop_front();
  } else if (!urgent_.empty() || !backlog_.empty()) {
    auto& queue = urgent_.empty() ? backlog_ : urgent_;
    job.what = Ensure{std::move(queue.front()), &queue == &urgent_};
    queue.pop_front();
  } else {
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
    if (!image.isNull() && !readStale_)
      ready_.emplace(look, ReadAheadImage{std::move(image), std::move(file)});
  }
  idle_.notify_all();
}
