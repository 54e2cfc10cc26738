#pragma once
// "Quit?" on the menu: back with nothing else open asks before the game ends. Yes ends the program
// (its save is written as it goes); No, the close button and back again close the question. Where the
// program cannot end itself (a browser page) it is never asked.
#include "engine/current.h"
#include "ui/PopupBase.h"

class TalUIButton;

class QuitPopup : public PopupBase {
public:
    static thread_local eng::Current<QuitPopup> instance;
    TalUIButton* btnClose = nullptr;
    TalUIButton* btnYes = nullptr;
    TalUIButton* btnNo = nullptr;

    QuitPopup() { unlockWhenShown = false; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OpenQuitPopup();
    void TouchYes();
    void TouchNo() { ClosePopup(); }
};
