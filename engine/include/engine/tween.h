#pragma once
// Tweens: values animated over time with eases, loops, sequences and callbacks.
namespace eng {

class TweenSystem {
public:
    // Advances every running tween; called once per frame by the frame loop.
    void Step(float deltaTime, float unscaledDeltaTime);
};

} // namespace eng
