#include "engine/fonts.h"

#include <QFont>
#include <QRawFont>
#include <QTextBoundaryFinder>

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

std::vector<std::string_view> Characters(std::string_view text) {
  const QString wide = ToQt(text);
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, wide);
  std::vector<std::string_view> characters;
  // The finder counts in UTF-16 units; the views count in bytes.
  std::size_t byte = 0;
  qsizetype unit = 0;
  for (qsizetype next = finder.toNextBoundary(); next > 0; next = finder.toNextBoundary()) {
    const std::size_t start = byte;
    for (; unit < next; ++unit) {
      if (wide[unit].isLowSurrogate()) continue;
      const char32_t code = wide[unit].isHighSurrogate() ? 0x10000 : wide[unit].unicode();
      byte += code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
    }
    if (start >= text.size()) break;  // only if the text was not UTF-8
    characters.push_back(text.substr(start, byte - start));
  }
  return characters;
}

}  // namespace Fonts
