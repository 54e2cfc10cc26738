#pragma once
// A button that breathes and wiggles, forever, once its view has shown.
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/tween.h"
#include "ui/TalUIView.h"

class IconButtonEffect : public eng::Component {
public:
    eng::Ref<TalUIView> view;             // the view whose show completes first
    eng::Transform* iconEffect = nullptr; // the object animated (own transform when unset)

    void Start() override;
    // Removes every listener of the view's show-completed event, not only its own.
    void OnDestroy() override;

private:
    void Play();
    eng::Sequence sequence_;
    eng::Vec3 restScale_{1, 1, 1};
    eng::Vec3 restRotation_;
};
