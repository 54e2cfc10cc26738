#include "ui/SaveWarning.h"

#include "engine/store.h"
#include "ui/NotificationPopup.h"

void SaveWarning::Start() {
    if (!NotificationPopup::instance) return; // keep the notice for a scene that can show it
    eng::KeyValueStore& store = eng::Store::Current();
    if (store.TakeCannotSaveNotice())
        NotificationPopup::instance->AddNotification(store.InUseElsewhere() ? kInUseText : kText);
}

void SaveWarning::Update() {
    Start();
}

double SaveWarning::SecondsUntilDue() const {
    return NotificationPopup::instance && eng::Store::Current().CannotSaveNoticeDue() ? 0 : kNeverDue;
}
