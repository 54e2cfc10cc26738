#pragma once
// The menu's settings popup: sound and music switches, the rating popup, the "Clear pictures" theme
// switch, the "Personalised ads" consent switch, "Reduce motion" and "Large text", the privacy policy
// and "Reset progress" behind a confirmation, and the language.
#include "engine/current.h"
#include <string>

#include "ui/PopupBase.h"

namespace eng {
class GameObject;
class Image;
} // namespace eng
class LanguagePicker;
class SwitchLook;
class TalUIButton;

class SettingPopup : public PopupBase {
public:
    enum class STATE_CLOSEPOPUP { CLOSE = 0, RATE = 1 };

    static thread_local eng::Current<SettingPopup> instance;

    TalUIButton* btnClose = nullptr;
    TalUIButton* btnRate = nullptr;
    TalUIButton* btnSound = nullptr;
    TalUIButton* btnMusic = nullptr;
    // Each switch shows its state the same way (ui/SwitchLook).
    SwitchLook* switchSound = nullptr;
    SwitchLook* switchMusic = nullptr;
    STATE_CLOSEPOPUP stateClosePopup = STATE_CLOSEPOPUP::CLOSE;

    // "Clear pictures": on while the numbered picture set is in use.
    TalUIButton* btnTheme = nullptr;
    SwitchLook* switchTheme = nullptr;
    // "Personalised ads": the advert consent, changed from here too.
    TalUIButton* btnAds = nullptr;
    SwitchLook* switchAds = nullptr;
    // "Always winnable deals": an unwinnable deal is drawn again when a level starts.
    TalUIButton* btnFairDeals = nullptr;
    SwitchLook* switchFairDeals = nullptr;
    // "Reduce motion": decorations stand still, flights are quick.
    TalUIButton* btnReduceMotion = nullptr;
    SwitchLook* switchReduceMotion = nullptr;
    // "Large text": every label a step larger.
    TalUIButton* btnLargeText = nullptr;
    SwitchLook* switchLargeText = nullptr;
    TalUIButton* btnPrivacy = nullptr;
    // "Language": the list of languages, each in its own name.
    TalUIButton* btnLanguage = nullptr;
    LanguagePicker* languagePicker = nullptr;
    // "Reset progress" and its confirmation panel.
    TalUIButton* btnReset = nullptr;
    eng::GameObject* resetConfirm = nullptr;
    TalUIButton* btnResetYes = nullptr;
    TalUIButton* btnResetNo = nullptr;

    SettingPopup() { unlockWhenShown = false; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OpenSettingPopup();
    void ShowButtonSound();
    void ShowButtonMusic();
    void ShowButtonTheme();
    void ShowButtonAds();
    void ShowButtonFairDeals();
    void TouchFairDeals();
    void ShowButtonReduceMotion();
    void TouchReduceMotion();
    void ShowButtonLargeText();
    void TouchLargeText();
    void TouchClose();
    void TouchSound();
    void TouchMusic();
    void TouchRate();
    void TouchTheme();
    void TouchAds();
    void TouchPrivacy();
    void TouchReset();
    void TouchResetNo();
    // Keeps the old store aside, starts afresh and reloads the scene.
    void TouchResetYes();

protected:
    // The panel has hidden: the rating popup follows when asked for.
    void HideView_Finished() override;
};
