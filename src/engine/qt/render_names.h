#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>

#include "engine/qt/look.h"

// A render's file is named for the drawing's content, the look and the renderer, so that a changed drawing,
// another Qt or another layout of the file renders it anew. `game` is the game's folder: the worker keeps
// its own copy, as it may outlive the one that the main thread knows.
namespace RenderNames {

inline const QString Suffix = ".pixels";

QString DrawingFile(const QDir& game, const QString& sprite);

// Of the drawing's file, read once by whichever thread asks first; empty when there is no such drawing.
QByteArray DigestOf(const QDir& game, const QString& sprite);

// So that the drawings are read anew, as the next run of the game does.
void ForgetDigests();

QString FileOf(const QDir& game, const Look& look);

}  // namespace RenderNames
