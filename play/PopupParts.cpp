#include "play/PopupParts.h"

#include "engine/component.h"
#include "engine/game_object.h"
#include "ui/NotificationPopup.h"
#include "ui/TalUIView.h"

namespace PopupParts {

void Show(eng::GameObject* part) {
    if (!part) return;
    part->SetActive(true);
    if (auto* view = part->GetComponent<TalUIView>()) view->ShowView();
}

void Show(eng::Component* part) {
    if (part) Show(part->gameObject());
}

void Hide(eng::GameObject* part) {
    if (!part) return;
    if (auto* view = part->GetComponent<TalUIView>())
        view->HideView();
    else
        part->SetActive(false);
}

void Hide(eng::Component* part) {
    if (part) Hide(part->gameObject());
}

void SetActive(eng::GameObject* part, bool active) {
    if (part) part->SetActive(active);
}

void SetActive(eng::Component* part, bool active) {
    if (part) part->gameObject()->SetActive(active);
}

void Toast(const char* text) {
    if (NotificationPopup::instance) NotificationPopup::instance->AddNotification(text);
}

} // namespace PopupParts
