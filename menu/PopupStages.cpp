/*
 * Opens and hides popup parts, going through a part's TalUIView where it has one and through plain
 * activation where it does not.
 */
#include "menu/PopupStages.h"

#include "engine/game_object.h"
#include "ui/TalUIView.h"

namespace PopupStages {

void ActivateAndShow(eng::GameObject* part) {
    if (!part) return;
    part->SetActive(true);
    if (auto* view = part->GetComponent<TalUIView>()) view->ShowView();
}

void Deactivate(std::initializer_list<eng::GameObject*> parts) {
    for (eng::GameObject* p : parts)
        if (p) p->SetActive(false);
}

eng::Sequence ShowInStages(eng::Component* owner, std::initializer_list<Stage> stages) {
    eng::Sequence s = eng::Tweens::NewSequence(owner);
    for (const Stage& st : stages) {
        // The pointer is copied out for the callback to capture, since st refers to a list that
        // may be gone when the callback runs.
        eng::GameObject* part = st.part;
        s.InsertCallback(st.time, [part] { ActivateAndShow(part); });
    }
    s.SetUpdate(true);
    return s;
}

void HidePart(eng::GameObject* part) {
    if (!part) return;
    if (auto* view = part->GetComponent<TalUIView>())
        view->HideView();
    else
        part->SetActive(false);
}

} // namespace PopupStages
