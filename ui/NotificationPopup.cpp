#include "ui/NotificationPopup.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "menu/SoundManager.h"

thread_local NotificationPopup* NotificationPopup::instance = nullptr;

void NotificationPopup::Awake() {
    instance = this;
    ItemNotification::RegisterTemplate();
}

void NotificationPopup::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void NotificationPopup::AddNotification(const std::string& content) {
    if (SoundManager::instance) SoundManager::instance->PlaySound_Notification();
    eng::GameObject* copy = itemNotification.Instantiate(transform());
    if (!copy) return; // Instantiate has logged the missing template
    auto* item = copy->GetComponent<ItemNotification>();
    if (!item) {
        eng::Log::Error("ui", "toast template \"" + itemNotification.path + "\" has no ItemNotification");
        eng::Destroy(copy);
        return;
    }
    item->ShowNotification(content);
}
