#pragma once
// A coin balance on a reward screen: shows Config::currCoin and follows every change at once.
// The listener is tied to this component, so a label of a closed scene is never called.
#include "engine/component.h"

namespace eng {
class Text;
}

class CoinLabel : public eng::Component {
public:
    eng::Text* txtCoin = nullptr;
    float txtCoinSize = 0; // the balance's full size (taken from the label when created); long ones shrink

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Show(int coin);

private:
    int listener_ = 0;
};
