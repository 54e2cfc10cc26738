/*
 * Builds the advert views' pill from three layers: a white-outlined panel with half-circle ends, a
 * gradient face laid inside it, and the label on top.
 */
#include "ads/AdUiParts.h"

#include "engine/game_object.h"
#include "engine/ui/ui.h"
#include "ui/GradientSprite.h"
#include "ui/UIBuild.h"

namespace AdUi {
const eng::Color kInk = eng::Color::Hex(0x4a2c17);

eng::GameObject* Pill(const std::string& name, eng::Transform* parent, eng::Vec2 size, eng::Vec2 position,
                      eng::Color top, eng::Color bottom, const std::string& text, float fontSize) {
    eng::GameObject* go = UIBuild::Element(name, parent, {0.5f, 0.5f}, size, position);
    auto* edge = UIBuild::Panel(go, bottom, size.y / 2, 12);
    edge->outlineWidth = 5;
    edge->outlineColor = eng::Color::White();
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    // For a 200 x 70 pill the face is drawn 200 x 60 with radius 30, then shown at 190 x 60, which
    // leaves a 5-unit rim; preserveAspect is off so that it may be squeezed to fit.
    const std::string face =
        UISprites::Gradient("ads/pill_" + std::to_string(w) + "x" + std::to_string(h) + name, w, h - 10,
                            (h - 10) / 2.0f, top, bottom);
    UIBuild::Picture("face", go->transform(), face, {size.x - 10, size.y - 10})->preserveAspect = false;
    UIBuild::Label(go->transform(), "Text", text, fontSize, eng::Color::White(), 3);
    return go;
}
} // namespace AdUi
