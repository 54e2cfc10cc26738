#pragma once
// One toast: a strip with a line of text that rises 300 units and fades out, then destroys itself.
#include <string>

#include "engine/component.h"
#include "engine/tween.h"

namespace eng {
class Graphic;
class Text;
class Transform;
class GameObject;
} // namespace eng

class ItemNotification : public eng::Component {
public:
    static constexpr const char* kTemplatePath = "UI/ItemNotification";
    static constexpr float kDelay = 0.1f;        // seconds before the toast starts to go
    static constexpr float kDuration = 0.5f;     // seconds of rising and fading
    static constexpr float kRise = 300;          // canvas units
    static constexpr float kTwoLineHeight = 190; // canvas units, for a text of two lines

    eng::Graphic* bg = nullptr;      // the background strip
    eng::Text* txtContent = nullptr; // the line of text

    // Fills the text and starts the rise-and-fade; the object is destroyed 0.6 s later.
    void ShowNotification(const std::string& content);

    // Builds the default toast (dark rounded strip, white bold text) under `parent`.
    static eng::GameObject* Build(eng::Transform* parent);
    // Registers Build as the template kTemplatePath (once).
    static void RegisterTemplate();

private:
    eng::Sequence sequence_;
};
