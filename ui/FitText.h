#pragma once
// Numbers that must stay inside their box (a coin balance of nine digits in its pill). Text is
// shaped by the backend, which game code cannot ask for widths, so the width is estimated from the
// font's glyphs: the game's font draws its digits a little under 0.6 em wide.
#include <string>

namespace eng {
class Text;
}

namespace FitText {
// The font size, at most `maxSize`, at which `text` fits `width` canvas units.
float SizeFor(const std::string& text, float maxSize, float width, float outline = 0);
// How wide `text` draws at `size`, outline included, by the same estimate.
float WidthAt(const std::string& text, float size, float outline = 0);
// Sets `label`'s text at `maxSize` (0: its present size), smaller when that would not fit its rectangle.
void Set(eng::Text* label, const std::string& text, float maxSize);
} // namespace FitText
