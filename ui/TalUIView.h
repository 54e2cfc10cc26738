#pragma once
// An animated panel: ShowView activates it and plays its entry animation, HideView plays its exit
// animation and deactivates it. The show and hide routines time their events on the real-time clock,
// so a paused game (time scale 0) still finishes them.
#include "engine/routine.h"
#include "engine/uianim/ui_animated_element.h"
#include "ui/TalUIViewBehavior.h"

class TalUIView : public eng::UIAnimatedElement {
public:
    enum class VisibilityState { Visible = 0, NotVisible = 1, Hiding = 2, Showing = 3 };

    // Seconds the show routine runs past the animation's total duration before it reports completion.
    static constexpr double kShowMargin = 0.1;

    bool UseShowBehavior = false;
    TalUIViewBehavior ShowBehavior;
    bool UseHideBehavior = false;
    TalUIViewBehavior HideBehavior;

    // Activates the object and, with an entry behaviour, starts the show routine (once); an animation that
    // is off or missing runs for no time, so its events still come.
    void ShowView();
    // Without an exit behaviour deactivates at once; else activates and starts the hide routine (once),
    // which ends hidden with both events even when its animation is off or missing.
    void HideView();

    bool IsVisible() const { return m_visibility == VisibilityState::Visible; }
    bool IsHidden() const { return m_visibility == VisibilityState::NotVisible; }
    bool IsHiding() const { return m_visibility == VisibilityState::Hiding; }
    bool IsShowing() const { return m_visibility == VisibilityState::Showing; }
    VisibilityState Visibility() const { return m_visibility; }
    void SetVisibility(VisibilityState v) { m_visibility = v; }

    void Awake() override;

private:
    eng::Routine ShowRoutine();
    eng::Routine HideRoutine();

    VisibilityState m_visibility = VisibilityState::Visible;
    eng::RoutineHandle showRoutine_;
    eng::RoutineHandle hideRoutine_;
};
