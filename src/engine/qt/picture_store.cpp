#include "engine/qt/picture_store.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>

#include <dirent.h>
#include <fcntl.h>
#include <lz4.h>
#include <malloc.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xxhash.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <ctime>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <unordered_map>

#include "engine/qt/resources.h"

namespace {

// However dense the screen, no picture takes more than 20 MB.
constexpr qreal LargestArea = 5e6;

// What the pictures read ahead may hold unpacked, the largest first: the map's painting and its sites at
// 720 x 1280 take 25 MB, and at twice that the painting and some of the sites.
constexpr qint64 MostReadAhead = 32 << 20;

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
// A render being written; one that a crash left behind goes after a while.
const QString Part = ".part";
constexpr int PartLeftFor = 600;

// A render made by another rasteriser, or laid out in its file otherwise, is another file: it is made anew
// rather than read, and the old one goes with the least recently shown.
constexpr int LayoutNumber = 3;

// The pixels follow, compressed, and the checksum covers them all: a file cut short, rewritten or damaged
// on the disk is found and rendered again. They come in bands of rows, each compressed alone, so that a
// painting is unpacked on several threads at once: the sizes of the bands, and then the bands.
struct Header {
  char magic[4] = {'Q', 'P', 'X', '3'};
  qint32 width = 0;
  qint32 height = 0;
  qint32 packed = 0;
  quint64 checksum = 0;

  bool Fits(const Look& look, qint64 fileSize) const {
    return std::equal(magic, magic + 4, Header{}.magic) && width == look.width && height == look.height &&
           packed > 0 && fileSize == static_cast<qint64>(sizeof(Header)) + packed;
  }
};
static_assert(sizeof(Header) == 24);

// A file descriptor that closes itself.
class OpenFile {
 public:
  explicit OpenFile(const QString& path)
      : file_(open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC)) {}
  ~OpenFile() {
    if (file_ >= 0) close(file_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  // Its size, when it is a file and not a folder or anything else.
  std::optional<qint64> Size() const {
    struct stat status {};
    if (file_ < 0 || fstat(file_, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return status.st_size;
  }

  bool ReadAt(qint64 offset, char* into, qint64 bytes) const {
    while (bytes > 0) {
      const ssize_t read = pread(file_, into, static_cast<size_t>(bytes), offset);
      if (read <= 0) return false;
      into += read;
      offset += read;
      bytes -= read;
    }
    return true;
  }

  // The least recently shown renders are the first to go.
  void MarkShown() const { futimens(file_, nullptr); }

 private:
  int file_;
};

constexpr qint64 BandBytes = 2 << 20;
constexpr int MostBands = 8;

struct Band {
  qint64 offset;  // in the pixels
  int bytes;
};

std::vector<Band> BandsOf(const Look& look) {
  const int bands = static_cast<int>(std::clamp<qint64>(look.Bytes() / BandBytes, 1, MostBands));
  const int rows = (look.height + bands - 1) / bands;
  std::vector<Band> all;
  for (int row = 0; row < look.height; row += rows)
    all.push_back({4LL * look.width * row, 4 * look.width * std::min(rows, look.height - row)});
  return all;
}

// The most that the bands' sizes and their compressed pixels can take.
qint64 LargestPayload(const Look& look) {
  qint64 bytes = 0;
  for (const Band& band : BandsOf(look))
    bytes += static_cast<qint64>(sizeof(qint32)) + LZ4_compressBound(band.bytes);
  return bytes;
}

QByteArray Packed(const QImage& image) {
  const Look look{{}, image.width(), image.height()};
  if (image.sizeInBytes() != look.Bytes()) return {};
  const std::vector<Band> bands = BandsOf(look);
  const auto header = static_cast<qsizetype>(sizeof(Header));
  QByteArray file(header + static_cast<qsizetype>(LargestPayload(look)), Qt::Uninitialized);
  const auto table = header;
  qsizetype end = table + static_cast<qsizetype>(sizeof(qint32) * bands.size());
  for (std::size_t index = 0; index < bands.size(); ++index) {
    const Band& band = bands[index];
    const qint32 packed =
        LZ4_compress_default(reinterpret_cast<const char*>(image.constBits()) + band.offset,
                             file.data() + end, band.bytes, static_cast<int>(file.size() - end));
    if (packed <= 0) return {};
    std::memcpy(file.data() + table + sizeof(qint32) * index, &packed, sizeof packed);
    end += packed;
  }
  file.resize(end);
  const Header head{.width = image.width(),
                    .height = image.height(),
                    .packed = static_cast<qint32>(end - header),
                    .checksum = XXH3_64bits(file.constData() + header, static_cast<size_t>(end - header))};
  std::memcpy(file.data(), &head, sizeof head);
  return file;
}

// Files are read into memory that each thread keeps, as large as the largest file read so far: pages touched
// for the first time would cost more than the reading.
thread_local std::vector<char> readInto;

// The whole file is read into memory, never mapped: what others do to it later cannot reach pixels that are
// shown. Nothing when it is missing, or is not whole.
std::optional<QByteArrayView> Verified(const OpenFile& file, const Look& look) {
  const auto size = file.Size();
  const auto header = static_cast<qint64>(sizeof(Header));
  if (!size || *size < header || *size > header + LargestPayload(look)) return std::nullopt;
  if (static_cast<qint64>(readInto.size()) < *size) readInto.resize(static_cast<std::size_t>(*size));
  const QByteArrayView content(readInto.data(), *size);
  if (!file.ReadAt(0, readInto.data(), *size)) return std::nullopt;
  const auto* read = reinterpret_cast<const Header*>(content.constData());
  if (!read->Fits(look, *size) || XXH3_64bits(content.constData() + header, read->packed) != read->checksum)
    return std::nullopt;
  return content;
}

// Whether no pixel lets anything through. Such a picture is marked as having no alpha channel, with the same
// bytes, so that nothing beneath it is painted when it repaints.
bool Opaque(const char* pixels, qint64 bytes) {
  constexpr std::size_t Chunk = 64;
  const auto* pixel = reinterpret_cast<const quint32*>(pixels);
  const auto count = static_cast<std::size_t>(bytes) / sizeof(quint32);
  for (std::size_t start = 0; start < count; start += Chunk) {
    quint32 all = 0xffffffff;
    for (std::size_t index = start; index < std::min(count, start + Chunk); ++index) all &= pixel[index];
    if (all >> 24 != 0xff) return false;
  }
  return true;
}

void MarkIfOpaque(QImage& image, bool opaque) {
  if (opaque && image.format() == QImage::Format_ARGB32_Premultiplied)
    image.reinterpretAsFormat(QImage::Format_RGB32);
}

// A painting's pixels fill thousands of pages, and the first touch of each costs more than unpacking into it:
// large images go into huge pages where the kernel has them, which halves the time of reading a painting.
constexpr qint64 HugePage = 2 << 20;

QImage Blank(const Look& look) {
  if (look.Bytes() < HugePage) return {look.width, look.height, QImage::Format_ARGB32_Premultiplied};
  void* pixels = mmap(nullptr, look.Bytes(), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (pixels == MAP_FAILED) return {};
  madvise(pixels, look.Bytes(), MADV_HUGEPAGE);
  struct Pages {
    void* start;
    qint64 bytes;
  };
  const QImageCleanupFunction release = [](void* info) {
    const auto* pages = static_cast<Pages*>(info);
    munmap(pages->start, pages->bytes);
    delete pages;
  };
  return {static_cast<uchar*>(pixels),
          look.width,
          look.height,
          4 * look.width,
          QImage::Format_ARGB32_Premultiplied,
          release,
          new Pages{pixels, look.Bytes()}};
}

// The bands of a painting are unpacked on threads of their own, which share out the unpacking and the first
// touch of the pages.
QImage Unpacked(QByteArrayView content, const Look& look) {
  QImage image = Blank(look);
  if (image.isNull() || image.sizeInBytes() != look.Bytes()) return {};
  const std::vector<Band> bands = BandsOf(look);
  const char* table = content.constData() + sizeof(Header);
  const char* const end = content.constData() + content.size();
  const char* packed = table + sizeof(qint32) * bands.size();
  std::vector<std::pair<const char*, qint32>> sources;
  for (std::size_t index = 0; index < bands.size(); ++index) {
    qint32 bytes = 0;
    std::memcpy(&bytes, table + sizeof(qint32) * index, sizeof bytes);
    if (bytes <= 0 || bytes > end - packed) return {};
    sources.emplace_back(packed, bytes);
    packed += bytes;
  }
  if (packed != end) return {};
  std::vector<char> whole(bands.size(), 0);
  std::vector<char> opaque(bands.size(), 0);
  char* const pixels = reinterpret_cast<char*>(image.bits());
  const auto unpack = [&](std::size_t index) {
    const Band& band = bands[index];
    whole[index] = LZ4_decompress_safe(sources[index].first, pixels + band.offset, sources[index].second,
                                       band.bytes) == band.bytes;
    opaque[index] = whole[index] && Opaque(pixels + band.offset, band.bytes);
  };
  std::vector<std::thread> helpers;
  for (std::size_t index = 1; index < bands.size(); ++index) {
    // A process that may start no more threads unpacks the band itself.
    try {
      helpers.emplace_back(unpack, index);
    } catch (const std::system_error&) {
      unpack(index);
    }
  }
  unpack(0);
  for (std::thread& helper : helpers) helper.join();
  if (!std::ranges::all_of(whole, std::identity())) return {};
  MarkIfOpaque(image, std::ranges::all_of(opaque, std::identity()));
  return image;
}

// The render of `look` in the file at `path`, unpacked, or a null image when it is missing or not whole.
// `shown` marks it as shown now.
QImage ReadRender(const QString& path, const Look& look, bool shown) {
  const OpenFile file(path);
  const auto content = Verified(file, look);
  if (!content) return {};
  if (shown) file.MarkShown();
  return Unpacked(*content, look);
}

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
  return QStringLiteral("%1-qt%2-%3%4")
      .arg(QString::fromLatin1(hash.result().toHex()), QString::fromLatin1(qVersion()))
      .arg(LayoutNumber)
      .arg(Suffix);
}

// What the folder may hold and when the least recently shown renders go. Each copy of the game that shares
// the folder looks at it again after every eighth of the headroom that it has written itself, so that the
// others' renders are counted too: the folder stays within its bound for up to four copies writing at once.
struct Bounds {
  explicit Bounds(qint64 largest)
      : largest(largest),
        full(largest / 8 * 7),
        cleared(largest / 4 * 3),
        lookAgain(largest / 32),
        ahead(largest / 8 * 3) {}

  qint64 largest;
  qint64 full;       // past this, renders go
  qint64 cleared;    // until the folder holds no more than this
  qint64 lookAgain;  // written since the folder was last looked at
  qint64 ahead;      // rendered ahead for one density, so that two densities fit in a cleared folder
};

// The space that a file takes on the disk.
qint64 Taken(const struct stat& status) {
  return std::max<qint64>(status.st_size, static_cast<qint64>(status.st_blocks) * 512);
}

class Worker {
 public:
  Worker(QString folder, QString seed, qreal density, qint64 largestFolder)
      : game_(Resources::File({})),
        folder_(std::move(folder)),
        seed_(std::move(seed)),
        bounds_(largestFolder),
        density_(density) {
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

  void ReadAhead(std::vector<Placement> placements) {
    Change([&] {
      toRead_ = std::move(placements);
      readStale_ = true;
    });
  }

  // The pixels read ahead, shared with the worker, or a null image; waits if the worker is reading them.
  QImage Ready(const Look& look) {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return !reading_ || *reading_ < look || look < *reading_; });
    const auto found = ready_.find(look);
    if (found == ready_.end()) return {};
    // Shown now, so that the folder keeps it.
    utimensat(AT_FDCWD, found->second.file.constData(), nullptr, 0);
    return found->second.image;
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

  struct ReadAheadImage {
    QImage image;
    QByteArray file;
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
    return !restart_ && !readStale_ && rendered_.empty() && urgent_.empty() && backlog_.empty();
  }
  bool IsIdle() const { return !busy_ && IsIdleApartFromThis(); }

  void Run() {
    ReadRecord();
    LookAtFolder();
    std::unique_lock lock(mutex_);
    while (true) {
      wake_.wait(lock, [this] { return stopping_ || !IsIdle(); });
      if (stopping_) break;
      busy_ = true;
      const qreal density = density_;
      if (std::exchange(restart_, false)) {
        backlog_.assign(record_.begin(), record_.end());
        backlog_.insert(backlog_.end(), relatives_.begin(), relatives_.end());
        aheadBytes_ = 0;
        readStale_ = true;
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
        // The record and the families come in the order of how likely they are to be shown; past their
        // share of the folder, the rest would push out what the other density shows.
        if (!isNew && aheadBytes_ > bounds_.ahead) backlog_.clear();
        lock.unlock();
        if (isNew) Note(placement);
        if (isNew || aheadBytes_ <= bounds_.ahead) aheadBytes_ += Ensure(LookAt(placement, density));
      } else if (std::exchange(readStale_, false)) {
        // Last, when every render is on disk.
        ReadPaintingsAhead(lock, density);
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

  // Keeps unpacked the largest of the paintings asked for that fit, and lets the others go. Called and
  // returning with the lock held; it is let go while a painting is read.
  void ReadPaintingsAhead(std::unique_lock<std::mutex>& lock, qreal density) {
    std::set<Look> distinct;
    for (const Placement& placement : toRead_) distinct.insert(LookAt(placement, density));
    std::vector<Look> looks(distinct.begin(), distinct.end());
    std::ranges::stable_sort(looks, std::ranges::greater(), &Look::Bytes);
    std::set<Look> chosen;
    qint64 bytes = 0;
    for (const Look& look : looks) {
      if (look.Bytes() <= 0 || bytes + look.Bytes() > MostReadAhead) continue;
      chosen.insert(look);
      bytes += look.Bytes();
    }
    std::erase_if(ready_, [&](const auto& entry) { return !chosen.contains(entry.first); });
    for (const Look& look : chosen) {
      if (ready_.contains(look)) continue;
      reading_ = look;
      lock.unlock();
      ReadAheadImage read;
      if (const auto name = NameOf(look)) {
        const QString path = QDir(folder_).filePath(*name);
        read = {ReadRender(path, look, false), QFile::encodeName(path)};
      }
      lock.lock();
      reading_.reset();
      // A density or a scene that changed meanwhile chooses again.
      if (!read.image.isNull() && !readStale_) ready_.emplace(look, std::move(read));
      idle_.notify_all();
      if (stopping_ || readStale_) return;
    }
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

  // The bytes that the look's render takes on the disk, rendered now if it was missing or damaged.
  qint64 Ensure(const Look& look) {
    const auto name = NameOf(look);
    if (!name) return 0;
    {
      const OpenFile file(QDir(folder_).filePath(*name));
      if (Verified(file, look)) {
        // Rendered ahead for this density: it stays as long as what this window shows.
        file.MarkShown();
        return *file.Size();
      }
    }
    auto& drawing = drawings_[look.sprite];
    if (!drawing) {
      drawing = std::make_unique<QSvgRenderer>();
      drawing->load(DrawingFile(game_, look.sprite));
    }
    if (!drawing->isValid()) return 0;
    hasRendered_ = true;
    return Write(look, Render(*drawing, look));
  }

  // Written whole under another name and then renamed, so that no copy of the game ever reads half a file.
  // Nothing waits for the disk: a render that a crash of the machine leaves damaged is found and made again.
  qint64 Write(const Look& look, const QImage& image) {
    const QByteArray content = Packed(image);
    if (content.isEmpty()) return 0;
    const QString path = QDir(folder_).filePath(FileOf(game_, look));
    // An empty folder in the render's place goes; anything else there is left be, and the picture is then
    // rendered whenever it is shown.
    if (QFileInfo(path).isDir()) QDir().rmdir(path);
    const QByteArray final = QFile::encodeName(path);
    const QByteArray part = final + '.' + QByteArray::number(getpid()) + Part.toUtf8();
    const int file = open(part.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) return 0;
    bool written = true;
    for (qsizetype done = 0; written && done < content.size();) {
      const ssize_t now = write(file, content.constData() + done, static_cast<size_t>(content.size() - done));
      written = now > 0;
      done += std::max<ssize_t>(now, 0);
    }
    written = close(file) == 0 && written && rename(part.constData(), final.constData()) == 0;
    if (!written) {
      unlink(part.constData());
      return 0;
    }
    writtenSinceLook_ += content.size();
    if (seenBytes_ + writtenSinceLook_ > bounds_.full || writtenSinceLook_ > bounds_.lookAgain)
      LookAtFolder();
    return content.size();
  }

  // Counts what the folder holds, and past the bound removes the renders shown least recently, by the time
  // that they were last read or written. Another copy may remove a file first, or read one as it goes: a
  // file that is read stays whole until it is closed.
  void LookAtFolder() {
    writtenSinceLook_ = 0;
    seenBytes_ = 0;
    struct Found {
      timespec shown;
      qint64 bytes;
      std::string name;
    };
    std::vector<Found> renders;
    const QByteArray path = QFile::encodeName(folder_);
    DIR* folder = opendir(path.constData());
    if (!folder) return;
    const std::string suffix = Suffix.toStdString();
    while (const dirent* entry = readdir(folder)) {
      const std::string_view name = entry->d_name;
      struct stat status {};
      if (!name.ends_with(suffix) ||
          fstatat(dirfd(folder), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 ||
          !S_ISREG(status.st_mode))
        continue;
      renders.push_back({status.st_mtim, Taken(status), std::string(name)});
      seenBytes_ += renders.back().bytes;
    }
    if (seenBytes_ > bounds_.full) {
      std::ranges::sort(renders, [](const Found& one, const Found& other) {
        return std::tie(one.shown.tv_sec, one.shown.tv_nsec) <
               std::tie(other.shown.tv_sec, other.shown.tv_nsec);
      });
      for (const Found& render : renders) {
        if (seenBytes_ <= bounds_.cleared) break;
        unlinkat(dirfd(folder), render.name.c_str(), 0);
        seenBytes_ -= render.bytes;
      }
    }
    closedir(folder);
  }

  const QDir game_;
  const QString folder_;
  const QString seed_;
  const Bounds bounds_;

  // Only the worker's own.
  std::set<Placement> record_;
  std::vector<Placement> relatives_;
  std::map<QString, std::unique_ptr<QSvgRenderer>> drawings_;
  bool hasRendered_ = false;
  qint64 aheadBytes_ = 0;
  qint64 seenBytes_ = 0;
  qint64 writtenSinceLook_ = 0;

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
  painter.end();
  MarkIfOpaque(image, Opaque(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
  return image;
}

namespace PictureStore {

void Open(const QString& folder, qreal density, const QString& seed, qint64 largestFolder) {
  worker.reset();
  digests.clear();
  if (!folder.isEmpty()) worker = std::make_unique<Worker>(folder, seed, density, largestFolder);
}

bool IsOpen() { return worker != nullptr; }

void SetDensity(qreal density) {
  if (worker) worker->SetDensity(density);
}

void RenderAhead(std::vector<Placement> placements) {
  if (worker) worker->Ahead(std::move(placements));
}

void ReadAhead(std::vector<Placement> paintings) {
  if (worker) worker->ReadAhead(std::move(paintings));
}

QImage Read(const Look& look) {
  static const QDir game(Resources::File({}));
  if (!worker) return {};
  if (QImage ready = worker->Ready(look); !ready.isNull()) return ready;
  if (DigestOf(game, look.sprite).isEmpty()) return {};
  return ReadRender(QDir(worker->Folder()).filePath(::FileOf(game, look)), look, true);
}

void Keep(const Placement& placement, const Look& look, const QImage& image) {
  if (worker) worker->Keep(placement, look, image);
}

void WaitUntilIdle() {
  if (worker) worker->WaitUntilIdle();
}

QString FileOf(const Look& look) { return ::FileOf(QDir(Resources::File({})), look); }

}  // namespace PictureStore
