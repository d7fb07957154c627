#include "engine/qt/picture_store.h"

#include <QDir>
#include <QFile>

#include <memory>

#include "engine/qt/render_names.h"
#include "engine/qt/render_reading.h"
#include "engine/qt/render_worker.h"
#include "engine/qt/resources.h"

namespace {

// The main thread's own: when the program ends, even by `exit` from within Qt's event loop, as when the
// display goes away, a thread's own objects end before any static one. So the worker stops before Qt's
// globals go, which it may be painting with.
thread_local std::unique_ptr<RenderWorker> worker;

}  // namespace

namespace PictureStore {

void Open(const QString& folder, qreal density, const QString& seed, qint64 largestFolder,
          std::chrono::seconds shownLately) {
  worker.reset();
  RenderNames::ForgetDigests();
  if (!folder.isEmpty())
    worker = std::make_unique<RenderWorker>(folder, seed, density, largestFolder, shownLately);
}

bool IsOpen() { return worker != nullptr; }

void SetDensity(qreal density) {
  if (worker) worker->Queue().SetDensity(density);
}

void RenderAhead(std::vector<Placement> placements) {
  if (worker) worker->Queue().Ahead(std::move(placements));
}

void ReadAhead(std::vector<Placement> paintings) {
  if (worker) worker->Queue().ReadAhead(std::move(paintings));
}

void Ask(const Look& look) {
  // The main thread's heap holds the pixels that it shows, as when it reads them itself: those read on
  // other threads would stay in heaps of their own.
  if (worker) worker->Queue().Ask(look, [&] { return RenderReading::Blank(look); });
}

QImage Read(const Look& look) {
  static const QDir game(Resources::File({}));
  if (!worker) return {};
  if (QImage ready = worker->Queue().Ready(look); !ready.isNull()) return ready;
  if (RenderNames::DigestOf(game, look.sprite).isEmpty()) return {};
  const QString path = QDir(worker->Folder()).filePath(RenderNames::FileOf(game, look));
  QImage read = RenderReading::ReadRender(path, look, true);
  if (!read.isNull()) worker->Queue().Shown(QFile::encodeName(path));
  return read;
}

void Keep(const Placement& placement, const Look& look, const QImage& image) {
  if (worker) worker->Queue().Keep(placement, look, image);
}

void WaitUntilIdle() {
  if (worker) worker->Queue().WaitUntilIdle();
}

QString FileOf(const Look& look) { return RenderNames::FileOf(QDir(Resources::File({})), look); }

}  // namespace PictureStore
