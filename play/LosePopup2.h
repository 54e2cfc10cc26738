#pragma once
// The lose popup: once per game it offers to go on (a rewarded video or 100 coins: the board takes
// the bar's tiles back and mixes); declined, or after a revive, it offers a retry or the menu.
#include "engine/current.h"
#include "engine/lang.h"
#include "ui/PopupBase.h"

namespace eng {
class GameObject;
}

namespace eng {
class Image;
class Text;
} // namespace eng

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
    TalUIButton* btnShowWay = nullptr;
    eng::Text* txtActionTitle = nullptr; // N_("Level Failed"), or the way's end
    eng::Image* imgAction = nullptr;     // the end panel's picture
    // lockGroup comes from PopupBase; its `popup` is the revive panel.
    REWARD_ACTION rewardAction = REWARD_ACTION::CLOSE;
    int level = 0;
    bool isRevive = false; // the game has used its revive
    bool wayEnd = false;   // the end of a watched way: Retry deals the same deal; no advert on the way out

    static constexpr const char* WAY_TITLE = N_("That's the way!");
    static constexpr const char* WAY_STOPPED_TITLE = N_("Your turn!");
    static constexpr const char* LOST_TITLE = N_("Level Failed");
    static constexpr const char* LOST_PICTURE = "Sprite/ui/sad";
    static constexpr const char* WAY_PICTURE = "Sprite/ui/party";
    static constexpr const char* WAY_STOPPED_PICTURE = "Sprite/ui/hand";

    void ShowLosePopup(int level, bool isRevive);
    void TouchContinue_Video();
    void TouchContinue_Coin();
    void TouchNoThank();
    void PopupReward_HideView_Finished();
    // The watched way has ended: won (the whole line) or stopped by the player.
    void ShowWayEnd(int level, bool won);
    void TouchShowWay();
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
    // The retry-or-menu panel on the open timeline, with the way's offer when `offerWay`.
    void OpenActionPanel(bool offerWay);
    bool WayKnown();
};
