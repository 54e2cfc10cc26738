#pragma once
// A light ray picture turning behind a panel (90 degrees a second, forever) once its view has shown.
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/tween.h"
#include "ui/TalUIView.h"

class BackLightRotateEffect : public eng::Component {
public:
    eng::Ref<TalUIView> view;
    eng::Transform* objBackLight = nullptr; // the object turned (own transform when unset)

    void Start() override;
    // Removes every listener of the view's show-completed event, not only its own.
    void OnDestroy() override;

private:
    void Play();
    eng::Tween tween_;
};
