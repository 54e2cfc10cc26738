/*
 * Runs the settings panel, whose switches mirror state held in Config and AdsGateway. Awake ties
 * each button to a handler; a toggle handler writes the flipped value and then calls its
 * ShowButton method, which reads the value back, so the popup keeps no copy of its own.
 * OpenSettingPopup refreshes every switch the same way before the staged entry. Closing is split
 * in two: the handler records the reason, and HideView_Finished acts on it once the panel has
 * hidden.
 */
#include "menu/SettingPopup.h"

#include "engine/game_object.h"
#include "engine/ui/image.h"
#include "menu/LanguagePicker.h"
#include "menu/MenuManager.h"
#include "menu/MusicManager.h"
#include "menu/ProgressReset.h"
#include "menu/RatePopup.h"
#include "menu/SoundManager.h"
#include "state/AdsGateway.h"
#include "state/Config.h"
#include "state/GameLinks.h"
#include "ui/SwitchLook.h"
#include "ui/TalUIButton.h"
#include "ui/TalUIView.h"

thread_local eng::Current<SettingPopup> SettingPopup::instance;

namespace {
eng::GameObject* ObjectOf(TalUIButton* b) {
    return b ? b->gameObject() : nullptr;
}
// A button the scene does not supply is skipped, so a layout may leave out any row.
void OnTap(TalUIButton* b, std::function<void()> f) {
    if (b) b->OnPointerClickCallBack_Completed.AddListener(std::move(f));
}
void Show(SwitchLook* look, bool on) {
    if (look) look->Show(on);
}
} // namespace

void SettingPopup::Awake() {
    PopupBase::Awake();
    instance.Claim(this);
    OnTap(btnClose, [this] { TouchClose(); });
    OnTap(btnSound, [this] { TouchSound(); });
    OnTap(btnMusic, [this] { TouchMusic(); });
    OnTap(btnRate, [this] { TouchRate(); });
    OnTap(btnTheme, [this] { TouchTheme(); });
    OnTap(btnAds, [this] { TouchAds(); });
    OnTap(btnFairDeals, [this] { TouchFairDeals(); });
    OnTap(btnReduceMotion, [this] { TouchReduceMotion(); });
    OnTap(btnLargeText, [this] { TouchLargeText(); });
    OnTap(btnPrivacy, [this] { TouchPrivacy(); });
    OnTap(btnLanguage, [this] {
        if (languagePicker) languagePicker->Open();
    });
    OnTap(btnReset, [this] { TouchReset(); });
    OnTap(btnResetYes, [this] { TouchResetYes(); });
    OnTap(btnResetNo, [this] { TouchResetNo(); });
}

void SettingPopup::Start() {
    // Built active so that it wakes with its scene; closed until someone opens it.
    if (!IsOpen()) gameObject()->SetActive(false);
}

void SettingPopup::OnDestroy() {
    instance.Release(this);
}

void SettingPopup::OpenSettingPopup() {
    if (SoundManager::instance) SoundManager::instance->PlaySound_Popup();
    eng::GameObject* picker = languagePicker ? languagePicker->gameObject() : nullptr;
    // The confirmation and the picker are passed here, but the timeline below has no Show step for
    // them.
    PopupTimeline& t =
        BeginOpen({popup ? popup->gameObject() : nullptr, ObjectOf(btnClose), resetConfirm, picker});
    if (languagePicker) languagePicker->ShowCurrent();
    for (TalUIButton* b : {btnSound, btnMusic, btnRate})
        if (b) b->gameObject()->SetActive(true);
    // The values may have changed since the popup was last open, so each switch is set again from
    // the stored state.
    ShowButtonSound();
    ShowButtonMusic();
    ShowButtonTheme();
    ShowButtonAds();
    ShowButtonFairDeals();
    ShowButtonReduceMotion();
    ShowButtonLargeText();
    // The close button is shown 0.4 s in, and only then is the lock lifted.
    t.Wait(0.01f).Show(popup).Wait(0.39f).Show(ObjectOf(btnClose)).Call([this] { SetLock(false); });
}

void SettingPopup::ShowButtonSound() {
    Show(switchSound, Config::isSound);
}

void SettingPopup::ShowButtonMusic() {
    Show(switchMusic, Config::isMusic);
}

void SettingPopup::ShowButtonTheme() {
    // The switch reads as on for the test set and off for every other one.
    Show(switchTheme, Config::currTheme == Config::THEME_TYPE::test);
}

void SettingPopup::TouchSound() {
    Config::SetSound(!Config::isSound);
    ShowButtonSound();
}

void SettingPopup::TouchMusic() {
    // ToggleMusic is static and flips the setting even when no MusicManager exists, so the switch
    // below still follows it.
    MusicManager::ToggleMusic();
    ShowButtonMusic();
}

void SettingPopup::TouchTheme() {
    // Only test leads to fruits; from any other set a tap selects test.
    Config::SetTheme(Config::currTheme == Config::THEME_TYPE::test ? Config::THEME_TYPE::fruits
                                                                   : Config::THEME_TYPE::test);
    ShowButtonTheme();
}

void SettingPopup::ShowButtonAds() {
    Show(switchAds, AdsGateway::instance().GetPersonalisedAds());
}

void SettingPopup::TouchAds() {
    AdsGateway& ads = AdsGateway::instance();
    ads.SetPersonalisedAds(!ads.GetPersonalisedAds());
    ShowButtonAds();
}

void SettingPopup::ShowButtonFairDeals() {
    Show(switchFairDeals, Config::GetFairDeals());
}

void SettingPopup::TouchFairDeals() {
    Config::SetFairDeals(!Config::GetFairDeals());
    ShowButtonFairDeals();
}

void SettingPopup::ShowButtonReduceMotion() {
    Show(switchReduceMotion, Config::GetReduceMotion());
}

void SettingPopup::TouchReduceMotion() {
    Config::SetReduceMotion(!Config::GetReduceMotion());
    ShowButtonReduceMotion();
}

void SettingPopup::ShowButtonLargeText() {
    Show(switchLargeText, Config::GetLargeText());
}

void SettingPopup::TouchLargeText() {
    Config::SetLargeText(!Config::GetLargeText());
    ShowButtonLargeText();
}

void SettingPopup::TouchPrivacy() {
    // Uses the same opener as the rating popup, so replacing RatePopup::openLink redirects this
    // link as well.
    if (RatePopup::openLink) RatePopup::openLink(GameLinks::PrivacyPolicy());
}

void SettingPopup::TouchReset() {
    // Without a confirmation panel the tap does nothing, so progress is not reset unasked.
    if (!resetConfirm) return;
    // The confirmation's backdrop takes the close button's taps, so it must not look tappable.
    if (eng::GameObject* close = ObjectOf(btnClose)) close->SetActive(false);
    resetConfirm->SetActive(true);
    if (auto* view = resetConfirm->GetComponent<TalUIView>()) view->ShowView();
}

// Undoes TouchReset: the confirmation leaves through its view, or at once without one, and the
// close button that was switched off comes back.
void SettingPopup::TouchResetNo() {
    if (!resetConfirm) return;
    if (auto* view = resetConfirm->GetComponent<TalUIView>())
        view->HideView();
    else
        resetConfirm->SetActive(false);
    if (eng::GameObject* close = ObjectOf(btnClose)) {
        close->SetActive(true);
        if (auto* view = close->GetComponent<TalUIView>()) view->ShowView();
    }
}

void SettingPopup::TouchResetYes() {
    // Locked first, so that further taps do not reach the popup while the reset is under way.
    SetLock(true);
    // The reset comes before the scene reload, so the reloaded scene starts from the new state and
    // not the old progress.
    ResetProgress();
    if (MenuManager::instance) MenuManager::instance->TouchResetScene();
}

void SettingPopup::TouchClose() {
    // Set before ClosePopup, because HideView_Finished reads it to decide what follows.
    stateClosePopup = STATE_CLOSEPOPUP::CLOSE;
    ClosePopup();
}

void SettingPopup::TouchRate() {
    // The rating popup is not opened here; the reason is only noted, and HideView_Finished opens
    // it after this panel has gone.
    stateClosePopup = STATE_CLOSEPOPUP::RATE;
    ClosePopup();
}

void SettingPopup::HideView_Finished() {
    // The request is honoured only where the scene has a MenuManager; the close is finished either
    // way.
    if (stateClosePopup == STATE_CLOSEPOPUP::RATE && MenuManager::instance)
        MenuManager::instance->OpenRatePopup();
    FinishClose();
}
