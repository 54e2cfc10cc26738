#include "engine/ui/text.h"

#include "engine/lang.h"
#include "engine/ui/text_fit.h"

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
    cmd.text = Lang::Shown(text); // the one place a label's words are translated
    cmd.font = font;
    const float step = TextFit::SizeStep();
    cmd.fontSize = fontSize * px * step;
    cmd.alignH = alignH;
    cmd.alignV = alignV;
    cmd.wrap = wrap;
    cmd.outlineText = outline * px * step;
    cmd.textScale = zoom;
    FitToBox(cmd);
    ctx.out->Add(std::move(cmd));
}

void Text::FitToBox(DrawCommand& cmd) const {
    // The same label in the same box fits the same way: asked once, not every frame.
    Fitted& f = fitted_;
    const bool measured = TextFit::CanMeasure();
    const bool same = f.valid && f.measured == measured && f.text == cmd.text && f.font == cmd.font &&
                      f.size == cmd.fontSize && f.outline == cmd.outlineText && f.w == cmd.dst.w &&
                      f.h == cmd.dst.h && f.wrap == cmd.wrap && f.scale == cmd.textScale;
    if (!same) {
        f = {true,     measured,      cmd.text, cmd.font, cmd.fontSize, cmd.outlineText, cmd.dst.w, cmd.dst.h,
             cmd.wrap, cmd.textScale, 0,        0};
        TextFit::Fit(cmd);
        f.fittedSize = cmd.fontSize;
        f.fittedOutline = cmd.outlineText;
    }
    cmd.fontSize = f.fittedSize;
    cmd.outlineText = f.fittedOutline;
}

void Text::Describe(nlohmann::json& entry) const {
    // A label often sits on a panel of its own object: its colour has its own names.
    DescribeGraphic(entry, "textColor", "textAlpha", "textRaycastTarget");
    entry["text"] = text;
    // What the player reads, when the language changes it.
    if (const std::string& shown = Lang::Shown(text); shown != text) entry["shown"] = shown;
}

} // namespace eng
