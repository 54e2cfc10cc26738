#pragma once
// The shape every popup shares, so a popup is mostly its content and its timeline:
// - `lockGroup`, a full-screen touch blocker, is on from the first step of any transition (opening,
//   a button's action, waiting for an advert) until the popup is ready for the next touch;
// - an opening activates the root with its parts hidden, then a timeline shows the panel and each
//   button after fixed delays;
// - `Config::gameState` is held while the popup is in front and handed back when it closes;
// - closing plays the panel's exit animation, then `HideView_Finished` runs and, once the popup is
//   gone, `OnClose_Finished` tells whoever opened it.
//
//   void PausePopup2::OpenPausePopup(int lv) { level = lv; InitViews(); InitView_ShowView(); }
//   void PausePopup2::InitView_ShowView() {
//       BeginOpen({popup, btnClose}).Wait(0.1f).Show(popup).Wait(0.2f).Show(btnClose);
//   }
//   void PausePopup2::TouchClose() { ClosePopup(); }
#include <functional>
#include <initializer_list>
#include <optional>

#include "engine/component.h"
#include "engine/event.h"
#include "state/Config.h"
#include "ui/PopupTimeline.h"

class TalUIView;

class PopupBase : public eng::Component {
public:
    // Scene wiring, set by the builder.
    eng::GameObject* lockGroup = nullptr; // full-screen touch blocker
    TalUIView* popup = nullptr;           // the panel; its exit animation closes the popup
    // The game state while the popup is in front (PAUSE, SHOP, WIN...); unset: left alone.
    std::optional<Config::GAME_STATE> stateWhileOpen;
    // How play is handed back on close (e.g. GamePlayManager's SetUnPause); unset: the state from
    // before the opening is restored.
    std::function<void()> handBackState;
    // true: the panel's finished entry makes the popup ready (lockGroup off). Popups whose buttons
    // come later switch it off and call Unlock from their timeline instead.
    bool unlockWhenShown = true;

    // After the closing animation, once the state is handed back and the root is off.
    eng::Event<> OnClose_Finished;

    bool IsOpen() const { return open_; }
    bool IsLocked() const;
    // The touch blocker on or off.
    void SetLock(bool locked);
    // Closing as from the popup's close button: lockGroup on, the panel's exit animation.
    void ClosePopup();

    void Awake() override;
    void OnDisable() override;

protected:
    // First step of an opening: root and lockGroup on, the game state held, `hiddenParts` off, and a
    // fresh timeline for the staged showing.
    PopupTimeline& BeginOpen(std::initializer_list<PopupPart> hiddenParts);
    PopupTimeline& timeline() { return timeline_; }

    // The panel's entry animation ended. Default: unlocks when `unlockWhenShown`.
    virtual void ShowView_Finished();
    // The panel's exit animation ended. Default: FinishClose(). Popups that go on somewhere
    // (a scene load, a second panel) override it.
    virtual void HideView_Finished();
    // Hands the state back, switches the root and the lockGroup off, fires OnClose_Finished.
    void FinishClose();

private:
    void WirePanel();

    PopupTimeline timeline_;
    Config::GAME_STATE stateBefore_ = Config::GAME_STATE::START;
    bool open_ = false;
    bool wired_ = false;
};
