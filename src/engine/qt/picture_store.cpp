#include "engine/qt/picture_store.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>

#include <fcntl.h>
#include <malloc.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "engine/qt/resources.h"

namespace {

// However dense the screen, no picture takes more than 20 MB.
constexpr qreal LargestArea = 5e6;

// Past this many, the record holds sizes that change by the frame, which are not worth rendering ahead.
constexpr std::size_t LongestRecord = 6000;

// Faces, icons and the like come in families, the drawings under one folder such as art/ui/face/, and a
// window shows whichever of them the game's state names. Once the record is rendered, every drawing of a
// family is rendered at each look at which the game's own record shows several of the family: the sizes of
// lists, portraits and rows of buttons, not that of one banner. Larger looks come one at a time and are
// quick.
constexpr int FamilyDepth = 3;
constexpr std::size_t FamilyLookShownBy = 3;
constexpr qreal LargestFamilyArea = 260 * 260;

const QString RecordName = "placements.txt";
const QString Suffix = ".pixels";

struct Header {
  char magic[4] = {'Q', 'P', 'X', '1'};
  qint32 width = 0;
  qint32 height = 0;
  qint32 unused = 0;

  bool operator==(const Header&) const = default;
};

// Each thread reads a drawing's file once to know whether it has changed since it was rendered.
thread_local std::unordered_map<QString, QByteArray> digests;

// The worker keeps a copy of the game's folder, as it may outlive the one that the main thread knows.
QString DrawingFile(const QDir& game, const QString& sprite) { return game.filePath(sprite + ".svg"); }

const QByteArray& DigestOf(const QDir& game, const QString& sprite) {
  const auto [entry, isNew] = digests.try_emplace(sprite);
  if (isNew) {
    QFile file(DrawingFile(game, sprite));
    if (file.open(QIODevice::ReadOnly))
      entry->second = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5);
  }
  return entry->second;
}

QString ToLine(const Placement& placement) {
  return QStringList{placement.sprite,
                     QString::number(placement.size.width(), 'g', 17),
                     QString::number(placement.size.height(), 'g', 17),
                     QString::number(placement.detail, 'g', 17),
                     QString::number(placement.fillMode),
                     QString::number(int{placement.mirrored}),
                     QString::number(int{placement.upsideDown})}
      .join('\t');
}

std::optional<Placement> FromLine(const QString& line) {
  const QStringList fields = line.split('\t');
  if (fields.size() != 7 || fields[0].isEmpty()) return std::nullopt;
  bool valid[6] = {};
  Placement placement{fields[0],
                      {fields[1].toDouble(&valid[0]), fields[2].toDouble(&valid[1])},
                      fields[3].toDouble(&valid[2]),
                      fields[4].toInt(&valid[3]),
                      fields[5].toInt(&valid[4]) != 0,
                      fields[6].toInt(&valid[5]) != 0};
  if (!std::ranges::all_of(valid, std::identity())) return std::nullopt;
  return placement;
}

QString FamilyOf(const QString& sprite) { return sprite.section('/', 0, FamilyDepth - 1); }

// The placements that the seed lacks, the looks shown by the most drawings first, since they are those of
// the lists that a new player opens first.
std::vector<Placement> Relatives(const QDir& game, const std::set<Placement>& seed) {
  struct Shown {
    QString family;
    Placement look;  // its sprite left empty
    std::size_t drawings = 0;
  };
  std::map<std::pair<QString, Placement>, std::size_t> counts;
  for (Placement placement : seed) {
    if (placement.size.width() * placement.size.height() > LargestFamilyArea) continue;
    QString family = FamilyOf(placement.sprite);
    if (family == placement.sprite) continue;
    placement.sprite.clear();
    ++counts[{std::move(family), placement}];
  }
  std::vector<Shown> looks;
  for (const auto& [key, drawings] : counts) {
    if (drawings >= FamilyLookShownBy) looks.push_back({key.first, key.second, drawings});
  }
  std::ranges::stable_sort(looks, std::ranges::greater(), &Shown::drawings);
  std::map<QString, QStringList> members;
  std::vector<Placement> relatives;
  for (const Shown& shown : looks) {
    auto [entry, isNew] = members.try_emplace(shown.family);
    if (isNew) {
      QDirIterator files(game.filePath(shown.family), {"*.svg"}, QDir::Files, QDirIterator::Subdirectories);
      while (files.hasNext()) entry->second.push_back(game.relativeFilePath(files.next()).chopped(4));
      entry->second.sort();
    }
    for (const QString& sprite : entry->second) {
      Placement placement = shown.look;
      placement.sprite = sprite;
      if (!seed.contains(placement)) relatives.push_back(std::move(placement));
    }
  }
  return relatives;
}

QString FileOf(const QDir& game, const Look& look) {
  QCryptographicHash hash(QCryptographicHash::Md5);
  hash.addData(look.sprite.toUtf8());
  hash.addData(DigestOf(game, look.sprite));
  for (const int value : {look.width, look.height, look.fillMode, int{look.mirrored}, int{look.upsideDown}})
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(&value), sizeof value));
  return QString::fromLatin1(hash.result().toHex()) + Suffix;
}

class Worker {
 public:
  Worker(QString folder, QString seed, qreal density)
      : game_(Resources::File({})), folder_(std::move(folder)), seed_(std::move(seed)), density_(density) {
    QDir().mkpath(folder_);
    thread_ = std::thread([this] { Run(); });
  }

  ~Worker() {
    {
      const std::scoped_lock lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }

  const QString& Folder() const { return folder_; }

  void SetDensity(qreal density) {
    Change([&] {
      if (density_ == density) return;
      density_ = density;
      restart_ = true;
    });
  }

  void Ahead(std::vector<Placement> placements) {
    Change([&] { urgent_.insert(urgent_.begin(), placements.begin(), placements.end()); });
  }

  void Keep(const Placement& placement, const Look& look, const QImage& image) {
    Change([&] { rendered_.push_back({placement, look, image}); });
  }

  void WaitUntilIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return IsIdle(); });
  }

 private:
  struct Rendered {
    Placement placement;
    Look look;
    QImage image;
  };

  template <typename Edit>
  void Change(Edit edit) {
    {
      const std::scoped_lock lock(mutex_);
      edit();
    }
    wake_.notify_all();
  }

  bool IsIdleApartFromThis() const {
    return !restart_ && rendered_.empty() && urgent_.empty() && backlog_.empty();
  }
  bool IsIdle() const { return !busy_ && IsIdleApartFromThis(); }

  void Run() {
    ReadRecord();
    std::unique_lock lock(mutex_);
    while (true) {
      wake_.wait(lock, [this] { return stopping_ || !IsIdle(); });
      if (stopping_) break;
      busy_ = true;
      const qreal density = density_;
      if (std::exchange(restart_, false)) {
        lock.unlock();
        Sweep(density);
        lock.lock();
        backlog_.assign(record_.begin(), record_.end());
        backlog_.insert(backlog_.end(), relatives_.begin(), relatives_.end());
      } else if (!rendered_.empty()) {
        Rendered job = std::move(rendered_.front());
        rendered_.pop_front();
        lock.unlock();
        Note(job.placement);
        Write(job.look, job.image);
      } else if (!urgent_.empty() || !backlog_.empty()) {
        auto& queue = urgent_.empty() ? backlog_ : urgent_;
        const bool isNew = &queue == &urgent_;
        const Placement placement = std::move(queue.front());
        queue.pop_front();
        lock.unlock();
        if (isNew) Note(placement);
        Ensure(LookAt(placement, density));
      }
      if (!lock.owns_lock()) lock.lock();
      if (!IsIdleApartFromThis()) continue;
      lock.unlock();
      // The pictures went to disk: the drawings and the memory that rendering them took are given back.
      drawings_.clear();
      if (std::exchange(hasRendered_, false)) malloc_trim(0);
      lock.lock();
      busy_ = false;
      idle_.notify_all();
    }
    drawings_.clear();
  }

  void ReadRecord() {
    for (const QString& path : {seed_, QDir(folder_).filePath(RecordName)}) {
      QFile file(path);
      if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
      while (!file.atEnd()) {
        if (const auto placement = FromLine(QString::fromUtf8(file.readLine()).trimmed()))
          record_.insert(*placement);
      }
      // Only the game's own record names families, so that their renders are as many at every density.
      if (path == seed_) relatives_ = Relatives(game_, record_);
    }
  }

  void Note(const Placement& placement) {
    if (record_.size() >= LongestRecord || !record_.insert(placement).second) return;
    QFile file(QDir(folder_).filePath(RecordName));
    if (file.open(QIODevice::Append | QIODevice::Text)) file.write((ToLine(placement) + '\n').toUtf8());
  }

  std::optional<QString> NameOf(const Look& look) {
    if (look.width <= 0 || look.height <= 0 || DigestOf(game_, look.sprite).isEmpty()) return std::nullopt;
    return FileOf(game_, look);
  }

  void Ensure(const Look& look) {
    const auto name = NameOf(look);
    if (!name) return;
    if (QFile::exists(QDir(folder_).filePath(*name))) return;
    auto& drawing = drawings_[look.sprite];
    if (!drawing) {
      drawing = std::make_unique<QSvgRenderer>();
      drawing->load(DrawingFile(game_, look.sprite));
    }
    if (!drawing->isValid()) return;
    Write(look, Render(*drawing, look));
    hasRendered_ = true;
  }

  void Write(const Look& look, const QImage& image) {
    QSaveFile file(QDir(folder_).filePath(FileOf(game_, look)));
    const Header header{.width = image.width(), .height = image.height()};
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(reinterpret_cast<const char*>(&header), sizeof header);
    file.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    file.commit();
  }

  // Before anything is rendered for a density, the renders of another, and of drawings that have changed
  // since, go: they will not be read again. So the folder never holds more than the record and the families
  // at one density.
  void Sweep(qreal density) {
    std::unordered_set<QString> live;
    const auto keep = [&](const Placement& placement) {
      if (const auto name = NameOf(LookAt(placement, density))) live.insert(*name);
    };
    std::ranges::for_each(record_, keep);
    std::ranges::for_each(relatives_, keep);
    const QDir folder(folder_);
    for (const QString& name : folder.entryList({"*" + Suffix + "*"}, QDir::Files)) {
      if (!live.contains(name)) QFile::remove(folder.filePath(name));
    }
  }

  const QDir game_;
  const QString folder_;
  const QString seed_;

  // Only the worker's own.
  std::set<Placement> record_;
  std::vector<Placement> relatives_;
  std::map<QString, std::unique_ptr<QSvgRenderer>> drawings_;
  bool hasRendered_ = false;

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  qreal density_;
  bool restart_ = true;  // the first pass, over the record of the earlier runs
  bool busy_ = false;
  bool stopping_ = false;
  std::deque<Rendered> rendered_;
  std::deque<Placement> urgent_;
  std::deque<Placement> backlog_;

  std::thread thread_;
};

// The main thread's own: when the program ends, even by `exit` from within Qt's event loop, as when the
// display goes away, a thread's own objects end before any static one. So the worker stops before Qt's
// globals go, which it may be painting with.
thread_local std::unique_ptr<Worker> worker;

}  // namespace

Look LookAt(const Placement& placement, qreal density) {
  const QSizeF size = placement.size;
  const qreal scale = std::min(density * placement.detail,
                               std::sqrt(LargestArea / std::max(1.0, size.width() * size.height())));
  const QSize pixels = (size * scale).toSize();
  return {placement.sprite,   pixels.width(),     pixels.height(),
          placement.fillMode, placement.mirrored, placement.upsideDown};
}

QImage Render(QSvgRenderer& drawing, const Look& look) {
  QImage image(look.width, look.height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  constexpr Qt::AspectRatioMode Modes[] = {Qt::KeepAspectRatio, Qt::KeepAspectRatioByExpanding,
                                           Qt::IgnoreAspectRatio};
  const QSizeF size = drawing.viewBoxF().size().scaled(image.size(), Modes[look.fillMode]);
  QPainter painter(&image);
  painter.translate(look.width / 2.0, look.height / 2.0);
  painter.scale(look.mirrored ? -1 : 1, look.upsideDown ? -1 : 1);
  drawing.render(&painter, QRectF({-size.width() / 2, -size.height() / 2}, size));
  return image;
}

namespace PictureStore {

void Open(const QString& folder, qreal density, const QString& seed) {
  worker.reset();
  digests.clear();
  if (!folder.isEmpty()) worker = std::make_unique<Worker>(folder, seed, density);
}

bool IsOpen() { return worker != nullptr; }

void SetDensity(qreal density) {
  if (worker) worker->SetDensity(density);
}

void RenderAhead(std::vector<Placement> placements) {
  if (worker) worker->Ahead(std::move(placements));
}

// The pixels are mapped rather than copied: a painting of 18 MB is then ready at once, and the kernel brings
// in only the part that is drawn. A file is never changed in place, only replaced or removed, which leaves a
// mapping as it was.
QImage Read(const Look& look) {
  static const QDir game(Resources::File({}));
  if (!worker || DigestOf(game, look.sprite).isEmpty()) return {};
  const QByteArray path = QFile::encodeName(QDir(worker->Folder()).filePath(::FileOf(game, look)));
  const int file = open(path.constData(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return {};
  struct stat status {};
  const qint64 size = static_cast<qint64>(sizeof(Header)) + look.Bytes();
  void* mapped = fstat(file, &status) == 0 && status.st_size == size
                     ? mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0)
                     : MAP_FAILED;
  close(file);
  if (mapped == MAP_FAILED) return {};
  struct Mapping {
    void* start;
    qint64 size;
  };
  auto* mapping = new Mapping{mapped, size};
  const QImageCleanupFunction unmap = [](void* info) {
    const auto* mapping = static_cast<Mapping*>(info);
    munmap(mapping->start, mapping->size);
    delete mapping;
  };
  if (*static_cast<const Header*>(mapped) != Header{.width = look.width, .height = look.height}) {
    unmap(mapping);
    return {};
  }
  return QImage(static_cast<const uchar*>(mapped) + sizeof(Header), look.width, look.height, 4 * look.width,
                QImage::Format_ARGB32_Premultiplied, unmap, mapping);
}

void Keep(const Placement& placement, const Look& look, const QImage& image) {
  if (worker) worker->Keep(placement, look, image);
}

void WaitUntilIdle() {
  if (worker) worker->WaitUntilIdle();
}

QString FileOf(const Look& look) { return ::FileOf(QDir(Resources::File({})), look); }

}  // namespace PictureStore
