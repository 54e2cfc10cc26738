#include "ui/SaveWarning.h"

#include "engine/store.h"
#include "ui/NotificationPopup.h"

void SaveWarning::Start() {
    if (!NotificationPopup::instance) return; // keep the notice for a scene that can show it
    if (eng::Store::Current().TakeCannotSaveNotice()) NotificationPopup::instance->AddNotification(kText);
}
