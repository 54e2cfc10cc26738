/*
 * Builds UI objects in layers: Element and Stretched create an object and place its rectangle,
 * while Label and Picture put one graphic component on top of that. Panel creates no object and
 * decorates the one the caller passes in.
 */
#include "ui/UIBuild.h"

#include "engine/game_object.h"
#include "engine/ui/ui.h"

namespace UIBuild {
const char* const kFont = "Font/Quicksand-Bold";

eng::GameObject* Element(const std::string& name, eng::Transform* parent, eng::Vec2 anchor, eng::Vec2 size,
                         eng::Vec2 position) {
    eng::GameObject* go = eng::UI::CreateElement(name, parent);
    go->GetComponent<eng::RectTransform>()->SetAnchorPoint(anchor, size, position);
    return go;
}

eng::GameObject* Stretched(const std::string& name, eng::Transform* parent, float inset) {
    eng::GameObject* go = eng::UI::CreateElement(name, parent);
    go->GetComponent<eng::RectTransform>()->StretchToParent(inset);
    return go;
}

eng::Text* Label(eng::Transform* parent, const std::string& name, const std::string& text, float size,
                 eng::Color color, float outline) {
    // The label gets its parent's full rectangle, so its place and bounds are set by choosing the
    // parent.
    auto* t = Stretched(name, parent)->AddComponent<eng::Text>();
    t->text = text;
    t->font = kFont;
    t->fontSize = size;
    t->color = color;
    t->outline = outline;
    // As a target, the label would cover its whole parent and could take the taps meant for it.
    t->raycastTarget = false;
    return t;
}

eng::Image* Picture(const std::string& name, eng::Transform* parent, const std::string& sprite,
                    eng::Vec2 size, eng::Vec2 position) {
    // Anchored at the parent's centre, so position {0, 0} centres the picture.
    auto* img = Element(name, parent, {0.5f, 0.5f}, size, position)->AddComponent<eng::Image>();
    img->sprite = sprite;
    img->preserveAspect = true;
    img->raycastTarget = false;
    return img;
}

eng::RoundedPanel* Panel(eng::GameObject* go, eng::Color color, float radius, float shadow) {
    auto* p = go->AddComponent<eng::RoundedPanel>();
    p->color = color;
    p->radius = radius;
    p->shadowBlur = shadow;
    // Only the blur varies by caller; a shadow of 0 still leaves this offset and tint set.
    p->shadowOffset = {0, -8};
    p->shadowColor = {0.12f, 0.08f, 0.05f, 0.35f};
    return p;
}
} // namespace UIBuild
