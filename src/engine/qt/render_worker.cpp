#include "engine/qt/render_worker.h"

#include <QFile>
#include <QFileInfo>
#include <QSvgRenderer>

#include <malloc.h>

#include <algorithm>
#include <utility>

#include "engine/qt/render_format.h"
#include "engine/qt/render_names.h"
#include "engine/qt/render_reading.h"
#include "engine/qt/render_writing.h"
#include "engine/qt/resources.h"

namespace {

// A drawing that has been painted keeps its shapes ready to paint again, at some ten times the bytes of its
// file. The record goes drawing by drawing, and a family look by look over the same small drawings: those
// used last are kept within this many bytes of their files, where keeping all of them until the worker rests
// held some 50 MB at once in a new installation.
constexpr qint64 KeptDrawingBytes = 2 << 20;

// One lambda for each kind of job.
template <typename... Each>
struct Cases : Each... {
  using Each::operator()...;
};

}  // namespace

RenderWorker::RenderWorker(QString folder, const QString& seed, qreal density, qint64 largestFolder)
    : game_(Resources::File({})),
      folder_(std::move(folder)),
      record_(game_, folder_),
      bound_(folder_, largestFolder),
      pass_(bound_.AheadShare()),
      queue_(density) {
  QDir().mkpath(folder_);
  thread_ = std::thread([this, seed] { Run(seed); });
}

RenderWorker::~RenderWorker() {
  queue_.Stop();
  thread_.join();
}

void RenderWorker::Run(const QString& seed) {
  record_.Read(seed);
  bound_.Look();
  // Once the pictures went to disk, the drawings and the memory that rendering them took are given back, and
  // the memory that it read them into, which grew to the largest file of all, the world's painting.
  const auto rest = [this] {
    drawings_.clear();
    drawingBytes_ = 0;
    RenderReading::LetReadingMemoryGo();
    if (std::exchange(hasRendered_, false)) malloc_trim(0);
  };
  while (const auto job = queue_.Take(rest)) Do(*job);
  drawings_.clear();
}

void RenderWorker::Do(const RenderQueue::Job& job) {
  std::visit(
      Cases{[&](const RenderQueue::Restart&) { queue_.Refill(pass_.Start(record_)); },
            [&](const RenderQueue::Write& write) {
              record_.Note(write.placement);
              Write(write.look, write.image);
            },
            [&](const RenderQueue::Ensure& ensure) {
              if (!ensure.asked && !pass_.HasRoom()) return queue_.DropBacklog();
              if (ensure.asked) record_.Note(ensure.placement);
              pass_.Rendered(Ensure(LookAt(ensure.placement, job.density)));
            },
            [&](const RenderQueue::ReadPaintings& read) { ReadPaintingsAhead(read.paintings, job.density); }},
      job.what);
}

void RenderWorker::ReadPaintingsAhead(const std::vector<Placement>& paintings, qreal density) {
  const std::set<Look> chosen = PaintingsToReadAhead(paintings, density);
  queue_.KeepOnly(chosen);
  for (const Look& look : chosen) {
    if (queue_.ShouldStopReading()) return;
    if (!queue_.StartReading(look)) continue;
    QImage image;
    QByteArray file;
    if (const auto name = NameOf(look)) {
      const QString path = QDir(folder_).filePath(*name);
      image = RenderReading::ReadRender(path, look, false);
      file = QFile::encodeName(path);
    }
    queue_.Read(look, std::move(image), std::move(file));
  }
}

std::optional<QString> RenderWorker::NameOf(const Look& look) {
  if (look.width <= 0 || look.height <= 0 || RenderNames::DigestOf(game_, look.sprite).isEmpty())
    return std::nullopt;
  return RenderNames::FileOf(game_, look);
}

qint64 RenderWorker::Ensure(const Look& look) {
  const auto name = NameOf(look);
  if (!name) return 0;
  {
    const RenderReading::OpenRender file(QDir(folder_).filePath(*name));
    if (RenderReading::Verified(file, look)) {
      // Rendered ahead for this density: it stays as long as what this window shows.
      file.MarkShown();
      return *file.Size();
    }
  }
  QSvgRenderer& drawing = DrawingOf(look.sprite);
  if (!drawing.isValid()) return 0;
  hasRendered_ = true;
  return Write(look, Render(drawing, look));
}

QSvgRenderer& RenderWorker::DrawingOf(const QString& sprite) {
  const auto found = std::ranges::find(drawings_, sprite, &KeptDrawing::sprite);
  if (found != drawings_.end()) {
    drawings_.splice(drawings_.begin(), drawings_, found);
    return *found->drawing;
  }
  const QString file = RenderNames::DrawingFile(game_, sprite);
  auto drawing = std::make_unique<QSvgRenderer>();
  drawing->load(file);
  const qint64 bytes = QFileInfo(file).size();
  drawings_.push_front({sprite, std::move(drawing), bytes});
  drawingBytes_ += bytes;
  while (drawingBytes_ > KeptDrawingBytes && drawings_.size() > 1) {
    drawingBytes_ -= drawings_.back().bytes;
    drawings_.pop_back();
  }
  return *drawings_.front().drawing;
}

qint64 RenderWorker::Write(const Look& look, const QImage& image) {
  const QByteArray content = RenderFormat::Packed(image);
  if (content.isEmpty() ||
      !RenderWriting::Write(QDir(folder_).filePath(RenderNames::FileOf(game_, look)), content))
    return 0;
  bound_.Wrote(content.size());
  return content.size();
}
