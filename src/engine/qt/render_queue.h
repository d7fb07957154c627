#pragma once

#include <QByteArray>
#include <QImage>

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <variant>
#include <vector>

#include "engine/qt/look.h"

// What the main thread asks of the worker, which takes it one job at a time, and the paintings that the
// worker has read ahead for the main thread. Everything here is shared between the two, under one lock.
class RenderQueue {
 public:
  // A new pass over what the record holds, at a new density or in a new run.
  struct Restart {};
  // A picture that the main thread had to render itself, to be noted and written.
  struct Write {
    Placement placement;
    Look look;
    QImage image;
  };
  // A placement to render if its file is not whole; `asked` when a scene asked for it now, and not the
  // record.
  struct Ensure {
    Placement placement;
    bool asked;
  };
  // Last, when every render is on disk.
  struct ReadPaintings {
    std::vector<Placement> paintings;
  };
  struct Job {
    qreal density;
    std::variant<Restart, Write, Ensure, ReadPaintings> what;
  };

  explicit RenderQueue(qreal density) : density_(density) {}

  // Asked by the main thread.
  void SetDensity(qreal density);
  void Ahead(std::vector<Placement> placements);  // before the others that wait
  void Keep(const Placement& placement, const Look& look, const QImage& image);
  void ReadAhead(std::vector<Placement> paintings);
  void WaitUntilIdle();
  void Stop();

  // The pixels read ahead, shared with the worker, or a null image; waits if the worker is reading them.
  QImage Ready(const Look& look);

  // The worker's side. The next job, once there is one, or nothing when stopping. When there was none left,
  // `beforeResting` runs first, and then those who wait until the worker is idle are told.
  std::optional<Job> Take(const std::function<void()>& beforeResting);
  // After a restart: the placements of the new pass.
  void Refill(const std::vector<Placement>& backlog);
  // The rest of the pass is past its share of the folder.
  void DropBacklog();

  // Reading the paintings ahead: those kept from before that are not among `looks` go; each look is then read
  // unless it is kept already. A density or a scene that changes meanwhile stops the reading, to choose
  // again.
  void KeepOnly(const std::set<Look>& looks);
  bool StartReading(const Look& look);  // false when it is kept already or the reading stops
  bool ShouldStopReading();
  void Read(const Look& look, QImage image, QByteArray file);

 private:
  bool IsIdleApartFromThis() const;
  template <typename Edit>
  void Change(Edit edit);

  struct ReadAheadImage {
    QImage image;
    QByteArray file;
  };

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  qreal density_;
  bool restart_ = true;  // the first pass, over the record of the earlier runs
  bool readStale_ = false;
  std::vector<Placement> toRead_;
  std::map<Look, ReadAheadImage> ready_;
  std::optional<Look> reading_;
  bool busy_ = false;
  bool stopping_ = false;
  std::deque<Write> rendered_;
  std::deque<Placement> urgent_;
  std::deque<Placement> backlog_;
};
