#pragma once

#include <QByteArray>
#include <QString>

// A render is written whole under another name and then renamed, so that no copy of the game ever reads half
// a file. Nothing waits for the disk: a render that a crash of the machine leaves damaged is found and made
// again.
namespace RenderWriting {

// A render being written; one that a crash left behind goes after a while.
inline const QString Part = ".part";
constexpr int PartLeftFor = 600;

// Whether the content is now the file at `path`.
bool Write(const QString& path, const QByteArray& content);

}  // namespace RenderWriting
