/*
 * Remembers the icon's resting pose at start, then loops a breathing and wiggling timeline each
 * time the view's show completes.
 */
#include "ui/IconButtonEffect.h"

#include "engine/game_object.h"

void IconButtonEffect::Start() {
    if (!iconEffect) iconEffect = transform();
    // Read before any animation runs; every replay returns to this pose, so an interrupted swing
    // cannot become the new rest.
    restScale_ = iconEffect->localScale();
    restRotation_ = iconEffect->localEulerAngles();
    if (TalUIView* v = view.get()) v->ShowBehavior.onCallback_Completed.AddListener(this, [this] { Play(); });
}

void IconButtonEffect::Play() {
    // A second show restarts the effect from rest instead of stacking a second one.
    sequence_.Kill();
    iconEffect->SetLocalScale(restScale_);
    iconEffect->SetLocalEulerAngles(restRotation_);
    sequence_ = eng::Tweens::NewSequence(eng::TweenLink(this));
    // Five passes of 0.4 seconds fill the first two seconds, and the odd count leaves the icon at
    // 1.1 when the punches begin.
    sequence_.Insert(
        0, eng::DOScale(iconEffect, 1.1f, 0.4f).SetEase(eng::Ease::Linear).SetLoops(5, eng::LoopType::Yoyo));
    sequence_.Insert(2, eng::DOPunchRotation(iconEffect, {0, 0, 20}, 1, 6, 2).SetEase(eng::Ease::OutQuart));
    sequence_.Insert(2,
                     eng::DOPunchScale(iconEffect, {0.1f, 0.1f, 0.1f}, 1, 2, 1).SetEase(eng::Ease::OutQuart));
    // Yoyo plays the three-second timeline backwards on every other pass, so the loop has no jump
    // at its ends.
    sequence_.SetLoops(-1, eng::LoopType::Yoyo).SetDecorative();
}

void IconButtonEffect::OnDestroy() {
    if (TalUIView* v = view.get()) v->ShowBehavior.onCallback_Completed.RemoveAllListeners();
}
