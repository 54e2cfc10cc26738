#include "ui/TalUIView.h"

#include "engine/game_object.h"
#include "engine/motion.h"
#include "engine/time.h"

void TalUIView::Awake() {
    eng::UIAnimatedElement::Awake();
    if (UseShowBehavior) ShowBehavior.Init();
    if (UseHideBehavior) HideBehavior.Init();
}

void TalUIView::ShowView() {
    gameObject()->SetActive(true);
    // An animation that is off (a damaged preset reads so) or missing runs as one of no length: the
    // screens waiting on its events must still get them.
    if (UseShowBehavior && m_visibility != VisibilityState::Showing)
        showRoutine_ = StartCoroutine(ShowRoutine());
}

void TalUIView::HideView() {
    if (!UseHideBehavior) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    if (m_visibility != VisibilityState::Hiding) hideRoutine_ = StartCoroutine(HideRoutine());
}

eng::Routine TalUIView::ShowRoutine() {
    const eng::UIAnimation a = eng::Motion::Calmed(ShowBehavior.Animation);
    PlayShowOrHide(a); // stops the running show tweens first, completing them
    m_visibility = VisibilityState::Showing;
    const double startTime = eng::Time::realtimeSinceStartup();
    const double total = a.TotalDuration(), delay = a.StartDelay();
    bool startFired = false;
    double elapsed = 0;
    // Measured on the real-time clock; the margin lets the last tween step land before completion.
    while (elapsed <= total + kShowMargin) {
        elapsed = eng::Time::realtimeSinceStartup() - startTime;
        if (!startFired && elapsed > delay) {
            startFired = true;
            ShowBehavior.onCallback_Start.Invoke();
        }
        co_await eng::NextFrame();
    }
    ShowBehavior.onCallback_Completed.Invoke();
    m_visibility = VisibilityState::Visible;
    showRoutine_ = {};
}

eng::Routine TalUIView::HideRoutine() {
    const eng::UIAnimation a = eng::Motion::Calmed(HideBehavior.Animation);
    PlayShowOrHide(a);
    m_visibility = VisibilityState::Hiding;
    const double startTime = eng::Time::realtimeSinceStartup();
    const double total = a.TotalDuration(), delay = a.StartDelay();
    bool startFired = false;
    double elapsed = 0;
    while (elapsed <= total) {
        elapsed = eng::Time::realtimeSinceStartup() - startTime;
        if (!startFired && elapsed > delay) {
            startFired = true;
            HideBehavior.onCallback_Start.Invoke();
        }
        co_await eng::NextFrame();
    }
    // Listeners of the completed event still run on an active object; deactivating ends this routine.
    HideBehavior.onCallback_Completed.Invoke();
    m_visibility = VisibilityState::NotVisible;
    hideRoutine_ = {};
    gameObject()->SetActive(false);
}
