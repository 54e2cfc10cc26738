#pragma once
// Settings for a whole subtree: alpha multiplies every graphic below; interactable = false makes the
// buttons, sliders and scroll areas below ignore input; blocksRaycasts = false lets the pointer pass
// through the subtree to what lies behind.
#include "engine/component.h"

namespace eng {

// Every control looks for one on each of its parents every frame: it is found by its kind bit
// (GameObject::As).
class CanvasGroup final : public Component {
public:
    using KindOwner = CanvasGroup;
    static constexpr std::uint8_t kKind = kCanvasGroup;
    CanvasGroup() { MarkKind(kKind); }
    float alpha = 1; // 0..1
    bool interactable = true;
    bool blocksRaycasts = true;
    // A nested group multiplies with the groups above unless this is set.
    bool ignoreParentGroups = false;

    void Describe(nlohmann::json& entry) const override;
};

namespace UIGroups {
// Product of the group alphas from `object` up to its canvas.
float AlphaOf(const GameObject* object);
// False when a CanvasGroup on the object or above is not interactable.
bool InteractableAt(const GameObject* object);
} // namespace UIGroups

} // namespace eng
