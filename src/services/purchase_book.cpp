/*
 * Keeps at most one paid purchase in a small file that survives a crash. Keep first has Prepare
 * fill the file to its full size, then asks Newest for the current record and writes its successor
 * into the other of two fixed slots. Newest accepts a slot only if its checksum matches, and Held
 * and SetAsideDamage both rest on that verdict. Failures go through Fail, which reads errno, so
 * nothing that may change errno can come between the failed call and it.
 */
#include "services/purchase_book.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string_view>
#include <utility>

namespace {

// Cuts a record cut short by a crash from one that was written whole.
std::uint64_t Check(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ull;
  // The bytes are taken as unsigned, so one above 127 is not sign-extended into the upper bits of
  // the hash.
  for (const unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

// Stands for both the id and the product when no purchase is held, so that such a record still
// parses as three fields.
constexpr std::string_view Nothing = "-";

// The record opened as a plain file or not at all: a pipe or a device in its place, or a link to one, must
// not hold the game in open() or in a read, so it is opened without waiting and then refused.
class File {
 public:
  File(const std::filesystem::path& path, int flags)
      : fd_(open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0644)) {
    struct stat status {};
    if (fd_ >= 0 && (fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode))) {
      // The reason is chosen first and put into errno last, because close() may change errno and
      // Fail reads it to tell a folder from other trouble.
      const int error = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
      close(std::exchange(fd_, -1));
      errno = error;
    }
  }
  ~File() {
    if (fd_ >= 0) close(fd_);
  }
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  explicit operator bool() const { return fd_ >= 0; }
  int Fd() const { return fd_; }

 private:
  int fd_;
};

// pwrite may take fewer bytes than it was given, so the rest is sent again from where it stopped.
// A result of zero counts as failure, or the loop might never end.
bool WriteAll(int fd, const char* bytes, std::size_t size, off_t at) {
  while (size > 0) {
    const ssize_t written = pwrite(fd, bytes, size, at);
    if (written <= 0) return false;
    bytes += written;
    size -= static_cast<std::size_t>(written);
    at += written;
  }
  return true;
}

}  // namespace

// Reads both slots and returns the valid record with the higher sequence. A slot is passed over if
// it is short, has no newline (as when it is all zeros), does not parse, or fails its checksum.
// Nothing comes back when neither slot passes.
std::optional<PurchaseBook::Record> PurchaseBook::Newest() const {
  const File file(file_, O_RDONLY);
  if (!file) return std::nullopt;
  std::optional<Record> newest;
  for (int copy = 0; copy < 2; ++copy) {
    std::array<char, RecordSize> bytes{};
    if (pread(file.Fd(), bytes.data(), bytes.size(), copy * RecordSize) != RecordSize) continue;
    const std::string_view whole(bytes.data(), bytes.size());
    const std::string_view line = whole.substr(0, whole.find('\n'));
    const std::size_t end = line.rfind(' ');
    // Without a newline the line is as long as the whole slot, which marks a blank or unfinished
    // record.
    if (end == line.npos || line.size() == whole.size()) continue;
    std::istringstream fields{std::string(line.substr(0, end))};
    Record record;
    std::string id, product;
    if (!(fields >> record.sequence >> id >> product)) continue;
    // The checksum covers the text before the last space, the same `fields` that Keep hashed.
    if (fmt::format("{:016x}", Check(line.substr(0, end))) != line.substr(end + 1)) continue;
    if (id != Nothing) record.purchase = Purchase{id, product};
    if (!newest || record.sequence > newest->sequence) newest = record;
  }
  return newest;
}

std::optional<Purchase> PurchaseBook::Held() const {
  const std::optional<Record> newest = Newest();
  return newest ? newest->purchase : std::nullopt;
}

// Notes the error that the last call left in errno.
bool PurchaseBook::Fail(const char* doing) {
  // Saved at once, since the filesystem calls below may change errno before strerror needs it.
  const int error = errno;
  fault_.trouble = error == EISDIR                                        ? StoreTrouble::RecordIsAFolder
                   : error == ENOSPC || error == EDQUOT || error == EFBIG ? StoreTrouble::NoSpace
                                                                          : StoreTrouble::RecordUnwritable;
  std::error_code kind;
  const bool other = !std::filesystem::is_regular_file(file_, kind) && std::filesystem::exists(file_, kind);
  fault_.sentence = fmt::format("The store's purchases cannot be {} in {}: {}.", doing, file_.string(),
                                error == EISDIR ? "a folder stands there"
                                : other         ? "something other than a file stands there"
                                                : std::strerror(error));
  return false;
}

bool PurchaseBook::Prepare() {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file_, error);
  if (!error && size >= FileSize) return true;
  // Written out, not only reserved, so that every later write falls on blocks that the file already owns.
  const File file(file_, O_WRONLY | O_CREAT);
  const std::array<char, FileSize> zeros{};
  // Only the missing tail is written, so records already there are kept: a file of 1000 bytes gets
  // 3096 zeros from offset 1000.
  const std::size_t from = error ? 0 : size;
  if (!file || !WriteAll(file.Fd(), zeros.data() + from, FileSize - from, static_cast<off_t>(from)) ||
      fsync(file.Fd()) != 0) {
    return Fail("kept");
  }
  return true;
}

std::optional<std::string> PurchaseBook::SetAsideDamage() {
  std::error_code kind;
  if (!std::filesystem::is_regular_file(file_, kind) || Newest()) return std::nullopt;
  std::ifstream read(file_, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(read), std::istreambuf_iterator<char>()};
  // All zeros is what Prepare leaves before the first purchase, so it is no sign of damage.
  if (!read || std::ranges::all_of(bytes, [](char c) { return c == 0; })) return std::nullopt;
  const std::filesystem::path aside = file_.string() + ".damaged";
  std::error_code error;
  std::filesystem::rename(file_, aside, error);
  return fmt::format("The store's purchases in {} are damaged, and a purchase that they held is lost. {}",
                     file_.string(),
                     error ? "The file cannot be set aside: " + error.message() + "."
                           : "The file was set aside as " + aside.string() + ".");
}

bool PurchaseBook::Keep(const std::optional<Purchase>& purchase) {
  if (!Prepare()) return false;
  const std::optional<Record> newest = Newest();
  // The parity of the sequence picks the slot. The first record, 1, goes to offset 256, the second
  // to 0, the third to 256 again, so the record just before the new one is never overwritten.
  const long long sequence = newest ? newest->sequence + 1 : 1;
  const std::string fields = purchase ? fmt::format("{} {} {}", sequence, purchase->id, purchase->productId)
                                      : fmt::format("{} {} {}", sequence, Nothing, Nothing);
  const std::string line = fmt::format("{} {:016x}\n", fields, Check(fields));
  // The newline counts towards the size, because Newest refuses a slot without one. A line of
  // exactly 256 bytes still fits.
  if (line.size() > RecordSize) {
    fault_ = {StoreTrouble::RecordUnwritable, "The purchase " + fields + " is too long to be kept."};
    return false;
  }
  std::array<char, RecordSize> bytes{};
  line.copy(bytes.data(), line.size());
  const File file(file_, O_WRONLY);
  // The copy that is not the newest is written, so that a crash halfway leaves the newest whole.
  if (!file || !WriteAll(file.Fd(), bytes.data(), bytes.size(), (sequence % 2) * RecordSize) ||
      fdatasync(file.Fd()) != 0) {
    return Fail("written");
  }
  return true;
}

// Sixteen hex digits without a space, so that Newest can read the id back as a single field.
std::string NewPurchaseId() {
  std::random_device device;
  std::uniform_int_distribution<std::uint64_t> any;
  return fmt::format("{:016x}", any(device));
}
