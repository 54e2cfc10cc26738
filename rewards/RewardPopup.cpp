/*
 * Shows a list of rewards and hands them out when the player closes the popup, or doubled after a
 * video. OpenRewardPopup stores the list and the opener's callbacks, InitViews resets the screen,
 * and a timed sequence brings in panel, light, items and buttons. Both ways out collect first,
 * then lock the screen and hide the panel; when the hide completes, HidePopup_Finished tells the
 * opener and switches the object off.
 */
#include "rewards/RewardPopup.h"

#include "engine/game_object.h"
#include "engine/motion.h"
#include "engine/single_instance.h"
#include "menu/SoundManager.h"
#include "rewards/RewardCalls.h"
#include "state/AdsGateway.h"
#include "ui/TalUIButton.h"
#include "ui/TalUIView.h"

thread_local eng::Current<RewardPopup> RewardPopup::instance;

namespace {
TalUIView* ViewOf(eng::GameObject* go) {
    return go ? go->GetComponent<TalUIView>() : nullptr;
}
// Takes a pointer to the play method, so the test for a missing SoundManager stands in one place.
void Sound(void (SoundManager::*play)()) {
    if (SoundManager::instance) (SoundManager::instance->*play)();
}
} // namespace

void RewardPopup::Awake() {
    eng::ClaimSingleInstance(instance, this, false);
}

void RewardPopup::OnDestroy() {
    eng::ReleaseSingleInstance(instance, this);
}

void RewardPopup::Start() {
    if (btnClose) btnClose->OnPointerClickCallBack_Completed.AddListener([this] { TouchClose(); });
    if (btnWatchAds) btnWatchAds->OnPointerClickCallBack_Completed.AddListener([this] { TouchWatchAds(); });
    if (TalUIView* v = ViewOf(popup))
        v->HideBehavior.onCallback_Completed.AddListener([this] { HidePopup_Finished(); });
}

void RewardPopup::OpenRewardPopup(const std::vector<std::shared_ptr<ConfigItemShopData>>& _listDatas,
                                  bool _isShowCollectx2, RewardPopupCompletion done) {
    listDatas = _listDatas;
    done_ = std::move(done);
    gameObject()->SetActive(true);
    isShowCollectx2 = _isShowCollectx2;
    InitViews();
}

void RewardPopup::InitViews() {
    Sound(&SoundManager::PlaySound_Reward);
    if (lockGroup) lockGroup->SetActive(false);
    if (popup) popup->SetActive(false);
    if (btnClose) btnClose->gameObject()->SetActive(false);
    if (btnWatchAds) btnWatchAds->gameObject()->SetActive(false);
    RewardRow::Clear(contentReward);
    // Scaled to nothing so that the sequence can grow it to 1 from 0.2 s on.
    if (objLight) objLight->transform()->SetLocalScale({0, 0, 0});
    InitListRewards();
    InitView_ShowView();
}

void RewardPopup::InitListRewards() {
    RewardRow::InitListRewards(templates, contentReward, listDatas);
}

void RewardPopup::InitView_ShowView() {
    // A sequence left from an earlier opening would otherwise run its callbacks into this one.
    showSequence_.Kill();
    eng::Sequence s = eng::Tweens::NewSequence(this);
    s.InsertCallback(0.1f, [this] {
        if (TalUIView* v = ViewOf(popup)) v->ShowView();
    });
    s.InsertCallback(0.2f, [this] {
        if (objLight)
            eng::DOScale(objLight->transform(), 1, eng::Motion::Seconds(0.3f)).SetEase(eng::Ease::OutBack);
    });
    s.InsertCallback(0.6f, [this] {
        SetRotateLight();
        RewardRow::ShowItems(contentReward, true);
    });
    s.InsertCallback(1.0f, [this] {
        if (btnClose) btnClose->gameObject()->GetComponent<TalUIView>()->ShowView();
        // The video button was hidden by InitViews and comes back only when the opener offered the
        // doubling.
        if (btnWatchAds && isShowCollectx2) btnWatchAds->gameObject()->GetComponent<TalUIView>()->ShowView();
    });
    showSequence_ = s;
}

void RewardPopup::SetRotateLight() {
    if (objLight) RewardRow::SetRotateLight(objLight->transform());
}

void RewardPopup::TouchClose() {
    Sound(&SoundManager::PlaySound_Cash);
    Collect(false);
    // Stays on until the next InitViews, through the 0.1 s wait and the hide, since another run of
    // TouchClose would collect again.
    if (lockGroup) lockGroup->SetActive(true);
    StartCoroutine(HideLater());
}

eng::Routine RewardPopup::HideLater() {
    co_await eng::WaitForSeconds(0.1f);
    if (TalUIView* v = ViewOf(popup)) v->HideView();
}

void RewardPopup::TouchWatchAds() {
    RewardCalls::WatchAdsForReward(this, lockGroup, "RewardPopUp", [this] { WatchAds_Finished(); });
}

void RewardPopup::WatchAds_Finished() {
    Sound(&SoundManager::PlaySound_Cash);
    // Doubled before Collect, so Grant pays the new amounts: 5 becomes 10. The objects are shared
    // with the opener's list, so an onCollected handler that reads them finds them doubled
    // already.
    for (const auto& reward : listDatas)
        reward->countItem *= 2;
    Collect(true);
    if (lockGroup) lockGroup->SetActive(true);
    if (TalUIView* v = ViewOf(popup)) v->HideView();
}

void RewardPopup::HidePopup_Finished() {
    if (objLight) eng::Tweens::Kill(objLight->transform());
    // Taken first: the opener may open the popup again from its call.
    const RewardPopupCompletion done = std::move(done_);
    done_ = {};
    if (done.onClosed) done.onClosed();
    gameObject()->SetActive(false);
}

void RewardPopup::Collect(bool twice) {
    // An onCollected handler takes over the paying and learns from `twice` whether a video was
    // watched; without one the list is granted here.
    if (done_.onCollected)
        done_.onCollected(twice);
    else
        RewardRow::Grant(listDatas);
}
