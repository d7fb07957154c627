#pragma once

#include <string>
#include <string_view>

// Pictures and fonts, by resource path.
namespace Assets {

// Reads a picture now, so that no window has to wait for the disk.
void PreloadPicture(std::string_view path);

// Sets every label in "font/benmo" or "font/fanti".
void UseFont(std::string_view path);

// The family of the system's font that stands for such a path.
std::string FontFamily(std::string_view path);

}  // namespace Assets
