#include "engine/fonts.h"

#include <QElapsedTimer>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QQuickItem>
#include <QRawFont>
#include <QTextBoundaryFinder>
#include <QtMath>

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

#include "engine/qt/strings.h"
#include "engine/stage.h"
#include "text/text.h"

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

// The sizes of most labels, in canvas pixels: the small text, the body text, and the one between, which the
// lists use. Each more would hold another megabyte of glyphs for the whole session.
constexpr int CommonSizes[] = {22, 24, 26};

// The game's own characters in the language being played, each once.
QString CharactersOfTheTexts() {
  std::set<char32_t> seen;
  QString characters;
  for (int id = 0; id < MsgCount + static_cast<int>(NoticeNames().size()); ++id) {
    for (const char32_t code : ToQt(LanguageBase::GetString(id)).toUcs4()) {
      if (code > ' ' && seen.insert(code).second) characters += QString::fromUcs4(&code, 1);
    }
  }
  return characters;
}

// Characters are drawn in runs of this many, which costs less than one at a time; the scratch holds one run.
constexpr int Run = 16;

struct GlyphsToLoad {
  QString family;
  qreal scale = 1;
  QString characters;
  qsizetype next = 0;  // over the characters at each size in turn
};

}  // namespace

void LoadGlyphsAhead(double milliseconds) {
  static std::optional<GlyphsToLoad> left;
  static bool done = false;
  if (done) return;
  QElapsedTimer spent;
  spent.start();
  Stage& stage = Stage::Current();
  if (!left) {
    const qreal scale = stage.Root().Item()->parentItem()->scale() * stage.Window().devicePixelRatio();
    left = GlyphsToLoad{
        .family = stage.Bridge().FontFamily(), .scale = scale, .characters = CharactersOfTheTexts()};
  }
  // The glyphs are kept by the font, whatever they are drawn on: the image is only somewhere to draw them.
  const int largest = *std::ranges::max_element(CommonSizes);
  QImage scratch(qCeil(Run * largest * left->scale), qCeil(2 * largest * left->scale), QImage::Format_RGB32);
  QPainter painter(&scratch);
  painter.scale(left->scale, left->scale);
  const qsizetype count = std::ssize(CommonSizes) * left->characters.size();
  int fontSize = 0;
  while (left->next < count && spent.nsecsElapsed() < milliseconds * 1e6) {
    const int size = CommonSizes[left->next / left->characters.size()];
    if (size != fontSize) {
      QFont font(left->family);
      font.setPixelSize(fontSize = size);
      font.setHintingPreference(QFont::PreferNoHinting);
      painter.setFont(font);
    }
    const qsizetype character = left->next % left->characters.size();
    const qsizetype run = std::min<qsizetype>(Run, left->characters.size() - character);
    painter.drawText(QPointF(0, size), left->characters.mid(character, run));
    left->next += run;
  }
  if (left->next >= count) {
    done = true;
    left.reset();
  }
}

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
