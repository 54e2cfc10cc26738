#pragma once
// The won-rewards screen: shows the rewards it is given (the caller's records themselves) and grants
// them on collect; collect twice doubles them for a rewarded video.
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/current.h"
#include "engine/routine.h"
#include "engine/tween.h"
#include "rewards/RewardRow.h"
#include "state/ConfigItemShopData.h"
#include "ui/RewardScreens.h"

namespace eng {
class GameObject;
class Transform;
class Text;
} // namespace eng
class TalUIButton;

class RewardPopup : public eng::Component {
public:
    static thread_local eng::Current<RewardPopup> instance;

    TalUIButton* btnClose = nullptr;    // collect
    TalUIButton* btnWatchAds = nullptr; // collect twice by video
    eng::GameObject* popup = nullptr;
    eng::GameObject* lockGroup = nullptr;
    eng::GameObject* objLight = nullptr;
    eng::Transform* contentReward = nullptr;
    eng::Text* txtCollect = nullptr;
    std::vector<std::shared_ptr<ConfigItemShopData>> listDatas;
    RewardTemplates templates;
    bool isShowCollectx2 = true;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // `done` tells the opener of the collection and the close (RewardPopupCompletion).
    void OpenRewardPopup(const std::vector<std::shared_ptr<ConfigItemShopData>>& _listDatas,
                         bool _isShowCollectx2, RewardPopupCompletion done = {});
    void InitViews();
    void InitListRewards();
    void InitView_ShowView();
    void SetRotateLight();
    void TouchClose();
    void TouchWatchAds();
    void WatchAds_Finished();
    void HidePopup_Finished();

private:
    eng::Routine HideLater();
    eng::Sequence showSequence_;
    RewardPopupCompletion done_;
    // Grants (or has the opener grant) the rewards, once or twice.
    void Collect(bool twice);
};
