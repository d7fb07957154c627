#include "engine/assets.h"

#include "engine/qt/resources.h"
#include "engine/qt/strings.h"
#include "engine/stage.h"

namespace Assets {

void PreloadPicture(std::string_view path) { Resources::Drawing(ToQt(path)); }

// The fonts are too large to ship: they are the system's, known by family.
void UseFont(std::string_view path) { Stage::Current().Bridge().SetFontFamily(ToQt(FontFamily(path))); }

std::string FontFamily(std::string_view path) {
  return path == "font/fanti" ? "AR PL UKai TW" : "LXGW WenKai";
}

}  // namespace Assets
