/*
 * Builds one endless timeline from random picks, a punch followed by bounces, so that several
 * badges do not pulse in step.
 */
#include "ui/IconNotification.h"

#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/ui/image.h"

void IconNotification::Awake() {
    iconNotify = gameObject()->GetComponent<eng::Image>();
}

void IconNotification::ShowAnimation() {
    sequence_.Kill();
    const float t = eng::Random::Range(0.2f, 2.0f);
    const float d = eng::Random::Range(1.0f, 1.5f);
    const int bounces = eng::Random::Range(3, 6);
    eng::Transform* icon = transform();
    sequence_ = eng::Tweens::NewSequence(eng::TweenLink(this));
    sequence_.Insert(t, eng::DOPunchScale(icon, {0.2f, 0.2f, 0.2f}, d, 10, 2).SetRelative(true));
    // Bounces begin as the punch ends: with t = 1, d = 1.2 and four bounces they run from 2.2 to
    // 3.0 seconds.
    sequence_.Insert(t + d, eng::DOScale(icon, 0.2f, 0.2f)
                                .SetRelative(true)
                                .SetEase(eng::Ease::Linear)
                                .SetLoops(bounces, eng::LoopType::Yoyo));
    // Every repeat reuses the same picks, the initial wait included; only another ShowAnimation
    // draws new ones.
    sequence_.SetLoops(-1, eng::LoopType::Restart).SetDecorative();
}
