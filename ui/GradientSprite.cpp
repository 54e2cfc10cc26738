#include "ui/GradientSprite.h"

#include "engine/bitmap.h"
#include "engine/sprite.h"

namespace UISprites {
std::string Gradient(const std::string& name, int width, int height, float radius, eng::Color top,
                     eng::Color bottom, float outline, eng::Color outlineColor) {
    if (!eng::Sprites::FindGenerated(name)) {
        eng::RoundedRectStyle st;
        st.width = width;
        st.height = height;
        st.radius = radius;
        st.gradient = true;
        st.fill = top;
        st.fillBottom = bottom;
        st.outlineWidth = outline;
        st.outlineColor = outlineColor;
        // Drawn when first shown: most faces belong to popups that a run may never open.
        int w = 0, h = 0;
        eng::Bitmap::RoundedRectSize(st, w, h);
        eng::Sprites::CreateGenerated(name, w, h, [st] { return eng::Bitmap::RoundedRect(st); });
    }
    return name;
}
} // namespace UISprites
