/*
 * Gives each enabled canvas a draw pass and turns its UI tree into draw commands. OnEnable takes a
 * fresh serial, registers the canvas and installs the UI pointer; the pass then calls
 * BuildDrawList, which walks the tree and lets each graphic add its own commands. The registry and
 * the serial counter live in the engine context and are shared by all canvases. A nonzero passId_
 * also serves as the mark of being registered.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/screen.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_pointer.h"
#include "engine_context.h"
#include "ui_tree.h"

namespace eng {
namespace {
using Registered = CanvasState::Registered;
std::vector<Registered>& Registry() {
    return Context().canvases.list;
}
} // namespace

// The pass takes its order when it is added, so a registered canvas has to be removed and added
// again. The enable serial is kept, so ActiveCanvases still ranks it among equals by when it was
// enabled.
void Canvas::SetSortingOrder(int order) {
    if (order == sortingOrder_) return;
    sortingOrder_ = order;
    if (passId_) {
        Unregister();
        Register();
    }
}

float Canvas::scaleFactor() const {
    const CanvasScaler* scaler = gameObject()->GetComponent<CanvasScaler>();
    return scaler && scaler->enabled() ? scaler->scaleFactor() : 1.0f;
}

// The screen in canvas units: 1920 pixels at a scale of 1.5 are 1280 units.
Vec2 Canvas::size() const {
    float s = scaleFactor();
    return {Screen::width() / s, Screen::height() / s};
}

void Canvas::BuildDrawList(DrawList& out) const {
    UIWalker walker;
    const float scale = scaleFactor();
    walker.enter = [&out, scale](const UINode& node) {
        if (node.alpha <= 0) return false; // nothing below can show (hits still count, see Raycast)
        // The clip is pushed before the node's own graphics are added, so it holds for them as
        // well; `leave` adds the matching pop.
        if (node.masks) {
            DrawCommand clip;
            clip.kind = DrawCommand::Kind::PushClip;
            clip.dst = node.clip;
            out.Add(std::move(clip));
        }
        if (node.graphicCount > 0) {
            UIDrawContext ctx;
            ctx.out = &out;
            ctx.toScreen = node.toScreen;
            ctx.rect = node.rect;
            ctx.alpha = node.alpha;
            ctx.scaleFactor = scale;
            for (int i = 0; i < node.graphicCount; ++i)
                node.graphics[i]->Populate(ctx);
        }
        return true;
    };
    walker.leave = [&out](const UINode& node) {
        if (!node.masks) return;
        DrawCommand pop;
        pop.kind = DrawCommand::Kind::PopClip;
        out.Add(std::move(pop));
    };
    WalkCanvas(*this, walker);
}

// Lowest sorting order first; among equal orders the canvas enabled earlier comes first. The weak
// pointer is tested before the raw one is used, since an entry may outlast its canvas.
std::vector<Canvas*> Canvas::ActiveCanvases() {
    std::vector<Canvas*> out;
    for (const Registered& r : Registry())
        if (!r.canvas.expired() && r.raw->isActiveAndEnabled()) out.push_back(r.raw);
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder_ != b->sortingOrder_) return a->sortingOrder_ < b->sortingOrder_;
        return a->enableSerial_ < b->enableSerial_;
    });
    return out;
}

void Canvas::Awake() {
    if (!gameObject()->GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    enableSerial_ = ++Context().canvases.enableSerial;
    Register();
    UIPointer::InstallInEngine();
}

void Canvas::OnDisable() {
    Unregister();
}

void Canvas::OnDestroy() {
    Unregister();
}

// Does nothing when a pass exists already, so a canvas cannot be listed or drawn twice.
void Canvas::Register() {
    if (passId_) return;
    auto& reg = Registry();
    reg.erase(std::remove_if(reg.begin(), reg.end(), [](const Registered& r) { return r.canvas.expired(); }),
              reg.end());
    reg.push_back({weak_from_this(), this});
    // A weak pointer, so that the pass does not keep the canvas alive.
    std::weak_ptr<Component> self = weak_from_this();
    passId_ = DrawPasses::Add(kBasePassOrder + sortingOrder_, [self](DrawList& out) {
        // The pass may outlive the canvas when the engine is torn down without disabling it.
        if (auto c = self.lock(); c && !c->IsDestroyed() && c->isActiveAndEnabled())
            static_cast<const Canvas*>(c.get())->BuildDrawList(out);
    });
}

// May be called again after OnDisable: with passId_ at 0 there is no pass to remove and only the
// registry is swept.
void Canvas::Unregister() {
    if (passId_) DrawPasses::Remove(passId_);
    passId_ = 0;
    auto& reg = Registry();
    reg.erase(std::remove_if(reg.begin(), reg.end(),
                             [this](const Registered& r) { return r.raw == this || r.canvas.expired(); }),
              reg.end());
}

void Canvas::Describe(nlohmann::json& entry) const {
    entry["canvasSortingOrder"] = sortingOrder_;
}

} // namespace eng
