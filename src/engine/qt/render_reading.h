#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QString>

#include <optional>

#include "engine/qt/look.h"

// Reading a render from its file, on the worker or in the frame that shows it. The whole file is read into
// memory, never mapped: what others do to it later cannot reach pixels that are shown.
namespace RenderReading {

// A render's file, open for reading, that closes itself.
class OpenRender {
 public:
  explicit OpenRender(const QString& path);
  ~OpenRender();
  OpenRender(const OpenRender&) = delete;
  OpenRender& operator=(const OpenRender&) = delete;

  // Its size, when it is a file and not a folder, a pipe, a device, a socket or a link; anything else is
  // never read, and is rendered again in its place.
  std::optional<qint64> Size() const;

  bool ReadAt(qint64 offset, char* into, qint64 bytes) const;

  // The least recently shown renders are the first to go.
  void MarkShown() const;

 private:
  int file_;
};

// The file's content, in memory that the thread keeps until its next read, when it is a whole render of
// the look; nothing when it is missing or is not whole.
std::optional<QByteArrayView> Verified(const OpenRender& file, const Look& look);

// Gives back the memory that the thread reads files into, for a thread that will read little for a while.
void LetReadingMemoryGo();

// Memory for the look's pixels, not yet touched. A thread that reads for another can be given it by that
// thread, whose heap then holds the pixels as if it had read them itself.
QImage Blank(const Look& look);

// The pixels of a whole render, or a null image; into `blank` when it is given.
QImage Unpacked(QByteArrayView content, const Look& look, QImage blank = {});

// The render of `look` in the file at `path`, unpacked, or a null image when it is missing or not whole.
// `shown` marks it as shown now.
QImage ReadRender(const QString& path, const Look& look, bool shown, QImage blank = {});

}  // namespace RenderReading
