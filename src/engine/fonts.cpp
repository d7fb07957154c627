#include "engine/fonts.h"

#include <QFont>
#include <QRawFont>

#include <algorithm>
#include <vector>

#include "engine/qt/strings.h"

namespace Fonts {
namespace {

// A family that is not installed comes back as some other font, which says nothing about the game's.
std::vector<QRawFont> InstalledFonts() {
  std::vector<QRawFont> fonts;
  for (const std::string_view family : {Simplified, Traditional}) {
    const QRawFont font = QRawFont::fromFont(QFont(ToQt(family)));
    if (font.isValid() && font.familyName() == ToQt(family)) fonts.push_back(font);
  }
  return fonts;
}

}  // namespace

bool IsDrawn(char32_t code) {
  static const std::vector<QRawFont> fonts = InstalledFonts();
  return fonts.empty() ||
         std::ranges::any_of(fonts, [code](const QRawFont& font) { return font.supportsCharacter(code); });
}

}  // namespace Fonts
