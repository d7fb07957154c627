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
  static const QDir root(QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../" QUINMORA_DATA_DIR));
  return root.filePath(ToQt(path));
}

bool HasDrawing(const QString& path) {
  if (QFile::exists(File(path.toStdString() + ".svg"))) return true;
  qInfo("The picture \"%s\" is missing.", qUtf8Printable(path));
  return false;
}

QSvgRenderer* Drawing(const QString& path) {
  const auto [entry, isNew] = drawings.try_emplace(path);
  if (isNew) {
    auto drawing = std::make_unique<QSvgRenderer>();
    if (HasDrawing(path) && drawing->load(File(path.toStdString() + ".svg")))
      entry->second = std::move(drawing);
  }
  return entry->second.get();
}

void Release(const QString& path) { drawings.erase(path); }

}  // namespace Resources
