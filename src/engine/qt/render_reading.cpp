#include "engine/qt/render_reading.h"

#include <QFile>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/qt/render_format.h"

namespace RenderReading {

namespace {

// Files are read into memory that each thread keeps, as large as the largest file read so far: pages touched
// for the first time would cost more than the reading. It is mapped apart from the heap, so that a thread
// that lets it go, or ends, gives it back whole: in a thread's own heap it would stay there.
class ReadingMemory {
 public:
  ~ReadingMemory() { LetGo(); }

  // Twice as large at each step, so that a thread that reads ever larger files seldom maps afresh.
  char* AtLeast(qint64 bytes) {
    if (bytes <= bytes_) return start_;
    const qint64 grown = std::max(bytes, 2 * bytes_);
    LetGo();
    void* pages = mmap(nullptr, static_cast<std::size_t>(grown), PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED) return nullptr;
    start_ = static_cast<char*>(pages);
    bytes_ = grown;
    return start_;
  }

  void LetGo() {
    if (start_) munmap(start_, static_cast<std::size_t>(bytes_));
    start_ = nullptr;
    bytes_ = 0;
  }

 private:
  char* start_ = nullptr;
  qint64 bytes_ = 0;
};
thread_local ReadingMemory readInto;

// A painting's pixels fill thousands of pages, and the first touch of each costs more than unpacking into it:
// large images go into huge pages where the kernel has them, which halves the time of reading a painting.
constexpr qint64 HugePage = 2 << 20;

}  // namespace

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

// Whatever lies in a render's place, opening it cannot wait: a pipe or a device opens at once and is then
// found not to be a file, and a link is not followed, since no render is one.
OpenRender::OpenRender(const QString& path)
    : file_(open(QFile::encodeName(path).constData(),
                 O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY)) {}

OpenRender::~OpenRender() {
  if (file_ >= 0) close(file_);
}

std::optional<qint64> OpenRender::Size() const {
  struct stat status {};
  if (file_ < 0 || fstat(file_, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return status.st_size;
}

bool OpenRender::ReadAt(qint64 offset, char* into, qint64 bytes) const {
  while (bytes > 0) {
    const ssize_t read = pread(file_, into, static_cast<size_t>(bytes), offset);
    if (read <= 0) return false;
    into += read;
    offset += read;
    bytes -= read;
  }
  return true;
}

void OpenRender::MarkShown() const { futimens(file_, nullptr); }

std::optional<QByteArrayView> Verified(const OpenRender& file, const Look& look) {
  const auto size = file.Size();
  if (!size || *size > RenderFormat::LargestFile(look)) return std::nullopt;
  char* const into = readInto.AtLeast(*size);
  if (!into) return std::nullopt;
  const QByteArrayView content(into, *size);
  if (!file.ReadAt(0, into, *size) || !RenderFormat::Whole(content, look)) return std::nullopt;
  return content;
}

void LetReadingMemoryGo() { readInto.LetGo(); }

// The bands of a painting are unpacked on threads of their own, which share out the unpacking and the first
// touch of the pages.
QImage Unpacked(QByteArrayView content, const Look& look, QImage blank) {
  QImage image = blank.isNull() ? Blank(look) : std::move(blank);
  if (image.isNull() || image.sizeInBytes() != look.Bytes()) return {};
  const auto bands = RenderFormat::BandsIn(content, look);
  if (!bands) return {};
  std::vector<char> whole(bands->size(), 0);
  std::vector<char> opaque(bands->size(), 0);
  char* const pixels = reinterpret_cast<char*>(image.bits());
  const auto unpack = [&](std::size_t index) {
    const RenderFormat::PackedBand& band = (*bands)[index];
    whole[index] = RenderFormat::Unpack(band, pixels);
    opaque[index] = whole[index] && Opaque(pixels + band.offset, band.bytes);
  };
  std::vector<std::thread> helpers;
  for (std::size_t index = 1; index < bands->size(); ++index) {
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

QImage ReadRender(const QString& path, const Look& look, bool shown, QImage blank) {
  const OpenRender file(path);
  const auto content = Verified(file, look);
  if (!content) return {};
  if (shown) file.MarkShown();
  return Unpacked(*content, look, std::move(blank));
}

}  // namespace RenderReading
