#pragma once

#include <QString>

#include <string_view>

class QSvgRenderer;

// The game's files lie in ../share/quinmora-game beside the program, in the build folder as when installed:
// never in share/quinmora, which holds the saves of a game installed in the home folder.
namespace Resources {

QString File(std::string_view path);

// Whether the drawing at a resource path such as "art/ui/money/gem" is there; one that is not is logged.
bool HasDrawing(const QString& path);

// That drawing, read once and kept. One that is missing is logged once and null.
QSvgRenderer* Drawing(const QString& path);

// Frees a drawing that is too large to keep for a rare second use.
void Release(const QString& path);

}  // namespace Resources
