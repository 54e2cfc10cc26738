#include "rewards/ChestPopup.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/lang.h"
#include "engine/motion.h"
#include "engine/random.h"
#include "engine/single_instance.h"
#include "engine/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menu/SoundManager.h"
#include "rewards/RewardCalls.h"
#include "rewards/UIParticleBurst.h"
#include "rewards/UIPunch.h"
#include "state/AdsGateway.h"
#include "state/Config.h"
#include "ui/TalUIButton.h"
#include "ui/TalUIView.h"

thread_local eng::Current<ChestPopup> ChestPopup::instance;

namespace {
TalUIView* ViewOf(eng::GameObject* go) {
    return go ? go->GetComponent<TalUIView>() : nullptr;
}
TalUIView* ViewOf(eng::Component* c) {
    return c ? ViewOf(c->gameObject()) : nullptr;
}
std::shared_ptr<ConfigItemShopData> Reward(Config::SHOPITEM type, int count) {
    auto d = std::make_shared<ConfigItemShopData>();
    d->shopItemType = type;
    d->countItem = count;
    d->price = 0;
    return d;
}
// Coins, a hint or two for a full chest, maybe an undo and a shuffle.
std::vector<ConfigItemShopData> Roll(bool isFullStar) {
    using S = Config::SHOPITEM;
    std::vector<ConfigItemShopData> roll;
    const auto add = [&roll](S type, int count) {
        if (count >= 1) roll.push_back({type, count, 0});
    };
    add(S::COIN, eng::Random::Range(50, 100));
    add(S::UNDO, eng::Random::Range(0, 2));
    add(S::SUGGEST, isFullStar ? eng::Random::Range(1, 3) : eng::Random::Range(0, 2));
    add(S::SHUFFLE, eng::Random::Range(0, 2));
    return roll;
}
void Burst(UIParticleBurst* fx) {
    if (!fx) return;
    fx->gameObject()->SetActive(true);
    fx->Play();
}
} // namespace

void ChestPopup::Awake() {
    eng::ClaimSingleInstance(instance, this, false);
}

void ChestPopup::OnDestroy() {
    eng::ReleaseSingleInstance(instance, this);
}

void ChestPopup::Start() {
    if (claimLabel) claimLabelX_ = claimLabel->anchoredPosition.x;
    if (btnClose) btnClose->OnPointerClickCallBack_Completed.AddListener([this] { TouchClose(); });
    if (btnWatchAds) {
        btnWatchAds->OnPointerClickCallBack_Completed.AddListener([this] { TouchWatchAds(); });
        // Greyed while no video is ready; a tap then says so, as the other video buttons do.
        btnWatchAds->OnPointerClickRefused.AddListener([] {
            if (!AdsGateway::AdvertsOff() && !AdsGateway::instance().isRewardAds_Avaiable())
                RewardCalls::Toast(N_("No Video Available!"));
        });
    }
    if (TalUIView* v = ViewOf(popup))
        v->HideBehavior.onCallback_Completed.AddListener([this] { HidePopup_Finished(); });
}

void ChestPopup::OpenChestPopup(bool isFullStar, std::function<void()> onClosed) {
    onClosed_ = std::move(onClosed);
    // A new chest holds only its own rewards, never those of an earlier opening.
    listDatas.clear();
    // A full chest keeps its first roll until it is paid: closing and reopening shows the same rewards.
    std::vector<ConfigItemShopData> roll =
        isFullStar ? Config::GetChestRoll() : std::vector<ConfigItemShopData>{};
    if (roll.empty()) {
        roll = Roll(isFullStar);
        if (isFullStar) Config::SetChestRoll(roll);
    }
    for (const ConfigItemShopData& r : roll)
        listDatas.push_back(Reward(r.shopItemType, r.countItem));
    gameObject()->SetActive(true);
    InitViews();
}

void ChestPopup::InitViews() {
    if (SoundManager::instance) SoundManager::instance->PlaySound_Popup();
    if (lockGroup) lockGroup->SetActive(false);
    if (popup) popup->SetActive(false);
    // With adverts off no video can ever come: the claim pays the chest without one.
    const bool noVideo = AdsGateway::AdvertsOff();
    if (txtCaption) txtCaption->text = noVideo ? N_("Claim your rewards!") : N_("Watch a video to claim!");
    if (videoIcon) videoIcon->SetActive(!noVideo);
    if (claimLabel) claimLabel->anchoredPosition.x = noVideo ? 0 : claimLabelX_;
    if (btnWatchAds) btnWatchAds->gameObject()->SetActive(false);
    RefreshClaim();
    if (btnClose) btnClose->gameObject()->SetActive(false);
    RewardRow::Clear(contentReward);
    InitListRewards();
    InitView_ShowView();
}

void ChestPopup::Update() {
    refreshIn_ -= eng::Time::unscaledDeltaTime();
    if (refreshIn_ > 0) return;
    refreshIn_ = 0.25f;
    // Not while a video runs or the popup closes.
    if (!lockGroup || !lockGroup->activeSelf()) RefreshClaim();
}

void ChestPopup::RefreshClaim() {
    if (!btnWatchAds) return;
    // Asking also starts loading a video when none is loaded.
    btnWatchAds->SetInteractable(AdsGateway::AdvertsOff() || AdsGateway::instance().isRewardAds_Avaiable());
}

void ChestPopup::InitListRewards() {
    RewardRow::InitListRewards(templates, contentReward, listDatas);
}

void ChestPopup::InitView_ShowView() {
    showSequence_.Kill();
    // The open chest and its light grow in from nothing after the burst.
    if (objLight) objLight->transform()->SetLocalScale({0, 0, 0});
    if (objChest) objChest->transform()->SetLocalScale({0, 0, 0});
    for (UIParticleBurst* fx : {fx1, fx2, fx3})
        if (fx) fx->gameObject()->SetActive(false);
    eng::Sequence s = eng::Tweens::NewSequence(this);
    s.InsertCallback(0, [this] {
        if (objChest2) objChest2->SetActive(true);
    });
    s.InsertCallback(0.5f, [this] {
        if (!objChest2) return;
        // The chest's shake is decoration: nothing waits on it.
        UIPunch::AnchoredPosition(objChest2->GetComponent<eng::RectTransform>(), {10, 10}, 2, 10, 1)
            .SetEase(eng::Ease::InQuart)
            .SetDecorative();
        eng::DOPunchRotation(objChest2->transform(), {0, 0, 20}, 2, 10, 1)
            .SetEase(eng::Ease::InQuart)
            .SetDecorative();
    });
    s.InsertCallback(2.6f, [this] {
        if (TalUIView* v = ViewOf(popup)) v->ShowView();
    });
    s.InsertCallback(2.7f, [this] {
        if (objChest2) objChest2->SetActive(false);
        Burst(fx1);
        Burst(fx2);
        if (SoundManager::instance) SoundManager::instance->PlaySound_PhaoGiay();
        const float grow = eng::Motion::Seconds(0.3f);
        if (objLight) eng::DOScale(objLight->transform(), 1, grow).SetEase(eng::Ease::OutBack);
        if (objChest) eng::DOScale(objChest->transform(), 1, grow).SetEase(eng::Ease::OutBack);
    });
    s.InsertCallback(3.1f, [this] {
        SetRotateLight();
        Burst(fx3);
        RewardRow::ShowItems(contentReward, false);
    });
    s.InsertCallback(3.5f, [this] {
        if (TalUIView* v = ViewOf(btnWatchAds)) v->ShowView();
    });
    s.InsertCallback(6.5f, [this] {
        if (TalUIView* v = ViewOf(btnClose)) v->ShowView();
    });
    showSequence_ = s;
}

void ChestPopup::SetRotateLight() {
    if (objLight) RewardRow::SetRotateLight(objLight->transform());
}

void ChestPopup::TouchWatchAds() {
    if (AdsGateway::AdvertsOff()) {
        if (lockGroup) lockGroup->SetActive(true);
        WatchAds_Finished();
        return;
    }
    RewardCalls::WatchAdsForReward(this, lockGroup, "ChestCollect", [this] { WatchAds_Finished(); });
}

void ChestPopup::WatchAds_Finished() {
    if (SoundManager::instance) SoundManager::instance->PlaySound_Cash();
    // The rewards and the stars of one full chest they cost: one commit, so a kill between them can
    // neither pay a chest twice nor empty it unpaid.
    std::vector<ConfigItemShopData> rewards;
    for (const auto& reward : listDatas)
        rewards.push_back(*reward);
    Config::OpenChest(rewards);
    if (lockGroup) lockGroup->SetActive(true);
    if (TalUIView* v = ViewOf(popup)) v->HideView();
}

void ChestPopup::TouchClose() {
    if (lockGroup) lockGroup->SetActive(true);
    if (TalUIView* v = ViewOf(popup)) v->HideView();
}

void ChestPopup::HidePopup_Finished() {
    // Taken first: the opener may open the chest again from its call.
    std::function<void()> closed = std::move(onClosed_);
    onClosed_ = {};
    if (closed) closed();
    for (UIParticleBurst* fx : {fx1, fx2, fx3})
        if (fx) fx->gameObject()->SetActive(false);
    if (objLight) eng::Tweens::Kill(objLight->transform());
    gameObject()->SetActive(false);
}
