/*
 * Hands picture checks to Resources, and turns a font path into a system family for the stage's
 * bridge.
 */
#include "engine/assets.h"

#include "engine/fonts.h"
#include "engine/qt/resources.h"
#include "engine/qt/strings.h"
#include "engine/stage.h"

namespace Assets {

void CheckPicture(std::string_view path) { Resources::HasDrawing(ToQt(path)); }

void UseFont(std::string_view path) { Stage::Current().Bridge().SetFontFamily(ToQt(FontFamily(path))); }

std::string FontFamily(std::string_view path) {
  // A path other than "font/fanti", even an empty one, gives the simplified family.
  return std::string(path == "font/fanti" ? Fonts::Traditional : Fonts::Simplified);
}

}  // namespace Assets
