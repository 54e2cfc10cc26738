/*
 * Draws a panel as one rounded-rectangle command, turning local sizes into pixels and carrying the
 * panel's alpha into its outline and shadow.
 */
#include "engine/ui/rounded_panel.h"

namespace eng {

void RoundedPanel::Populate(const UIDrawContext& ctx) const {
    Color c = FinalColor(ctx.alpha);
    if (c.a <= 0 || ctx.rect.w <= 0 || ctx.rect.h <= 0) return;
    Vec2 ps = ctx.PixelScale();
    // Radius, outline and blur each take a single scale, so a stretched panel uses the average: 2
    // across and 4 down give 3.
    float px = (ps.x + ps.y) / 2;
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::RoundedRect;
    cmd.dst = ScreenBounds(ctx.toScreen, ctx.rect);
    cmd.color = c;
    cmd.radius = radius * px;
    cmd.outlineWidth = outlineWidth * px;
    cmd.outlineColor = outlineColor;
    cmd.outlineColor.a *= c.a;
    if (shadowBlur > 0) {
        cmd.shadowBlur = shadowBlur * px;
        cmd.shadowOffset = {shadowOffset.x * px, -shadowOffset.y * px}; // y up -> screen y down
        cmd.shadowColor = shadowColor;
        cmd.shadowColor.a *= c.a; // fading the panel fades its shadow
    }
    ctx.out->Add(std::move(cmd));
}

} // namespace eng
