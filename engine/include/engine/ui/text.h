#pragma once
// A text label: the backend shapes and rasterises it from the Text command (font, size, colour,
// alignment, wrap), shrunk to fit its box (engine/ui/text_fit.h). Sizes in canvas units.
#include <string>

#include "engine/draw_list.h"
#include "engine/ui/graphic.h"

namespace eng {

class Text : public Graphic {
public:
    std::string text;    // UTF-8; a message of the game is shown in the player's language (engine/lang.h)
    std::string font;    // asset path of a TTF, "" = the default font
    float fontSize = 48; // canvas units
    TextAlignH alignH = TextAlignH::Center;
    TextAlignV alignV = TextAlignV::Middle;
    bool wrap = false;
    float outline = 0; // canvas units of dark outline around glyphs

    void Populate(const UIDrawContext& ctx) const override;
    void Describe(nlohmann::json& entry) const override;

private:
    // The last fit (engine/ui/text_fit.h) and what it was asked for.
    struct Fitted {
        bool valid = false, measured = false;
        std::string text, font;
        float size = 0, outline = 0, w = 0, h = 0;
        bool wrap = false;
        float scale = 1;
        float fittedSize = 0, fittedOutline = 0;
    };
    void FitToBox(DrawCommand& cmd) const;
    mutable Fitted fitted_;
};

} // namespace eng
