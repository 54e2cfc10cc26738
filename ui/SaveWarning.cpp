/*
 * Polls the current save store, in Start and again each Update, and brings the strip and the
 * toasts in line with it. The cannot-save notice is taken from the store, while the damaged save
 * is remembered here by the path of its copy. SecondsUntilDue compares the same states to tell
 * whether a frame is needed.
 */
#include "ui/SaveWarning.h"

#include <string>

#include "engine/game_object.h"
#include "engine/store.h"
#include "engine/ui/rounded_panel.h"
#include "ui/NotificationPopup.h"
#include "ui/UIBuild.h"

namespace {
// The damaged copy the player was told about (each recovery makes a new one).
std::string& ToldDamagedCopy() {
    // Kept outside the component, so the next scene's SaveWarning does not repeat the toast for
    // the same copy.
    thread_local std::string told;
    return told;
}
} // namespace

SaveWarning* SaveWarning::AddTo(eng::GameObject* toasts) {
    auto* warning = toasts->AddComponent<SaveWarning>();
    eng::GameObject* strip =
        UIBuild::Element("SaveInUseStrip", toasts->transform(), {0.5f, 1}, {900, 58}, {0, -236});
    auto* pill = UIBuild::Panel(strip, eng::Color::Hex(0x7a1f2b, 0.92f), 29, 0);
    pill->raycastTarget = false;
    UIBuild::Label(strip->transform(), "Text", kInUseStripText, 32, eng::Color::White(), 0);
    strip->SetActive(false);
    warning->inUseStrip = strip;
    return warning;
}

bool SaveWarning::StripShouldShow() const {
    return eng::Store::Current().InUseElsewhere();
}

void SaveWarning::Start() {
    if (inUseStrip && inUseStrip->activeSelf() != StripShouldShow()) inUseStrip->SetActive(StripShouldShow());
    if (!NotificationPopup::instance) return; // keep the notice for a scene that can show it
    eng::KeyValueStore& store = eng::Store::Current();
    if (store.TakeCannotSaveNotice())
        NotificationPopup::instance->AddNotification(store.InUseElsewhere() ? kInUseText : kText);
    // Otherwise the player would only find their progress gone.
    if (store.openResult() == eng::KeyValueStore::OpenResult::Recovered &&
        store.damagedCopyPath() != ToldDamagedCopy()) {
        // Recorded at once, because Update runs Start again next frame and must find the paths
        // equal.
        ToldDamagedCopy() = store.damagedCopyPath();
        NotificationPopup::instance->AddNotification(kDamagedText);
    }
}

void SaveWarning::Update() {
    Start();
}

// A due notice counts only when a popup exists: without one Start returns before taking it, and
// asking for frames would achieve nothing.
double SaveWarning::SecondsUntilDue() const {
    if (inUseStrip && inUseStrip->activeSelf() != StripShouldShow()) return 0;
    return NotificationPopup::instance && eng::Store::Current().CannotSaveNoticeDue() ? 0 : kNeverDue;
}
