#pragma once

#include <string_view>
#include <vector>

// The game's two fonts. They are too large to ship: they are the system's, known by family.
namespace Fonts {

inline constexpr std::string_view Simplified = "LXGW WenKai";
inline constexpr std::string_view Traditional = "AR PL UKai TW";

// Whether either font has a picture of the character. Each script falls back on the other font, so what
// either has is drawn in both; what neither has would be an empty box on a machine without other fonts.
// True for everything when neither font is installed, since nothing can then be told.
bool IsDrawn(char32_t code);

// The text cut into what a person sees as one character: a letter with its marks, an emoji with its
// modifiers, or a sequence joined into one picture. Views into `text`, which is UTF-8.
std::vector<std::string_view> Characters(std::string_view text);

// Renders the glyphs of every text of the game's language, at the sizes that most labels use, for the
// window's present scale, spending at most `milliseconds` a call; so that a window's first drawing finds them
// ready. The boot scene calls it in each frame while it waits. Nothing is done once all are loaded.
void LoadGlyphsAhead(double milliseconds);

}  // namespace Fonts
