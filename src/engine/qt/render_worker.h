#pragma once

#include <QDir>
#include <QString>

#include <chrono>
#include <list>
#include <memory>
#include <thread>

#include "engine/qt/folder_bound.h"
#include "engine/qt/placement_record.h"
#include "engine/qt/render_ahead.h"
#include "engine/qt/render_queue.h"

class QSvgRenderer;

// The thread that renders ahead, writes what the main thread rendered and reads the paintings ahead: a loop
// over its queue, from the first pass over the record until the store closes.
class RenderWorker {
 public:
  RenderWorker(QString folder, const QString& seed, qreal density, qint64 largestFolder,
               std::chrono::seconds shownLately);
  ~RenderWorker();

  const QString& Folder() const { return folder_; }
  RenderQueue& Queue() { return queue_; }

 private:
  void Run(const QString& seed);
  void Do(const RenderQueue::Job& job);
  // The pictures about to be shown, on this thread and on helpers of its own.
  void ReadAsked();
  void ReadPaintingsAhead(const std::vector<Placement>& paintings, qreal density);
  std::optional<QString> NameOf(const Look& look);
  // The bytes that the look's render takes on the disk, rendered now if it was missing or damaged. What is
  // rendered, or found, for the density is marked as shown while it lasts.
  qint64 Ensure(const Look& look, qreal density);
  qint64 Write(const Look& look, const QImage& image, qreal density);
  QSvgRenderer& DrawingOf(const QString& sprite);

  const QDir game_;
  const QString folder_;

  // Only the worker's own.
  PlacementRecord record_;
  FolderBound bound_;
  AheadPass pass_;
  const std::chrono::seconds shownLately_;
  // The drawings used last, the most recent first, and the bytes of their files.
  struct KeptDrawing {
    QString sprite;
    std::unique_ptr<QSvgRenderer> drawing;
    qint64 bytes;
  };
  std::list<KeptDrawing> drawings_;
  qint64 drawingBytes_ = 0;
  bool hasRendered_ = false;

  RenderQueue queue_;
  std::thread thread_;
};
