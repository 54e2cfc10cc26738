#include "ads/AdUiParts.h"

#include "engine/bitmap.h"
#include "engine/game_object.h"
#include "engine/sprite.h"
#include "engine/ui/ui.h"

namespace AdUi {
const char* const kFont = "Font/Quicksand-Bold";
const eng::Color kInk = eng::Color::Hex(0x4a2c17);

eng::GameObject* Element(const std::string& name, eng::Transform* parent, eng::Vec2 anchor, eng::Vec2 size,
                         eng::Vec2 position) {
    eng::GameObject* go = eng::UI::CreateElement(name, parent);
    go->GetComponent<eng::RectTransform>()->SetAnchorPoint(anchor, size, position);
    return go;
}

eng::GameObject* Stretch(const std::string& name, eng::Transform* parent, float inset) {
    eng::GameObject* go = eng::UI::CreateElement(name, parent);
    go->GetComponent<eng::RectTransform>()->StretchToParent(inset);
    return go;
}

eng::RoundedPanel* Panel(eng::GameObject* go, eng::Color color, float radius, float shadow) {
    auto* p = go->AddComponent<eng::RoundedPanel>();
    p->color = color;
    p->radius = radius;
    p->shadowBlur = shadow;
    p->shadowOffset = {0, -10};
    p->shadowColor = {0.05f, 0.03f, 0.02f, 0.45f};
    p->raycastTarget = false;
    return p;
}

eng::Text* Label(eng::GameObject* go, const std::string& text, float size, eng::Color color, float outline) {
    auto* t = go->AddComponent<eng::Text>();
    t->text = text;
    t->font = kFont;
    t->fontSize = size;
    t->color = color;
    t->outline = outline;
    t->raycastTarget = false;
    return t;
}

eng::Image* Picture(const std::string& name, eng::Transform* parent, const std::string& sprite,
                    eng::Vec2 size, eng::Vec2 position) {
    eng::GameObject* go = Element(name, parent, {0.5f, 0.5f}, size, position);
    auto* img = go->AddComponent<eng::Image>();
    img->sprite = sprite;
    img->preserveAspect = true;
    img->raycastTarget = false;
    return img;
}

std::string GradientSprite(const std::string& name, int w, int h, float radius, eng::Color top,
                           eng::Color bottom) {
    if (!eng::Sprites::FindGenerated(name)) {
        eng::RoundedRectStyle st;
        st.width = w;
        st.height = h;
        st.radius = radius;
        st.gradient = true;
        st.fill = top;
        st.fillBottom = bottom;
        eng::Sprites::CreateGenerated(name, eng::Bitmap::RoundedRect(st));
    }
    return name;
}

eng::GameObject* Pill(const std::string& name, eng::Transform* parent, eng::Vec2 size, eng::Vec2 position,
                      eng::Color top, eng::Color bottom, const std::string& text, float fontSize) {
    eng::GameObject* go = Element(name, parent, {0.5f, 0.5f}, size, position);
    auto* edge = Panel(go, bottom, size.y / 2, 12);
    edge->outlineWidth = 5;
    edge->outlineColor = eng::Color::White();
    edge->raycastTarget = true;
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    eng::Image* face =
        Picture("face", go->transform(),
                GradientSprite("ads/pill_" + name + std::to_string(w) + "x" + std::to_string(h), w, h - 10,
                               (h - 10) / 2.0f, top, bottom),
                {size.x - 10, size.y - 10});
    face->preserveAspect = false;
    Label(Stretch("Text", go->transform()), text, fontSize, eng::Color::White(), 3);
    return go;
}
} // namespace AdUi
