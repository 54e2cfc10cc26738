/*
 * Builds a hidden dimming panel with a progress bar, then polls the scene manager's held switch to
 * show or hide it. The component sits on the host rather than on the panel it switches, so the
 * host stays active while the panel is off.
 */
#include "ui/LateFilesWait.h"

#include "engine/game_object.h"
#include "engine/late_files.h"
#include "engine/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_panel.h"
#include "engine/ui/ui.h"
#include "ui/TalCanvasScaler.h"
#include "ui/UIBuild.h"

LateFilesWait* LateFilesWait::Build() {
    eng::GameObject* canvas = eng::UI::CreateCanvas("LateFilesCanvas", kCanvasOrder);
    canvas->AddComponent<TalCanvasScaler>();
    eng::GameObject* host = UIBuild::Stretched("LateFilesWait", canvas->transform());
    auto* wait = host->AddComponent<LateFilesWait>();
    eng::GameObject* panel = UIBuild::Stretched("Panel", host->transform());
    panel->AddComponent<eng::Image>()->color = eng::Color::Hex(0x000000, 0.45f); // takes the taps
    eng::GameObject* bar = UIBuild::Element("Bar", panel->transform(), {0.5f, 0.5f}, {kBarWidth + 16, 52});
    UIBuild::Panel(bar, eng::Color::Hex(0x7a4a34), 26, 0)->raycastTarget = false;
    eng::GameObject* fill = UIBuild::Element("Fill", bar->transform(), {0, 0.5f}, {0, 36}, {8, 0});
    UIBuild::Panel(fill, eng::Color::Hex(0x5cc84a), 18, 0)->raycastTarget = false;
    panel->SetActive(false);
    wait->panel = panel;
    wait->fill = fill->GetComponent<eng::RectTransform>();
    return wait;
}

bool LateFilesWait::FrameIsIdle() const {
    // A panel still showing counts as busy, because one more Update is needed to hide it after the
    // switch clears.
    return !(panel && panel->activeSelf()) && eng::SceneManager::HeldSwitch().empty();
}

void LateFilesWait::Update() {
    const bool waiting = !eng::SceneManager::HeldSwitch().empty();
    if (panel && panel->activeSelf() != waiting) panel->SetActive(waiting);
    // A progress of 0.5 gives 280 units; a full 560 leaves 8 at both ends of the 576 wide bar.
    if (waiting && fill) fill->sizeDelta.x = kBarWidth * eng::LateFiles::progress();
}
