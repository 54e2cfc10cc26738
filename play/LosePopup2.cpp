/*
 * Runs the end of a game on two panels: the revive offer, then the choice of retry or menu.
 * ShowLosePopup begins with the offer, or goes straight to the second panel once the revive is
 * used; ShowWayEnd goes there directly. Paying or declining sets rewardAction and hides the offer,
 * and when that panel has left, PopupReward_HideView_Finished reads it to close the popup or open
 * the second panel. The wayEnd flag then decides how Restart and Home leave.
 */
#include "play/LosePopup2.h"

#include "board/GameLevelManager.h"
#include "engine/game_object.h"
#include "engine/lang.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/SoundManager.h"
#include "play/GamePlayManager.h"
#include "play/PlayExit.h"
#include "play/PopupParts.h"
#include "state/AdsGateway.h"
#include "state/Config.h"
#include "ui/RewardScreens.h"
#include "ui/TalUIButton.h"
#include "ui/TalUIView.h"

thread_local eng::Current<LosePopup2> LosePopup2::instance;

void LosePopup2::Awake() {
    instance.Claim(this);
    // The revive panel is the default main panel and has to be in place before PopupBase::Awake
    // runs.
    if (!popup) popup = popupReward;
    unlockWhenShown = false; // the touch comes back with the coin offer
    PopupBase::Awake();
    if (btnContinue_Video)
        btnContinue_Video->OnPointerClickCallBack_Completed.AddListener(this,
                                                                        [this] { TouchContinue_Video(); });
    if (btnContinue_Coin)
        btnContinue_Coin->OnPointerClickCallBack_Completed.AddListener(this,
                                                                       [this] { TouchContinue_Coin(); });
    if (btnNoThanks)
        btnNoThanks->OnPointerClickCallBack_Completed.AddListener(this, [this] { TouchNoThank(); });
    if (btnRestart)
        btnRestart->OnPointerClickCallBack_Completed.AddListener(this, [this] { TouchRestart(); });
    if (btnHome) btnHome->OnPointerClickCallBack_Completed.AddListener(this, [this] { TouchHome(); });
    if (btnShowWay)
        btnShowWay->OnPointerClickCallBack_Completed.AddListener(this, [this] { TouchShowWay(); });
}

void LosePopup2::OnDestroy() {
    instance.Release(this);
}

void LosePopup2::ShowLosePopup(int level_, bool isRevive_) {
    if (SoundManager::instance) SoundManager::instance->PlaySound_GameOver();
    level = level_;
    isRevive = isRevive_;
    auto part = [](eng::Component* c) { return c ? c->gameObject() : nullptr; };
    // The same popup may have shown a way's end before. Left set, the flag would make Restart
    // repeat the deal and skip the advert; title and picture are put back for the same reason.
    wayEnd = false;
    if (txtActionTitle) txtActionTitle->text = LOST_TITLE;
    if (imgAction) imgAction->sprite = LOST_PICTURE;
    // Lists the parts of both panels, even those this opening will not show, so nothing from an
    // earlier opening stays visible.
    PopupTimeline& t =
        BeginOpen({part(popupReward), part(btnContinue_Video), part(btnContinue_Coin), part(btnNoThanks),
                   part(popupAction), part(btnRestart), part(btnHome), part(btnShowWay)});
    if (isRevive) {
        OpenActionPanel(WayKnown());
        return;
    }
    // With the video, the panel comes at 0.1 s, the video button at 0.2 s, the coin button at 0.3
    // s with touch unlocked, and the decline button at 2.8 s. Without it, the last two come 0.1 s
    // earlier.
    t.Wait(0.1f).Show(popupReward);
    // With adverts off the video could never pay: only the coins are offered.
    if (Config::CheckDaily_FreeRevive() && !AdsGateway::AdvertsOff())
        t.Wait(0.1f).Show(part(btnContinue_Video));
    t.Wait(0.1f)
        .Show(part(btnContinue_Coin))
        .Call([this] { SetLock(false); })
        .Wait(2.5f)
        .Show(part(btnNoThanks));
}

void LosePopup2::TouchContinue_Video() {
    // A failed video leaves the offer: the player may try again, pay coins or decline.
    PopupParts::WatchVideoFor(this, lockGroup, N_("Revive Fail!"), [this] {
        Revive();
        // Runs only in the callback that grants the revive, so a failed video does not use up the
        // day's free one.
        Config::SetDaily_FreeRevive();
    });
}

void LosePopup2::TouchContinue_Coin() {
    // The result of Spend decides: on false the offer stays open under the shop, and the player
    // can tap again after buying coins.
    if (!Config::Spend(REVIVE_COIN_PRICE)) {
        RewardScreens::instance().OpenShopPopup(); // the coin shop, over this popup
        return;
    }
    Revive();
}

void LosePopup2::Revive() {
    timeline().Kill(); // the decline button must not come in while the panel leaves
    // Set before the panel is hidden, because the end of the exit animation reads it. Board and
    // play are restored at once, without waiting for that animation.
    rewardAction = REWARD_ACTION::REVIVE;
    PopupParts::Hide(popupReward);
    if (GameLevelManager::instance) GameLevelManager::instance->Revive();
    if (GamePlayManager::instance) GamePlayManager::instance->SetRevive_Success();
}

void LosePopup2::TouchNoThank() {
    // Locked so that no tap can still buy a revive while the panel leaves.
    SetLock(true);
    rewardAction = REWARD_ACTION::CLOSE;
    PopupParts::Hide(popupReward);
}

void LosePopup2::PopupReward_HideView_Finished() {
    if (rewardAction == REWARD_ACTION::CLOSE) {
        // The second panel's stages are timed from here, not from the opening of the offer.
        timeline().Restart(this);
        OpenActionPanel(WayKnown());
        return;
    }
    FinishClose(); // play is already back on (SetRevive_Success)
}

// A way can be shown only if the controller has a non-empty line of taps for this deal; without a
// controller the answer is no.
bool LosePopup2::WayKnown() {
    return GamePlayManager::instance && !GamePlayManager::instance->WayOfDeal().line.empty();
}

void LosePopup2::OpenActionPanel(bool offerWay) {
    // Passing null for the way's button leaves it out of the entrance, so it stays hidden.
    PopupParts::OpenActionPanel(timeline(), lockGroup, popupAction, btnRestart, btnHome,
                                offerWay ? btnShowWay : nullptr);
}

void LosePopup2::ShowWayEnd(int level_, bool won) {
    level = level_;
    wayEnd = true;
    if (txtActionTitle) txtActionTitle->text = won ? WAY_TITLE : WAY_STOPPED_TITLE;
    if (imgAction) imgAction->sprite = won ? WAY_PICTURE : WAY_STOPPED_PICTURE;
    auto part = [](eng::Component* c) { return c ? c->gameObject() : nullptr; };
    BeginOpen({part(popupReward), part(btnContinue_Video), part(btnContinue_Coin), part(btnNoThanks),
               part(popupAction), part(btnRestart), part(btnHome), part(btnShowWay)});
    OpenActionPanel(WayKnown()); // to watch it again
}

void LosePopup2::TouchShowWay() {
    SetLock(true);
    // Free, advert or not: the way proves the deal could be won.
    AnalyticsGateway::instance().LogShowTheWay(level);
    if (GamePlayManager::instance) GamePlayManager::instance->WatchWay();
}

void LosePopup2::TouchRestart() {
    SetLock(true);
    if (wayEnd) {
        if (GamePlayManager::instance) GamePlayManager::instance->RetrySameDeal();
        return;
    }
    // The callback captures nothing and looks the controller up when it runs, as that may be after
    // an advert.
    PlayExit::AfterInterstitial(this, [] {
        if (GamePlayManager::instance) GamePlayManager::instance->SetReplayGame();
    });
}

void LosePopup2::TouchHome() {
    SetLock(true);
    if (wayEnd) { // the way costs no advert, on either way out
        PlayExit::LoadMenu();
        return;
    }
    PlayExit::AfterInterstitial(this, [] { PlayExit::LoadMenu(); });
}
