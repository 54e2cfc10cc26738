#pragma once
// The star chest: rolls two to four rewards, shakes, bursts open with light rays and particles, and
// gives the rewards for a rewarded video. Closing without the video gives nothing.
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/tween.h"
#include "rewards/RewardRow.h"
#include "state/ConfigItemShopData.h"

namespace eng {
class GameObject;
class Transform;
} // namespace eng
class TalUIButton;
class UIParticleBurst;

class ChestPopup : public eng::Component {
public:
    static ChestPopup* instance;

    TalUIButton* btnClose = nullptr;
    TalUIButton* btnWatchAds = nullptr;
    eng::GameObject* popup = nullptr; // the panel with the reward row, with a TalUIView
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
    void OnDestroy() override;

    void OpenChestPopup(bool isFullStar);
    void InitViews();
    void InitListRewards();
    void InitView_ShowView();
    void SetRotateLight();
    void TouchClose();
    void TouchWatchAds();
    void WatchAds_Finished();
    void HidePopup_Finished();

private:
    eng::Sequence showSequence_;
};
