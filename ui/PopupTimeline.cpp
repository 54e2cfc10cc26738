/*
 * Keeps a cursor that Wait moves on: steps at zero run inside the call, later ones become
 * callbacks on a single sequence, made on first need and tied to the owner given to Restart.
 */
#include "ui/PopupTimeline.h"

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/uianim/ui_animation_data.h"
#include "ui/TalUIView.h"

void PopupTimeline::Restart(eng::Component* owner) {
    Kill();
    owner_ = eng::OwnerLink(owner);
    at_ = 0;
}

void PopupTimeline::Kill() {
    sequence_.Kill();
    sequence_ = {};
    started_ = false;
}

PopupTimeline& PopupTimeline::Wait(float seconds) {
    if (seconds > 0) at_ += seconds;
    return *this;
}

PopupTimeline& PopupTimeline::Call(std::function<void()> step) {
    if (at_ <= 0) {
        step();
        return *this;
    }
    if (!started_) {
        started_ = true;
        sequence_ = eng::Tweens::NewSequence(owner_);
        sequence_.SetUpdate(eng::UIAnimator::ignoreTimeScale);
    }
    // The time counts from the opening, not from the previous step: Wait(0.1f) and then Wait(0.2f)
    // put the next step at 0.3.
    sequence_.InsertCallback(at_, std::move(step));
    return *this;
}

PopupTimeline& PopupTimeline::Show(PopupPart part) {
    if (!part.object) return *this;
    // The step may run long after this call, so it looks the object up again and skips one
    // destroyed meanwhile.
    eng::Ref<eng::GameObject> alive = part.object->ref();
    return Call([alive] {
        eng::GameObject* go = alive.get();
        if (!go) return;
        if (auto* view = go->GetComponent<TalUIView>())
            view->ShowView();
        else
            go->SetActive(true);
    });
}
