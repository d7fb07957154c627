#include "engine/qt/render_names.h"

#include <QCryptographicHash>
#include <QFile>

#include <unordered_map>

#include "engine/qt/render_format.h"

namespace RenderNames {

namespace {

thread_local std::unordered_map<QString, QByteArray> digests;

}  // namespace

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

void ForgetDigests() { digests.clear(); }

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
