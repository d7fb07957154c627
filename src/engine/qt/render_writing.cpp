#include "engine/qt/render_writing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace RenderWriting {

bool Write(const QString& path, const QByteArray& content) {
  // An empty folder in the render's place goes; anything else there is left be, and the picture is then
  // rendered whenever it is shown.
  if (QFileInfo(path).isDir()) QDir().rmdir(path);
  const QByteArray final = QFile::encodeName(path);
  const QByteArray part = final + '.' + QByteArray::number(getpid()) + Part.toUtf8();
  const int file = open(part.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (file < 0) return false;
  bool written = true;
  for (qsizetype done = 0; written && done < content.size();) {
    const ssize_t now = write(file, content.constData() + done, static_cast<size_t>(content.size() - done));
    written = now > 0;
    done += std::max<ssize_t>(now, 0);
  }
  written = close(file) == 0 && written && rename(part.constData(), final.constData()) == 0;
  if (!written) unlink(part.constData());
  return written;
}

}  // namespace RenderWriting
