/*
 * Keeps the list of live world drawables and turns it into draw commands for a camera. Each
 * drawable joins the shared list in Context() when constructed and leaves it when destroyed. Draw
 * puts the background first if the camera clears, then sorts the drawables that want drawing and
 * has each append its commands against the same WorldView.
 */
#include "engine/world_renderer.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/screen.h"
#include "engine/sorting_layers.h"
#include "engine_context.h"
#include "world_drawables.h"

namespace eng {

std::vector<WorldDrawable*>& WorldDrawables() {
    return Context().worldDrawables.all;
}

WorldDrawable::WorldDrawable() : serial_(Context().worldDrawables.nextSerial++) {
    WorldDrawables().push_back(this);
}

WorldDrawable::~WorldDrawable() {
    auto& all = WorldDrawables();
    // Erasing shifts the later entries down, so the list stays in creation order, which Draw needs
    // for ties.
    all.erase(std::find(all.begin(), all.end(), this));
}

WorldView WorldRenderer::ViewOf(const Camera& camera) {
    WorldView v;
    // A camera without a transform views from the origin.
    Vec3 p = camera.transform() ? camera.transform()->position() : Vec3{};
    v.center = p.xy();
    v.pixelsPerUnit = camera.pixelsPerUnit();
    v.screenW = static_cast<float>(Screen::width());
    v.screenH = static_cast<float>(Screen::height());
    return v;
}

void WorldRenderer::Draw(const Camera& camera, DrawList& out) {
    WorldView view = ViewOf(camera);
    if (camera.clearBackground) {
        DrawCommand bg;
        bg.kind = DrawCommand::Kind::Quad;
        bg.dst = {0, 0, view.screenW, view.screenH};
        bg.color = camera.backgroundColor;
        out.Add(std::move(bg));
    }
    struct Item {
        int layer, order;
        const WorldDrawable* d;
    };
    std::vector<Item> items;
    items.reserve(WorldDrawables().size());
    for (const WorldDrawable* d : WorldDrawables())
        if (d->ShouldDraw())
            items.push_back({SortingLayers::IndexOf(d->SortingLayer()), d->SortingOrder(), d});
    // The list is in creation order, so a stable sort keeps the older drawable below on ties.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        // Layer outranks order: layer 1, order 9 is drawn before, and so beneath, layer 2, order
        // 0.
        return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
    });
    for (const Item& it : items)
        it.d->AppendDraw(view, out);
}

} // namespace eng
