#pragma once
// Draws a sprite at its object's transform, on a sorting layer with an order in that layer.
#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/sprite.h"
#include "engine/world_renderer.h"

namespace eng {

class SpriteRenderer : public Component, public WorldDrawable {
public:
    std::shared_ptr<const Sprite> sprite; // nothing is drawn while empty
    Color color = Color::White();         // tint and alpha
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool flipX = false, flipY = false;
    Vec2 size{0, 0}; // draw size in world units before the transform's scale; 0 = the sprite's own
    // No picture: `size` filled with `color` (a dimming panel bigger than the screen costs no picture
    // of its drawn size).
    bool plainFill = false;

    // Loads the sprite at an asset path (nullptr and a log line when missing).
    void SetSprite(const std::string& path);
    // World size of the drawn picture at scale 1.
    Vec2 drawSize() const;

    bool ShouldDraw() const override;
    const std::string& SortingLayer() const override { return sortingLayerName; }
    int SortingOrder() const override { return sortingOrder; }
    void AppendDraw(const WorldView& view, DrawList& out) const override;
    void Describe(nlohmann::json& entry) const override;
};

} // namespace eng
