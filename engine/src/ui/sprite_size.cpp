/*
 * Finds a sprite's size by path: an installed lookup replaces the normal search, which tries
 * generated sprites before loading one.
 */
#include "engine/ui/sprite_size.h"

#include <utility>

#include "engine/sprite.h"
#include "engine_context.h"

namespace eng {
namespace {
UISpriteSizes::Lookup& Custom() {
    return Context().spriteSizes;
}
} // namespace

bool UISpriteSizes::Get(const std::string& path, int& width, int& height) {
    if (Custom()) return Custom()(path, width, height);
    std::shared_ptr<const Sprite> sprite = Sprites::FindGenerated(path);
    if (!sprite) sprite = Sprites::Load(path);
    // A missing sprite sets both sizes to 0 and makes the call return false.
    width = sprite ? sprite->width : 0;
    height = sprite ? sprite->height : 0;
    return width > 0 && height > 0;
}

void UISpriteSizes::SetLookup(Lookup lookup) {
    Custom() = std::move(lookup);
}

} // namespace eng
