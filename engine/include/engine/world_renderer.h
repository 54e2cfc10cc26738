#pragma once
// Draws the world: every visible sprite renderer and particle burst, sorted by sorting layer, order in
// layer and creation, seen through the main camera. Each enabled camera adds a draw pass at order 0;
// only the main camera's pass draws.
#include <string>

#include "engine/draw_list.h"
#include "engine/math.h"

namespace eng {

class Camera;

// How the world maps to the screen for one frame.
struct WorldView {
    Vec2 center;         // world point at the screen centre
    float pixelsPerUnit; // screen pixels per world unit
    float screenW, screenH;
    Vec2 ToScreen(Vec2 world) const {
        return {(world.x - center.x) * pixelsPerUnit + screenW / 2,
                screenH / 2 - (world.y - center.y) * pixelsPerUnit};
    }
};

// Base of everything the world renderer draws; registers itself for the frame's lifetime.
class WorldDrawable {
public:
    WorldDrawable();
    virtual ~WorldDrawable();
    WorldDrawable(const WorldDrawable&) = delete;
    WorldDrawable& operator=(const WorldDrawable&) = delete;

    virtual bool ShouldDraw() const = 0;
    virtual const std::string& SortingLayer() const = 0;
    virtual int SortingOrder() const = 0;
    // Appends this drawable's commands in screen pixels.
    virtual void AppendDraw(const WorldView& view, DrawList& out) const = 0;
    unsigned long long creationSerial() const { return serial_; }

private:
    unsigned long long serial_;
};

class WorldRenderer {
public:
    // Appends the background fill and every visible drawable in draw order, through `camera`.
    static void Draw(const Camera& camera, DrawList& out);
    // The view of `camera` on the current screen.
    static WorldView ViewOf(const Camera& camera);
};

} // namespace eng
