#pragma once
// The rating popup: asks the player to rate the game on its store page. "Like" stores that the
// player rated (the game then stops asking by itself) and opens the page; "close" stores nothing.
// One per scene (menu and play); `instance` is the current scene's.
#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/tween.h"

namespace eng {
class GameObject;
}
class TalUIButton;

class RatePopup : public eng::Component {
public:
    static RatePopup* instance;
    // How a link is opened; eng::OpenURL (no shell, http(s) only). Tests put a recorder here.
    static std::function<bool(const std::string&)> openLink;

    std::string rateLinkAndorid; // the game's store page
    eng::GameObject* popup = nullptr;
    TalUIButton* btnClose = nullptr;
    TalUIButton* btnLike = nullptr;
    eng::GameObject* lockGroup = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OpenRatePopup();
    void TouchClose();
    void TouchLike();
    void PopupHideView_Finished();

private:
    eng::Sequence timeline_;
    bool opened_ = false;
};
