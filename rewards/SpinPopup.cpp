#include "rewards/SpinPopup.h"

#include <cmath>
#include <string>

#include "engine/game_object.h"
#include "engine/lang.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/single_instance.h"
#include "menu/SoundManager.h"
#include "rewards/RandomExtension.h"
#include "rewards/RewardCalls.h"
#include "rewards/SpinItem.h"
#include "state/AdsGateway.h"
#include "state/Coins.h"
#include "state/Config.h"
#include "state/ConfigItemShopData.h"
#include "ui/TalUIButton.h"
#include "ui/TalUIView.h"

thread_local eng::Current<SpinPopup> SpinPopup::instance;

namespace {
constexpr const char* kLog = "rewards";

TalUIView* ViewOf(eng::Component* c) {
    return c ? c->gameObject()->GetComponent<TalUIView>() : nullptr;
}
void SetActive(eng::Component* c, bool active) {
    if (c) c->gameObject()->SetActive(active);
}
void Sound(void (SoundManager::*play)()) {
    if (SoundManager::instance) (SoundManager::instance->*play)();
}
} // namespace

float SpinPopup::SpinTurnDegrees(float currentAngle, int index) {
    return -1440.0f + 45.0f * index - currentAngle;
}

void SpinPopup::Awake() {
    eng::ClaimSingleInstance(instance, this, false);
}

void SpinPopup::OnDestroy() {
    eng::ReleaseSingleInstance(instance, this);
}

void SpinPopup::Start() {
    if (btnClose) btnClose->OnPointerClickCallBack_Completed.AddListener([this] { TouchClose(); });
    if (btnWatchAds) btnWatchAds->OnPointerClickCallBack_Completed.AddListener([this] { TouchWatchAds(); });
    if (btnCoin) btnCoin->OnPointerClickCallBack_Completed.AddListener([this] { TouchSpinCoin(); });
    if (btnHub) btnHub->OnPointerClickCallBack_Completed.AddListener([this] { TouchHub(); });
    if (TalUIView* v = popup ? popup->GetComponent<TalUIView>() : nullptr)
        v->HideBehavior.onCallback_Completed.AddListener([this] { HidePopup_Finished(); });
}

float SpinPopup::WheelAngle() const {
    if (!spinObj) return 0;
    float a = std::fmod(spinObj->localEulerAngles().z, 360.0f);
    if (a < 0) a += 360;
    return a >= 360 || a == 0 ? 0.0f : a; // never -0
}

void SpinPopup::OpenSpinPopup(std::function<void()> onClosed, PrizeShower showPrize) {
    onClosed_ = std::move(onClosed);
    showPrize_ = std::move(showPrize);
    gameObject()->SetActive(true);
    InitViews();
}

void SpinPopup::InitViews() {
    Sound(&SoundManager::PlaySound_Popup);
    if (lockGroup) lockGroup->SetActive(false);
    if (popup) popup->SetActive(false);
    SetActive(btnWatchAds, false);
    SetActive(btnCoin, false);
    const bool video = AdsGateway::instance().isRewardAds_Avaiable();
    eng::Log::Info(kLog, std::string("isRewardAds_Avaiable") + (video ? "True" : "False"));
    if (btnWatchAds) btnWatchAds->SetInteractable(Config::CheckSpinAvaiable());
    SetActive(btnClose, false);
    for (eng::Transform* pos : listItemsPos)
        pos->gameObject()->SetActive(false);
    InitListItems();
    InitView_ShowView();
}

void SpinPopup::InitListItems() {
    for (eng::Transform* pos : listItemsPos)
        for (eng::Transform* child : pos->children())
            eng::Destroy(child->gameObject());
    std::vector<std::shared_ptr<ConfigItemShopData>> pool = listDatas;
    listSpinDatas.clear();
    for (std::size_t i = 0; i < listDatas.size(); ++i) {
        const int pick = eng::Random::Range(0, static_cast<int>(pool.size()));
        listSpinDatas.push_back(pool[pick]);
        pool.erase(pool.begin() + pick);
    }
    for (std::size_t k = 0; k < listItemsPos.size() && k < listSpinDatas.size(); ++k) {
        const eng::Template* t = &spinItem_Coin_Template;
        switch (listSpinDatas[k]->shopItemType) {
        case Config::SHOPITEM::COIN:
            t = &spinItem_Coin_Template;
            break;
        case Config::SHOPITEM::UNDO:
            t = &spinItem_Undo_Template;
            break;
        case Config::SHOPITEM::SUGGEST:
            t = &spinItem_Suggest_Template;
            break;
        case Config::SHOPITEM::SHUFFLE:
            t = &spinItem_Shuffle_Template;
            break;
        }
        eng::GameObject* item = t->Instantiate(listItemsPos[k]);
        if (SpinItem* s = item ? item->GetComponent<SpinItem>() : nullptr) s->InitSpinItem(listSpinDatas[k]);
    }
}

void SpinPopup::InitView_ShowView() {
    showSequence_.Kill();
    eng::Sequence s = eng::Tweens::NewSequence(this);
    s.InsertCallback(0.1f, [this] {
        if (!popup) return;
        popup->SetActive(true);
        if (TalUIView* v = popup->GetComponent<TalUIView>()) v->ShowView();
    });
    for (int k = 0; k <= 8; ++k)
        s.InsertCallback(0.5f + 0.1f * k, [this, k] {
            Sound(&SoundManager::PlaySound_WinStarPop);
            if (k >= static_cast<int>(listItemsPos.size())) return;
            listItemsPos[k]->gameObject()->SetActive(true);
            if (TalUIView* v = listItemsPos[k]->gameObject()->GetComponent<TalUIView>()) v->ShowView();
        });
    s.InsertCallback(1.5f, [this] {
        if (TalUIView* v = ViewOf(btnWatchAds)) v->ShowView();
    });
    s.InsertCallback(1.7f, [this] {
        if (TalUIView* v = ViewOf(btnCoin)) v->ShowView();
    });
    s.InsertCallback(2.0f, [this] {
        if (TalUIView* v = ViewOf(btnClose)) v->ShowView();
    });
    showSequence_ = s;
}

void SpinPopup::TouchHub() {
    if (btnWatchAds && btnWatchAds->Interactable() && btnWatchAds->gameObject()->activeInHierarchy())
        TouchWatchAds();
    else
        TouchSpinCoin();
}

void SpinPopup::TouchSpinCoin() {
    if (isSpin) return;
    if (!Coins::CanPay(Config::currCoin, Config::SPIN_PRICE)) {
        RewardCalls::Toast(N_("Not enough Coin!"));
        RewardCalls::OpenShopPopup();
        return;
    }
    StartSpin(Config::SPIN_PRICE);
}

void SpinPopup::TouchWatchAds() {
    if (isSpin) return;
    if (btnWatchAds) btnWatchAds->SetInteractable(false);
    if (lockGroup) lockGroup->SetActive(true);
    AdsGateway& ads = AdsGateway::instance();
    // No video: the free spin stays for another try, and the player is told why nothing turned.
    auto noVideo = [this] {
        if (lockGroup) lockGroup->SetActive(false);
        if (btnWatchAds) btnWatchAds->SetInteractable(Config::CheckSpinAvaiable());
        RewardCalls::Toast(N_("No Video Available!"));
    };
    // Without a loaded video the advert manager would never answer: unlock now.
    if (!ads.isRewardAds_Avaiable()) {
        noVideo();
        return;
    }
    ads.ShowRewardAd_CallBack(
        this, AdsGateway::FirstAnswerOnly([this, noVideo](AdsGateway::ADS_CALLBACK_STATE state) {
            const bool ok = state == AdsGateway::ADS_CALLBACK_STATE::SUCCESS;
            eng::Log::Info(kLog,
                           std::string("SpinPopup TouchWatchAdsTouchWatchAds:") + (ok ? "SUCCESS" : "FAIL"));
            if (!ok) {
                noVideo();
                return;
            }
            if (lockGroup) lockGroup->SetActive(false);
            WatchAds_Finished();
            AnalyticsGateway::instance().LogShowReward("Spin");
        }),
        "", 0);
}

void SpinPopup::WatchAds_Finished() {
    StartSpin(0);
}

void SpinPopup::StartSpin(int price) {
    if (listSpinDatas.empty() || !spinObj) return;
    indexResult = RandomExtension::RandomPercentage(listPercents);
    if (indexResult == 8) indexResult = 0;
    if (indexResult < 0 || indexResult >= static_cast<int>(listSpinDatas.size())) indexResult = 0;
    eng::Log::Info(kLog, "indexResult" + std::to_string(indexResult));
    // The price, the wheel's timer and the prize are one commit: a kill during the turn loses nothing.
    const ConfigItemShopData paid = *listSpinDatas[indexResult];
    if (!Config::Spin(price, paid)) return;
    if (lockGroup) lockGroup->SetActive(true);
    isSpin = true;
    const float from = WheelAngle();
    spinObj->SetLocalEulerAngles({0, 0, from});
    eng::DOLocalRotate(spinObj, {0, 0, from + SpinTurnDegrees(from, indexResult)}, SPIN_SECONDS,
                       eng::RotateMode::FastBeyond360)
        .SetEase(eng::Ease::InOutExpo)
        .OnComplete([this, paid] {
            isSpin = false;
            if (lockGroup) lockGroup->SetActive(false);
            const std::shared_ptr<ConfigItemShopData> won = listSpinDatas[indexResult];
            eng::Log::Info(kLog, Config::NameOf(won->shopItemType) + " " + std::to_string(won->countItem));
            // The prize is stored; collecting shows its coins, collecting twice grants it once more.
            auto collected = [paid](bool twice) {
                Config::RevealPrize();
                if (twice) Config::Grant({paid});
            };
            if (showPrize_)
                showPrize_({won}, true, collected);
            else
                RewardScreens::instance().OpenRewardPopup({won}, true, {collected, {}});
        });
}

void SpinPopup::Update() {
    if (!isSpin) return;
    const int n = static_cast<int>(std::floor(WheelAngle() / 45.0f));
    if (n != rotateSoundIndex) {
        rotateSoundIndex = n;
        Sound(&SoundManager::PlaySound_Spin);
    }
}

void SpinPopup::TouchClose() {
    if (lockGroup) lockGroup->SetActive(true);
    if (TalUIView* v = popup ? popup->GetComponent<TalUIView>() : nullptr) v->HideView();
}

void SpinPopup::HidePopup_Finished() {
    std::function<void()> closed = std::move(onClosed_);
    onClosed_ = {};
    if (closed) closed();
    gameObject()->SetActive(false);
}
