#pragma once
// The pause popup: continue, restart, home (each scene change after an interstitial when allowed;
// home never shows one to a player still on level 1), the sound and music switches, the rating.
#include "ui/PopupBase.h"

class SwitchLook;
class TalUIButton;
class TalUIView;

class PausePopup2 : public PopupBase {
public:
    enum class STATE_CLOSEPOPUP { CONTINNUE = 0, RESTART = 1, HOME = 2, LEVELSELECT = 3 };

    // popup (the panel) and lockGroup come from PopupBase.
    TalUIButton* btnMusic = nullptr;
    TalUIButton* btnSound = nullptr;
    TalUIButton* btnRate = nullptr;
    SwitchLook* switchSound = nullptr; // the switches' looks, as in Settings
    SwitchLook* switchMusic = nullptr;
    TalUIButton* btnHome = nullptr;
    TalUIButton* btnRestart = nullptr;
    TalUIButton* btnClose = nullptr;
    STATE_CLOSEPOPUP stateClosePopup = STATE_CLOSEPOPUP::CONTINNUE;
    int level = 1;

    void OpenPausePopup(int level);
    void ShowViews();
    void TouchClose();
    void TouchHome();
    void TouchRestart();
    void TouchSound();
    void TouchMusic();
    void TouchRate();
    void ShowIconSound();
    void ShowIconMusic();

    void Awake() override;

protected:
    // The panel has left: continue, restart or home, by stateClosePopup.
    void HideView_Finished() override;
};
