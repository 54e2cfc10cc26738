#pragma once
// A text label: the backend shapes and rasterises it from the Text command (font, size, colour,
// alignment, wrap). Sizes in canvas units.
#include <string>

#include "engine/draw_list.h"
#include "engine/ui/graphic.h"

namespace eng {

class Text : public Graphic {
public:
    std::string text;    // UTF-8
    std::string font;    // asset path of a TTF, "" = the default font
    float fontSize = 48; // canvas units
    TextAlignH alignH = TextAlignH::Center;
    TextAlignV alignV = TextAlignV::Middle;
    bool wrap = false;
    float outline = 0; // canvas units of dark outline around glyphs

    void Populate(const UIDrawContext& ctx) const override;
    void Describe(nlohmann::json& entry) const override;
};

} // namespace eng
