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
        eng::Sprites::CreateGenerated(name, eng::Bitmap::RoundedRect(st));
    }
    return name;
}
} // namespace UISprites
