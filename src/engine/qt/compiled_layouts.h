#pragma once

// Qt keeps each layout that it has compiled as a file in a folder of the game's cache, and opens that file
// before it compiles the layout again. It does so on its loading thread, which the first scene waits for, so
// a pipe in a file's place would hold the start for ever.
namespace CompiledLayouts {

// Removes from that folder whatever is neither a plain file nor a folder, such as a pipe, a socket, a device
// or a link, none of which Qt writes there; the layouts that they stood for are compiled again. Returns how
// many went.
int ClearStrays();

}  // namespace CompiledLayouts
