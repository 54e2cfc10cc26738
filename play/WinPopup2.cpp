#include "play/WinPopup2.h"

#include "engine/lang.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <string>

#include "engine/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "menu/SoundManager.h"
#include "play/GamePlayManager.h"
#include "play/PlayExit.h"
#include "play/PopupParts.h"
#include "state/Config.h"
#include "ui/TalUIButton.h"
#include "ui/TalUIView.h"

thread_local eng::Current<WinPopup2> WinPopup2::instance;

namespace {
struct Band {
    float below; // the band ends here (open above)
    int multiplier;
};
// Symmetric about the middle: ×5 in the centre, ×2 at both ends.
constexpr Band kBands[] = {{0.114f, 2}, {0.24f, 3}, {0.4f, 4}, {0.6f, 5}, {0.76f, 4}, {0.886f, 3}};

std::string Plus(int coins) {
    return "+" + std::to_string(coins);
}
} // namespace

int WinPopup2::CoinValueForStars(int stars) {
    switch (stars) {
    case 1:
        return 2;
    case 2:
        return 3;
    case 3:
        return 5;
    default:
        return 0;
    }
}

int WinPopup2::RewardMultiplierAt(float v) {
    for (const Band& b : kBands)
        if (v < b.below) return b.multiplier;
    return 2;
}

void WinPopup2::Awake() {
    if (!instance.ClaimIfFree(this)) {
        eng::Destroy(this);
        return;
    }
    if (!popup) popup = popupReward;
    unlockWhenShown = false; // the touch comes back with the multiplied claim
    PopupBase::Awake();
    if (btnClaim) btnClaim->OnPointerClickCallBack_Completed.AddListener(this, [this] { TouchClaim(); });
    if (btnClaimxReward) {
        btnClaimxReward->OnPointerClickCallBack_Start.AddListener(this,
                                                                  [this] { TouchClaimxReward_Start(); });
        btnClaimxReward->OnPointerClickCallBack_Completed.AddListener(this, [this] { TouchClaimxReward(); });
    }
    if (btnNextLevel)
        btnNextLevel->OnPointerClickCallBack_Completed.AddListener(this, [this] { TouchNextLevel(); });
    if (btnHome) btnHome->OnPointerClickCallBack_Completed.AddListener(this, [this] { TouchHome(); });
}

void WinPopup2::OnDestroy() {
    instance.Release(this);
}

void WinPopup2::ShowWinPopup(int level_, int countStar_, int /*coinValue: the table decides*/) {
    level = level_;
    countStar = std::clamp(countStar_, 0, 3);
    coinValue = CoinValueForStars(countStar);
    xReward = 2;
    // Against the best of the level just won: the level list's pick may still name another level.
    addStar = Config::WinLevel(level, countStar);
    if (txtClaimCoin) txtClaimCoin->text = Plus(coinValue);
    if (txtClaimxRewardCoin) txtClaimxRewardCoin->text = Plus(coinValue * xReward);
    ShowViews();
}

std::string WinPopup2::DailyNote(const DailyPay& pay) {
    if (!pay.firstWin) return N_("Day already done: no coins this time");
    if (pay.trophy) return N_("Every day of the month: a new trophy!");
    if (pay.bonus > 0) return eng::Lang::Format("%d-day streak! +%d bonus", {pay.streak, pay.bonus});
    if (pay.streak > 1)
        return eng::Lang::Plural("Streak: %d day", "Streak: %d days", pay.streak, {pay.streak});
    return N_("Come back tomorrow for a streak!");
}

void WinPopup2::ShowDailyWin(int day, int countStar_) {
    daily = true;
    countStar = std::clamp(countStar_, 0, 3);
    coinValue = 0; // nothing to multiply: the day is paid as it opens
    const DailyPay pay = Config::WinDaily(day, countStar);
    if (txtTitle) txtTitle->text = N_("Daily Complete!");
    if (txtNextLevel) txtNextLevel->text = N_("Calendar");
    if (txtHint) txtHint->text = DailyNote(pay);
    if (txtClaimCoin) txtClaimCoin->text = Plus(pay.total());
    ShowViews();
}

void WinPopup2::ShowViews() {
    auto part = [](eng::Component* c) { return c ? c->gameObject() : nullptr; };
    StopSlider();
    if (sliderReward) sliderReward->SetValueWithoutNotify(0);
    PopupTimeline& t = BeginOpen({part(popupReward), part(btnClaim), part(btnClaimxReward), part(popupAction),
                                  part(btnNextLevel), part(btnHome)});
    for (eng::GameObject* star : listStars)
        PopupParts::SetActive(star, false);
    t.Wait(0.1f).Show(popupReward).Wait(0.4f);
    const int stars = std::min<int>(countStar, static_cast<int>(listStars.size()));
    for (int i = 0; i < stars; ++i)
        t.Call([] {
             if (SoundManager::instance) SoundManager::instance->PlaySound_WinStarPop();
         })
            .Show(listStars[i])
            .Wait(0.1f);
    if (stars == 0) t.Wait(0.1f);
    // A win without stars pays nothing, so no video and no multiplier are offered for it.
    const bool videoPays = coinValue > 0;
    if (sliderReward) sliderReward->gameObject()->SetActive(videoPays);
    if (txtHint) txtHint->gameObject()->SetActive(videoPays || daily);
    if (videoPays) t.Show(part(btnClaimxReward));
    // Without the video row the plain claim takes its place, so no hole opens under the stars.
    if (btnClaim && btnClaimxReward) {
        auto* claim = btnClaim->gameObject()->GetComponent<eng::RectTransform>();
        if (!claimBuiltY_) claimBuiltY_ = claim->anchoredPosition.y;
        claim->anchoredPosition.y =
            videoPays ? *claimBuiltY_
                      : btnClaimxReward->gameObject()->GetComponent<eng::RectTransform>()->anchoredPosition.y;
        // Its show animation starts from and returns to the place it now has.
        if (auto* anim = btnClaim->gameObject()->GetComponent<TalUIView>()) anim->UpdateStartValues();
    }
    t.Call([this, videoPays] {
         if (videoPays) InitSlider_Reward();
         SetLock(false);
     })
        .Wait(0.3f)
        .Show(part(btnClaim));
}

void WinPopup2::InitSlider_Reward() {
    if (!sliderReward) return;
    StopSlider();
    eng::Slider* s = sliderReward;
    slider_ = eng::Tweens::To([s] { return s->value(); }, [s](float v) { s->SetValue(v); }, 1.0f, 1.0f, this)
                  .SetEase(eng::Ease::Linear)
                  .SetLoops(-1, eng::LoopType::Yoyo)
                  .OnUpdate([this] { Slider_UpdateValue(); });
}

void WinPopup2::StopSlider() {
    slider_.Kill();
    slider_ = {};
}

void WinPopup2::Slider_UpdateValue() {
    if (sliderReward) xReward = RewardMultiplierAt(sliderReward->value());
    if (txtClaimxRewardCoin) txtClaimxRewardCoin->text = Plus(xReward * coinValue);
}

void WinPopup2::TouchClaimxReward_Start() {
    SetLock(true);
    StopSlider();
}

void WinPopup2::TouchClaimxReward() {
    StopSlider();
    // Nothing is paid for a failed video; both claims stay for another try.
    PopupParts::WatchVideoFor(this, lockGroup, N_("Claim Reward Fail!"), [this] {
        Config::Earn(coinValue * xReward);
        StartCoroutine(Claim_Finished());
    });
}

void WinPopup2::TouchClaim() {
    SetLock(true);
    if (!daily) Config::Earn(coinValue);
    StopSlider();
    StartCoroutine(Claim_Finished());
}

eng::Routine WinPopup2::Claim_Finished() {
    co_await eng::WaitForSeconds(0.2f);
    PopupParts::Hide(popupReward);
}

void WinPopup2::PopupReward_HideView_Finished() {
    timeline().Restart(this);
    PopupParts::OpenActionPanel(timeline(), lockGroup, popupAction, btnNextLevel, btnHome);
}

void WinPopup2::TouchNextLevel() {
    SetLock(true);
    PlayExit::AfterInterstitial(this, [] {
        if (GamePlayManager::instance) GamePlayManager::instance->SetNextGame();
    });
}

void WinPopup2::TouchHome() {
    SetLock(true);
    PlayExit::AfterInterstitial(this, [] { PlayExit::LoadMenu(); });
}
