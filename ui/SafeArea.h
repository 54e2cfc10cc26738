#pragma once
// Keeps a panel inside the screen's safe area (notches, rounded corners); follows changes every frame.
#include "engine/component.h"
#include "engine/math.h"

namespace eng {
class RectTransform;
}

class SafeArea : public eng::Component {
public:
    eng::RectTransform* Panel = nullptr; // its own, found when created
    eng::Rect LastSafeArea;              // the safe area last applied, pixels

    void Awake() override;
    void Update() override { Refresh(); }
    double SecondsUntilDue() const override { return kNeverDue; } // follows the screen only

private:
    void Refresh();
    void ApplySafeArea(eng::Rect r);
    int lastWidth_ = 0, lastHeight_ = 0;
};
