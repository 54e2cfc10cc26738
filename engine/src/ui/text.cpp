#include "engine/ui/text.h"

#include <nlohmann/json.hpp>

namespace eng {

void Text::Populate(const UIDrawContext& ctx) const {
    Color c = FinalColor(ctx.alpha);
    if (c.a <= 0 || text.empty()) return;
    float px = ctx.PixelScale().y;
    // Shrunk by a parent (a popup zooming in), wrapped text is laid out at its full size and drawn
    // smaller, so its lines do not change while the zoom runs.
    const float rest = ctx.scaleFactor > 0 ? ctx.scaleFactor : px;
    const float zoom = wrap && px > 0 && px < rest ? px / rest : 1.0f;
    px /= zoom;
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Text;
    cmd.dst = ScreenBounds(ctx.toScreen, ctx.rect);
    cmd.color = c;
    cmd.text = text;
    cmd.font = font;
    cmd.fontSize = fontSize * px;
    cmd.alignH = alignH;
    cmd.alignV = alignV;
    cmd.wrap = wrap;
    cmd.outlineText = outline * px;
    cmd.textScale = zoom;
    ctx.out->Add(std::move(cmd));
}

void Text::Describe(nlohmann::json& entry) const {
    // A label often sits on a panel of its own object: its colour has its own names.
    DescribeGraphic(entry, "textColor", "textAlpha", "textRaycastTarget");
    entry["text"] = text;
}

} // namespace eng
