/*
 * Combines the enabled CanvasGroups found from an object up through its ancestors into one alpha
 * and one interactable answer.
 */
#include "engine/ui/canvas_group.h"

#include <nlohmann/json.hpp>

#include "engine/game_object.h"

namespace eng {

void CanvasGroup::Describe(nlohmann::json& entry) const {
    entry["groupAlpha"] = alpha;
    entry["groupInteractable"] = interactable;
    entry["groupBlocksRaycasts"] = blocksRaycasts;
}

namespace UIGroups {

// Alphas multiply: 0.5 on the object and 0.5 on its parent give 0.25. A group with
// ignoreParentGroups still counts itself and cuts off those above it. A null object gives 1.
float AlphaOf(const GameObject* object) {
    float alpha = 1;
    for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
        const CanvasGroup* g = t->gameObject()->GetComponent<CanvasGroup>();
        if (!g || !g->enabled()) continue;
        alpha *= g->alpha;
        if (g->ignoreParentGroups) break;
    }
    return alpha;
}

bool InteractableAt(const GameObject* object) {
    for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
        const CanvasGroup* g = t->gameObject()->GetComponent<CanvasGroup>();
        if (!g || !g->enabled()) continue;
        // Tested before ignoreParentGroups, so a group that ignores its parents can still switch
        // itself off.
        if (!g->interactable) return false;
        if (g->ignoreParentGroups) break;
    }
    return true;
}

} // namespace UIGroups
} // namespace eng
