#pragma once
// The star chest: rolls two to four rewards (a full chest keeps its roll until paid), shakes, bursts open
// with light rays and particles, and gives the rewards for a rewarded video. Paying them empties the chest's
// stars; closing without the video gives nothing and leaves the chest full for another time. The claim turns
// on when a video is ready, also one that loads while the chest is open; with adverts off the claim pays
// without one.
#include <functional>
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/current.h"
#include "engine/tween.h"
#include "rewards/RewardRow.h"
#include "state/ConfigItemShopData.h"

namespace eng {
class GameObject;
class RectTransform;
class Text;
class Transform;
} // namespace eng
class TalUIButton;
class UIParticleBurst;

class ChestPopup : public eng::Component {
public:
    static thread_local eng::Current<ChestPopup> instance;

    TalUIButton* btnClose = nullptr;
    TalUIButton* btnWatchAds = nullptr;
    eng::GameObject* popup = nullptr;         // the panel with the reward row, with a TalUIView
    eng::Text* txtCaption = nullptr;          // what the claim asks for
    eng::GameObject* videoIcon = nullptr;     // on the claim button
    eng::RectTransform* claimLabel = nullptr; // the claim's text, beside the icon or centred without it
    eng::GameObject* lockGroup = nullptr;
    eng::GameObject* objLight = nullptr;
    eng::GameObject* objChest = nullptr;  // open
    eng::GameObject* objChest2 = nullptr; // closed, shakes first
    std::vector<std::shared_ptr<ConfigItemShopData>> listDatas;
    RewardTemplates templates;
    eng::Transform* contentReward = nullptr;
    UIParticleBurst* fx1 = nullptr;
    UIParticleBurst* fx2 = nullptr;
    UIParticleBurst* fx3 = nullptr;

    void Awake() override;
    void Start() override;
    // While open: the claim follows whether a video is ready, looked at a few times a second.
    void Update() override;
    double SecondsUntilDue() const override { return refreshIn_ > 0 ? refreshIn_ : 0; }
    void OnDestroy() override;

    // `onClosed` (the opener's) runs once the chest has closed.
    void OpenChestPopup(bool isFullStar, std::function<void()> onClosed = {});
    void InitViews();
    void InitListRewards();
    void InitView_ShowView();
    void SetRotateLight();
    void TouchClose();
    void TouchWatchAds();
    void WatchAds_Finished();
    void HidePopup_Finished();

private:
    std::function<void()> onClosed_;

public:
private:
    void RefreshClaim();
    eng::Sequence showSequence_;
    float refreshIn_ = 0;
    float claimLabelX_ = 0; // the label's place beside the icon, as built
};
