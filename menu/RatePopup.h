#pragma once
// The rating popup: asks the player to rate the game on its store page. "Like" stores that the
// player rated (the game then stops asking by itself) and opens the page; "close" stores nothing.
// One per scene (menu and play); `instance` is the current scene's.
#include "engine/current.h"
#include <functional>
#include <string>

#include "ui/PopupBase.h"

class TalUIButton;

class RatePopup : public PopupBase {
public:
    static thread_local eng::Current<RatePopup> instance;
    // How a link is opened; eng::OpenURL (no shell, http(s) only). Tests put a recorder here.
    static std::function<bool(const std::string&)> openLink;

    std::string rateLinkAndorid; // the game's store page
    TalUIButton* btnClose = nullptr;
    TalUIButton* btnLike = nullptr;

    RatePopup() { unlockWhenShown = false; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OpenRatePopup();
    void TouchClose();
    void TouchLike();
};
