#pragma once

// Qt keeps what it compiles in folders of the cache: each layout of the game, and with a graphics card each
// program of its shaders. It opens a file there before compiling the same anew, on the thread that needs it:
// its loader, which the first scene waits for, or the game's own as it draws. A pipe in a file's place would
// hold the game for ever.
namespace CompiledCaches {

// Removes from those folders whatever is neither a plain file nor a folder, such as a pipe, a socket, a
// device or a link, none of which Qt writes there; what they stood for is compiled again.
void ClearStrays();

}  // namespace CompiledCaches
