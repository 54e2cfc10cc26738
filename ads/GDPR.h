#pragma once
// The consent panel: privacy policy, accept, decline. It wires its buttons to the advert manager when
// it starts; the manager opens it once per install and destroys it when the player answers.
#include "ui/PopupBase.h"

class TalUIButton;

class GDPR : public PopupBase {
public:
    static constexpr int kCanvasOrder = 20000;
    static constexpr float TIME_SHOW_PANEL = 0.05f;
    static constexpr float TIME_SHOW_BUTTONS = 0.3f;

    TalUIButton* ShowPP = nullptr;
    TalUIButton* Accept = nullptr;
    TalUIButton* Cancle = nullptr;

    // Opens the panel in stages (the game behind it is frozen by the manager).
    void OpenGDPR();

    void Start() override;
    void OnDestroy() override;

    // The panel on a canvas of its own above the game (surviving scene loads), closed until opened.
    static GDPR* Build();
    // The panel built and not destroyed yet (nullptr: none).
    static GDPR* Existing();
};
