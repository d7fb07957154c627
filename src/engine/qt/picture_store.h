#pragma once

#include <QImage>
#include <QString>

#include <chrono>
#include <vector>

#include "engine/qt/look.h"

// Rendered pictures kept on disk, so that no window waits twice for one, not even in a later run. Every
// picture that has been shown, and every one that a scene holds from its start, is recorded by its placement;
// a worker thread renders for the present density those that are not on disk yet. The folder is bounded:
// past it, the renders shown least recently go, which are those of densities and drawings of long ago. The
// main thread only reads.
namespace PictureStore {

// What the folder holds at most, with every copy of the game that shares it.
constexpr qint64 LargestFolder = 256LL << 20;

// A render that a copy of the game has shown within this time goes only when the folder would otherwise stay
// full. Each copy marks the renders that it shows again and again while it runs, so that another one, at
// another density, cannot push them out.
constexpr std::chrono::seconds ShownLately{300};

// An empty folder closes the store: then nothing is written or rendered ahead. The seed is a record to begin
// with, so that even the first run finds its pictures rendered.
void Open(const QString& folder, qreal density, const QString& seed = {},
          qint64 largestFolder = LargestFolder, std::chrono::seconds shownLately = ShownLately);
bool IsOpen();
void SetDensity(qreal density);

// Before the others that wait.
void RenderAhead(std::vector<Placement> placements);

// These are read and unpacked once all is rendered, the largest first, and kept so within a bound, in place
// of those asked for before: a picture shown shares their pixels. For large pictures that would take too long
// to read in the frame that shows them.
void ReadAhead(std::vector<Placement> paintings);

// A picture about to be shown, read on the worker meanwhile.
void Ask(const Look& look);

// A null image when it has not been rendered yet, or its file is not whole.
QImage Read(const Look& look);

// A picture that the main thread had to render itself.
void Keep(const Placement& placement, const Look& look, const QImage& image);

// Until the worker has nothing left to do.
void WaitUntilIdle();

// The file that holds the look, named for the drawing's content and the renderer's version, so that a changed
// drawing, or another Qt, renders it anew.
QString FileOf(const Look& look);

}  // namespace PictureStore
