#pragma once
// The lose popup: once per game it offers to go on (a rewarded video or 100 coins: the board takes
// the bar's tiles back and mixes); declined, or after a revive, it offers a retry or the menu.
#include "engine/current.h"
#include "ui/PopupBase.h"

namespace eng {
class GameObject;
}

class TalUIButton;
class TalUIView;

class LosePopup2 : public PopupBase {
public:
    enum class REWARD_ACTION { REVIVE = 0, CLOSE = 1 };
    static constexpr int REVIVE_COIN_PRICE = 100;

    static thread_local eng::Current<LosePopup2> instance;

    TalUIView* popupReward = nullptr;
    TalUIButton* btnContinue_Video = nullptr;
    TalUIButton* btnContinue_Coin = nullptr;
    TalUIButton* btnNoThanks = nullptr;
    TalUIView* popupAction = nullptr;
    TalUIButton* btnRestart = nullptr;
    TalUIButton* btnHome = nullptr;
    // lockGroup comes from PopupBase; its `popup` is the revive panel.
    REWARD_ACTION rewardAction = REWARD_ACTION::CLOSE;
    int level = 0;
    bool isRevive = false; // the game has used its revive

    void ShowLosePopup(int level, bool isRevive);
    void TouchContinue_Video();
    void TouchContinue_Coin();
    void TouchNoThank();
    void PopupReward_HideView_Finished();
    void TouchRestart();
    void TouchHome();

    void Awake() override;
    void OnDestroy() override;

protected:
    // The revive panel has left: the retry-or-menu panel, or back to play.
    void HideView_Finished() override { PopupReward_HideView_Finished(); }

private:
    // The revive has been paid: the panel goes, the board gives the bar back, play resumes.
    void Revive();
};
