#pragma once
// A badge that pulses at a random moment, then bounces a few times, over and over.
#include "engine/component.h"
#include "engine/tween.h"

namespace eng {
class Image;
}

class IconNotification : public eng::Component {
public:
    eng::Image* iconNotify = nullptr; // its own image, found when created

    // Restarts the pulse with a new random start (0.2-2 s), length (1-1.5 s) and bounce count (3-5).
    void ShowAnimation();

    void Awake() override;
    void Start() override { ShowAnimation(); }

private:
    eng::Sequence sequence_;
};
