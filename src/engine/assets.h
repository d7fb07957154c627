#pragma once

#include <string>
#include <string_view>

// Pictures and fonts, by resource path.
namespace Assets {

// Logs a picture that the installation lacks. Its drawing is read where it is rendered, on the worker,
// which keeps only the few used last: read here and kept for the session, the icons' drawings alone held
// 13 MB, and a window reads the rendered pictures, not the drawings.
void CheckPicture(std::string_view path);

// Sets every label in "font/benmo" or "font/fanti".
void UseFont(std::string_view path);

// The family of the system's font that stands for such a path.
std::string FontFamily(std::string_view path);

}  // namespace Assets
