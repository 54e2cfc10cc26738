#pragma once
// The consent panel: privacy policy, accept, decline. It wires its buttons to the advert manager when
// it starts; the manager shows it once per install and destroys it when the player answers.
#include "engine/component.h"

class TalUIButton;

class GDPR : public eng::Component {
public:
    TalUIButton* ShowPP = nullptr;
    TalUIButton* Accept = nullptr;
    TalUIButton* Cancle = nullptr;

    void Start() override;

    // The panel on a canvas of its own above the game, inactive until the manager shows it.
    static eng::GameObject* Build();
    static constexpr int kCanvasOrder = 20000;
};
