#include "engine/qt/render_names.h"

#include <QCryptographicHash>
#include <QFile>

#include <mutex>
#include <unordered_map>

#include "engine/qt/render_format.h"

namespace RenderNames {

namespace {

// Shared by the threads, by the drawing's file: the worker has read most of the drawings before a window
// shows them, and reading a drawing again in the frame that first shows it cost as much as unpacking its
// pixels.
std::mutex digestsMutex;
std::unordered_map<QString, QByteArray> digests;

}  // namespace

QString DrawingFile(const QDir& game, const QString& sprite) { return game.filePath(sprite + ".svg"); }

QByteArray DigestOf(const QDir& game, const QString& sprite) {
  const QString path = DrawingFile(game, sprite);
  {
    const std::scoped_lock lock(digestsMutex);
    if (const auto found = digests.find(path); found != digests.end()) return found->second;
  }
  QByteArray digest;
  QFile file(path);
  if (file.open(QIODevice::ReadOnly))
    digest = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5);
  const std::scoped_lock lock(digestsMutex);
  return digests.try_emplace(path, std::move(digest)).first->second;
}

void ForgetDigests() {
  const std::scoped_lock lock(digestsMutex);
  digests.clear();
}

QString FileOf(const QDir& game, const Look& look) {
  QCryptographicHash hash(QCryptographicHash::Md5);
  hash.addData(look.sprite.toUtf8());
  hash.addData(DigestOf(game, look.sprite));
  for (const int value : {look.width, look.height, look.fillMode, int{look.mirrored}, int{look.upsideDown}})
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(&value), sizeof value));
  return QStringLiteral("%1-qt%2-%3%4")
      .arg(QString::fromLatin1(hash.result().toHex()), QString::fromLatin1(qVersion()))
      .arg(RenderFormat::LayoutNumber)
      .arg(Suffix);
}

}  // namespace RenderNames
