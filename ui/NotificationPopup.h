#pragma once
// The scene's toast host: AddNotification shows a line that rises and fades on its own. Toasts do not
// queue; each call makes a new one at the template's position.
#include <string>

#include "engine/assets.h"
#include "engine/component.h"
#include "engine/current.h"
#include "ui/ItemNotification.h"

class NotificationPopup : public eng::Component {
public:
    static thread_local eng::Current<NotificationPopup>
        instance; // the host of the current scene (the last one created)

    // The toast copied for each notification; the default look unless the scene sets another.
    eng::Template itemNotification{ItemNotification::kTemplatePath};

    // Plays the notification sound and shows one toast with `content`.
    void AddNotification(const std::string& content);

    void Awake() override;
    void OnDestroy() override;
};
