#include "ui/FitText.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace {
// Widest digit of the game's font, in em, with a little room for its rounded ends.
constexpr float kGlyphEm = 0.6f;

// Code points, not bytes: a multiplication sign counts once.
int Glyphs(const std::string& text) {
    int n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
} // namespace

float FitText::SizeFor(const std::string& text, float maxSize, float width, float outline) {
    const int glyphs = Glyphs(text);
    const float room = width - 2 * outline;
    if (glyphs == 0 || room <= 0) return maxSize;
    return std::min(maxSize, room / (static_cast<float>(glyphs) * kGlyphEm));
}

float FitText::WidthAt(const std::string& text, float size, float outline) {
    return static_cast<float>(Glyphs(text)) * kGlyphEm * size + 2 * outline;
}

void FitText::Set(eng::Text* label, const std::string& text, float maxSize) {
    if (!label) return;
    if (maxSize <= 0) maxSize = label->fontSize;
    label->text = text;
    auto* rect = label->gameObject()->GetComponent<eng::RectTransform>();
    label->fontSize = rect ? SizeFor(text, maxSize, rect->rect().w, label->outline) : maxSize;
}
