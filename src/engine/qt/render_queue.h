#pragma once

#include <QByteArray>
#include <QImage>

#include <chrono>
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
  // The files of the renders that this copy of the game has shown, or has ready to show, at its density,
  // marked as shown now.
  struct MarkShown {
    std::vector<QByteArray> files;
  };
  // Those of the density before, which this copy no longer shows, let go at once: the renders of the new
  // density push them out rather than those that other copies show.
  struct LetGo {
    std::vector<QByteArray> files;
  };
  // The pictures that are about to be shown, first of all: see `Ask`.
  struct ReadAsked {};
  struct Job {
    qreal density;
    std::variant<Restart, Write, Ensure, ReadPaintings, MarkShown, LetGo, ReadAsked> what;
  };

  RenderQueue(qreal density, std::chrono::seconds markShownEvery)
      : density_(density), markShownEvery_(markShownEvery) {}

  // Asked by the main thread.
  void SetDensity(qreal density);
  void Ahead(std::vector<Placement> placements);  // before the others that wait
  void Keep(const Placement& placement, const Look& look, const QImage& image);
  void ReadAhead(std::vector<Placement> paintings);
  void WaitUntilIdle();
  void Stop();

  // A picture that is about to be shown, as the window that holds it opens: the worker reads it into `blank`,
  // made at once if the look is taken, while the main thread goes on with the opening, and the frame that
  // shows it takes it once. What no frame took soon goes.
  void Ask(const Look& look, const std::function<QImage()>& blank);

  // The pixels read ahead, shared with the worker, or asked for and read, or a null image; waits if the
  // worker is reading them. A look asked for that the worker has not begun is left to the main thread.
  QImage Ready(const Look& look);

  // The file of a render that this copy shows or has ready to show, read, written or found whole at the
  // density; it is marked as shown from now on, until the density changes. Nothing when the density has
  // changed since.
  void Shown(QByteArray file, std::optional<qreal> density = std::nullopt);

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
  // The next look asked for, which is being read from now on, with the memory for it, or nothing when none is
  // left; and how many wait.
  struct Asked {
    Look look;
    QImage blank;
  };
  std::optional<Asked> NextAsked();
  std::size_t AskedWaiting();
  void Answer(const Look& look, QImage image, QByteArray file);

 private:
  bool IsIdleApartFromThis() const;
  void ForgetUntakenAnswers();
  void AddShown(QByteArray file);
  bool MarkShownIsDue() const;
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
  std::deque<Asked> asked_;
  std::vector<Look> askedReading_;
  struct Answered {
    ReadAheadImage read;
    std::chrono::steady_clock::time_point when;
  };
  std::map<Look, Answered> answered_;
  std::optional<Look> reading_;
  bool busy_ = false;
  bool stopping_ = false;
  std::deque<Write> rendered_;
  std::deque<Placement> urgent_;
  std::deque<Placement> backlog_;
  const std::chrono::seconds markShownEvery_;
  std::set<QByteArray> shown_;
  std::vector<QByteArray> letGo_;
  std::chrono::steady_clock::time_point markShownNext_;
};
