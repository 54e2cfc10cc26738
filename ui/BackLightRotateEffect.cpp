/*
 * Waits for the view's show to complete, then spins the chosen transform without end, one quarter
 * turn a second.
 */
#include "ui/BackLightRotateEffect.h"

#include "engine/game_object.h"

void BackLightRotateEffect::Start() {
    if (!objBackLight) objBackLight = transform();
    if (TalUIView* v = view.get()) v->ShowBehavior.onCallback_Completed.AddListener(this, [this] { Play(); });
}

void BackLightRotateEffect::Play() {
    tween_.Kill(); // a second show keeps one turning, not two
    // The turn is relative and each loop adds to the last, so the angle grows 90, 180, 270 without
    // jumping back.
    tween_ = eng::DOLocalRotate(objBackLight, {0, 0, 90}, 1, eng::RotateMode::FastBeyond360)
                 .SetRelative(true)
                 .SetEase(eng::Ease::Linear)
                 .SetLoops(-1, eng::LoopType::Incremental)
                 .SetDecorative();
}

void BackLightRotateEffect::OnDestroy() {
    if (TalUIView* v = view.get()) v->ShowBehavior.onCallback_Completed.RemoveAllListeners();
}
