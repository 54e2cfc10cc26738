#pragma once
// The pause popup: continue, restart, home (each scene change after an interstitial when allowed;
// home never shows one to a player still on level 1), the sound and music switches, the rating.
#include <string>

#include "engine/component.h"
#include "engine/routine.h"

namespace eng {
class GameObject;
class Image;
} // namespace eng

class TalUIButton;
class TalUIView;

class PausePopup2 : public eng::Component {
public:
    enum class STATE_CLOSEPOPUP { CONTINNUE = 0, RESTART = 1, HOME = 2, LEVELSELECT = 3 };

    TalUIView* popup = nullptr;
    TalUIButton* btnMusic = nullptr;
    TalUIButton* btnSound = nullptr;
    TalUIButton* btnRate = nullptr;
    eng::Image* iconSound = nullptr;
    eng::Image* iconMusic = nullptr;
    std::string soundOn, soundOff, musicOn, musicOff;
    TalUIButton* btnHome = nullptr;
    TalUIButton* btnRestart = nullptr;
    TalUIButton* btnClose = nullptr;
    eng::GameObject* lockGroup = nullptr;
    STATE_CLOSEPOPUP stateClosePopup = STATE_CLOSEPOPUP::CONTINNUE;
    int level = 1;

    void OpenPausePopup(int level);
    void ShowViews();
    void ShowView_Finished();
    void HideView_Finished();
    void TouchClose();
    void TouchHome();
    void TouchRestart();
    void TouchSound();
    void TouchMusic();
    void TouchRate();
    void ShowIconSound();
    void ShowIconMusic();

    void Awake() override;

private:
    eng::Routine ShowRoutine();
    void SetLock(bool on);
};
