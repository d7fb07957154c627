#include "engine/qt/render_worker.h"

#include <QFile>
#include <QFileInfo>
#include <QSvgRenderer>

#include <fcntl.h>
#include <malloc.h>
#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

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

// A window's worth of pictures asked for at once is shared out with helpers, as the frame that shows them is
// near: one for each so many that wait, up to this many.
constexpr std::size_t MostReadingHelpers = 2;
constexpr std::size_t AskedForAHelper = 4;

// One lambda for each kind of job.
template <typename... Each>
struct Cases : Each... {
  using Each::operator()...;
};

}  // namespace

RenderWorker::RenderWorker(QString folder, const QString& seed, qreal density, qint64 largestFolder,
                           std::chrono::seconds shownLately)
    : game_(Resources::File({})),
      folder_(std::move(folder)),
      record_(game_, folder_),
      bound_(folder_, largestFolder, shownLately),
      pass_(bound_.AheadShare()),
      shownLately_(shownLately),
      // Often enough that a copy of the game that is busy still marks what it shows in time.
      queue_(density, shownLately / 5) {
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
              Write(write.look, write.image, job.density);
            },
            [&](const RenderQueue::Ensure& ensure) {
              if (!ensure.asked && !pass_.HasRoom()) return queue_.DropBacklog();
              if (ensure.asked) record_.Note(ensure.placement);
              pass_.Rendered(Ensure(LookAt(ensure.placement, job.density), job.density));
            },
            [&](const RenderQueue::ReadPaintings& read) { ReadPaintingsAhead(read.paintings, job.density); },
            [&](const RenderQueue::MarkShown& shown) {
              for (const QByteArray& file : shown.files)
                utimensat(AT_FDCWD, file.constData(), nullptr, AT_SYMLINK_NOFOLLOW);
            },
            [&](const RenderQueue::ReadAsked&) { ReadAsked(); },
            [&](const RenderQueue::LetGo& letGo) {
              // Shown just before the time that keeps a render.
              const timespec times[] = {{.tv_nsec = UTIME_OMIT},
                                        {.tv_sec = std::time(nullptr) - shownLately_.count() - 1}};
              for (const QByteArray& file : letGo.files)
                utimensat(AT_FDCWD, file.constData(), times, AT_SYMLINK_NOFOLLOW);
            }},
      job.what);
}

void RenderWorker::ReadAsked() {
  const auto readOne = [this](const QDir& game, const QDir& renders, RenderQueue::Asked asked) {
    const Look& look = asked.look;
    QImage image;
    QByteArray file;
    if (look.width > 0 && look.height > 0 && !RenderNames::DigestOf(game, look.sprite).isEmpty()) {
      const QString path = renders.filePath(RenderNames::FileOf(game, look));
      image = RenderReading::ReadRender(path, look, true, std::move(asked.blank));
      file = QFile::encodeName(path);
    }
    queue_.Answer(look, std::move(image), std::move(file));
  };
  // Each helper has folders of its own, as the worker's may not be shared between threads.
  const auto readAll = [&, game = game_.path(), folder = folder_] {
    const QDir ownGame(game);
    const QDir ownRenders(folder);
    while (auto asked = queue_.NextAsked()) readOne(ownGame, ownRenders, std::move(*asked));
  };
  const QDir renders(folder_);
  std::vector<std::thread> helpers;
  while (auto asked = queue_.NextAsked()) {
    if (helpers.size() < MostReadingHelpers && queue_.AskedWaiting() >= AskedForAHelper) {
      // A process that may start no more threads reads them alone.
      try {
        helpers.emplace_back(readAll);
      } catch (const std::system_error&) {
      }
    }
    readOne(game_, renders, std::move(*asked));
  }
  for (std::thread& helper : helpers) helper.join();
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

qint64 RenderWorker::Ensure(const Look& look, qreal density) {
  const auto name = NameOf(look);
  if (!name) return 0;
  {
    const QString path = QDir(folder_).filePath(*name);
    const RenderReading::OpenRender file(path);
    if (RenderReading::Verified(file, look)) {
      // Rendered ahead for this density: it stays as long as what this window shows.
      file.MarkShown();
      queue_.Shown(QFile::encodeName(path), density);
      return *file.Size();
    }
  }
  QSvgRenderer& drawing = DrawingOf(look.sprite);
  if (!drawing.isValid()) return 0;
  hasRendered_ = true;
  return Write(look, Render(drawing, look), density);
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

qint64 RenderWorker::Write(const Look& look, const QImage& image, qreal density) {
  const QByteArray content = RenderFormat::Packed(image);
  const QString path = QDir(folder_).filePath(RenderNames::FileOf(game_, look));
  if (content.isEmpty() || !RenderWriting::Write(path, content)) return 0;
  queue_.Shown(QFile::encodeName(path), density);
  bound_.Wrote(content.size());
  return content.size();
}
