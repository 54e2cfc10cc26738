/*
 * Builds the root that a screen's elements are parented to, and a hidden touch blocker for the
 * caller to switch on.
 */
#include "scenes/MenuWidgets.h"

#include "engine/game_object.h"
#include "engine/ui/ui.h"
#include "ui/SafeArea.h"
#include "ui/TalCanvasScaler.h"
#include "ui/UIBuild.h"

namespace MenuWidgets {

eng::Transform* CanvasRoot() {
    eng::GameObject* canvas = eng::UI::CreateCanvas("Canvas");
    canvas->AddComponent<TalCanvasScaler>();
    eng::GameObject* safe = UIBuild::Stretched("SafeArea", canvas->transform());
    safe->AddComponent<SafeArea>();
    return safe->transform();
}

eng::GameObject* LockGroup(eng::Transform* parent) {
    // The negative inset reaches 4000 units past the parent, so margins outside the safe area are
    // covered too.
    eng::GameObject* lock = UIBuild::Stretched("lockGroup", parent, -4000);
    lock->AddComponent<eng::Image>()->color = eng::Color::Clear();
    lock->SetActive(false);
    return lock;
}

} // namespace MenuWidgets
