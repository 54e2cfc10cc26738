#include "ui/SaveWarning.h"

#include <string>

#include "engine/store.h"
#include "ui/NotificationPopup.h"

namespace {
// The damaged copy the player was told about (each recovery makes a new one).
std::string& ToldDamagedCopy() {
    thread_local std::string told;
    return told;
}
} // namespace

void SaveWarning::Start() {
    if (!NotificationPopup::instance) return; // keep the notice for a scene that can show it
    eng::KeyValueStore& store = eng::Store::Current();
    if (store.TakeCannotSaveNotice())
        NotificationPopup::instance->AddNotification(store.InUseElsewhere() ? kInUseText : kText);
    // Otherwise the player would only find their progress gone.
    if (store.openResult() == eng::KeyValueStore::OpenResult::Recovered &&
        store.damagedCopyPath() != ToldDamagedCopy()) {
        ToldDamagedCopy() = store.damagedCopyPath();
        NotificationPopup::instance->AddNotification(kDamagedText);
    }
}

void SaveWarning::Update() {
    Start();
}

double SaveWarning::SecondsUntilDue() const {
    return NotificationPopup::instance && eng::Store::Current().CannotSaveNoticeDue() ? 0 : kNeverDue;
}
