#pragma once
// The win popup: records the stars (the level's best and the star chest), pops the earned stars in,
// and offers the coins plainly or multiplied by a sweeping pointer after a rewarded video; then the
// next level at once and home 2 s later, each after an interstitial when one is allowed. A daily game's
// win pays the day as it opens (Config::WinDaily) and says what it paid; its claim only goes on.
#include <optional>
#include <string>
#include <vector>

#include "engine/current.h"
#include "engine/routine.h"
#include "engine/tween.h"
#include "state/DailyChallenge.h"
#include "ui/PopupBase.h"

namespace eng {
class GameObject;
class Slider;
class Text;
} // namespace eng

class TalUIButton;
class TalUIView;

class WinPopup2 : public PopupBase {
public:
    static thread_local eng::Current<WinPopup2> instance;

    std::vector<eng::GameObject*> listStars; // three stars, each with a TalUIView
    TalUIView* popupReward = nullptr;
    eng::Slider* sliderReward = nullptr;
    eng::Text* txtHint = nullptr; // "Stop the pointer...", shown with the multiplier
    int xReward = 2;
    TalUIButton* btnClaim = nullptr;
    eng::Text* txtClaimCoin = nullptr;
    TalUIButton* btnClaimxReward = nullptr;
    eng::Text* txtClaimxRewardCoin = nullptr;
    TalUIView* popupAction = nullptr;
    TalUIButton* btnNextLevel = nullptr;
    TalUIButton* btnHome = nullptr;
    eng::Text* txtTitle = nullptr;     // the panel's title
    eng::Text* txtNextLevel = nullptr; // the next button's label ("Calendar" after a daily game)
    // lockGroup comes from PopupBase; its `popup` is the reward panel.
    int countStar = 0;
    int coinValue = 0;
    int addStar = 0; // may be negative: a worse replay takes stars back from the chest
    int level = 0;
    bool daily = false; // the win of a daily game: paid at the opening, nothing to claim

    // Plain reward by stars: 0, 2, 3, 5 coins.
    static int CoinValueForStars(int stars);
    // The multiplier under the pointer at v (0..1): bands 2, 3, 4, 5, 4, 3, 2, closed below.
    static int RewardMultiplierAt(float v);

    void ShowWinPopup(int level, int countStar, int coinValue);
    // A daily game won: the day's stars, coins and streak bonus in one commit, then the popup.
    void ShowDailyWin(int day, int countStar);
    // The note under the stars of a daily win: the bonus, the streak, or that the day paid before.
    static std::string DailyNote(const DailyPay& pay);
    void ShowViews();
    void InitSlider_Reward();
    void Slider_UpdateValue();
    void TouchClaim();
    void TouchClaimxReward_Start();
    void TouchClaimxReward();
    void PopupReward_HideView_Finished();
    void TouchNextLevel();
    void TouchHome();

    void Awake() override;
    void OnDestroy() override;

protected:
    // The reward panel has left: the action panel comes.
    void HideView_Finished() override { PopupReward_HideView_Finished(); }

private:
    eng::Routine Claim_Finished();
    void StopSlider();
    eng::Tween slider_;
    std::optional<float> claimBuiltY_; // the plain claim's place under the video row, as built
};
