/*
 * Resolves resource paths to files under one data root and keeps loaded drawings in a map by path.
 * A failed load stays there as a null entry, which is why it is neither tried nor logged again
 * until Release erases it.
 */
#include "engine/qt/resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QSvgRenderer>

#include <memory>
#include <unordered_map>

#include "engine/qt/strings.h"

namespace Resources {
namespace {

std::unordered_map<QString, std::unique_ptr<QSvgRenderer>> drawings;

}  // namespace

QString File(std::string_view path) {
  // Worked out at the first call and kept, so the application object must exist by then.
  static const QDir root(QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../" QUINMORA_DATA_DIR));
  return root.filePath(ToQt(path));
}

namespace {

QString DrawingFile(const QString& path) { return File(path.toStdString() + ".svg"); }

void SayMissing(const QString& path) { qInfo("The picture \"%s\" is missing.", qUtf8Printable(path)); }

}  // namespace

bool HasDrawing(const QString& path) {
  if (QFile::exists(DrawingFile(path))) return true;
  SayMissing(path);
  return false;
}

// A file that is there but will not load is as missing.
QSvgRenderer* Drawing(const QString& path) {
  const auto [entry, isNew] = drawings.try_emplace(path);
  if (isNew) {
    const QString file = DrawingFile(path);
    auto drawing = std::make_unique<QSvgRenderer>();
    if (QFile::exists(file) && drawing->load(file)) {
      entry->second = std::move(drawing);
    } else {
      SayMissing(path);
    }
  }
  return entry->second.get();
}

// Destroys the drawing, so pointers that Drawing returned for this path dangle; the next call
// loads it afresh.
void Release(const QString& path) { drawings.erase(path); }

}  // namespace Resources
