#include "ui/NotificationPopup.h"

#include <vector>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/named_values.h"
#include "menu/SoundManager.h"

thread_local eng::Current<NotificationPopup> NotificationPopup::instance;

namespace {
// What the toasts said, for a client that looks less often than a toast lasts.
struct ToastRecord {
    int count = 0;
    std::vector<std::string> last; // the most recent few, oldest first
};
thread_local ToastRecord g_toasts;
constexpr std::size_t kToastsKept = 8;
} // namespace

void NotificationPopup::Awake() {
    instance.Claim(this);
    ItemNotification::RegisterTemplate();
    eng::NamedValues::Register("ui.toasts", [] {
        return nlohmann::json{{"count", g_toasts.count}, {"last", g_toasts.last}};
    });
}

void NotificationPopup::OnDestroy() {
    instance.Release(this);
}

void NotificationPopup::AddNotification(const std::string& content) {
    ++g_toasts.count;
    g_toasts.last.push_back(content);
    if (g_toasts.last.size() > kToastsKept) g_toasts.last.erase(g_toasts.last.begin());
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
