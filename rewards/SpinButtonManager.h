#pragma once
// The play screen's wheel button: a countdown to the next free spin, or an attention animation when
// the free spin is ready. The press itself is the play screen's.
#include "engine/component.h"
#include "engine/tween.h"

namespace eng {
class Image;
class GameObject;
} // namespace eng
class TalUIButton;
class CountDownTimeGroup;

class SpinButtonManager : public eng::Component {
public:
    TalUIButton* buttonSpin = nullptr; // the button of this object
    eng::Image* icon = nullptr;
    eng::GameObject* BG = nullptr; // behind the countdown
    CountDownTimeGroup* countDownTimeGroup = nullptr;
    eng::Sequence sequence_SpinButton;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShowSpinButton();
    void ShowSpinButtonAvaiable();
    void OnChangeSpin_LastTime();

private:
    int listener_ = 0;
};
