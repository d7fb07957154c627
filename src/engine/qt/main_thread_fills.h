#pragma once

// Qt's raster painting hands a fill of 96 rows or more, blended or clipped to more than one rectangle, to the
// helpers of its global thread pool, a strip of some 64 rows to each, and waits until they are done. For what
// the game draws, handing the strips out costs more than painting them: the window's veil, its pictures and
// the sect view in the margins beneath are strips of a few microseconds each. So the thread that draws the
// window paints its strips itself, as they are asked for, but for those of the world map. Other threads, such
// as the worker that renders pictures ahead, share theirs out as before.
namespace MainThreadFills {

// From now on the strips that the calling thread asks for are painted on it.
void KeepOnThisThread();

// While `sharing`, the kept thread's strips are handed out again, for a view whose fills are long: the world
// map's painting is scaled with filtering over the whole screen, in strips of 100 to 200 µs at 1440 x 2560,
// and its frames took a quarter longer painted in place.
void ShareOut(bool sharing);

}  // namespace MainThreadFills
