#pragma once
// The play scene's controller: picks and loads the level, brings the heads-up display in, drives
// Config::gameState through the game (play on when the board has landed, held while a popup is in
// front, won or lost at the end), the idle prompt and the tutorials' overlays and hand.
#include "board/BoardHost.h"
#include "board/DealRecord.h"
#include "engine/component.h"
#include "engine/current.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/tween.h"
#include <memory>
#include <vector>

#include "state/Config.h"
#include "state/ConfigItemShopData.h"

namespace eng {
class GameObject;
class Transform;
class Text;
} // namespace eng

class StarGroup;
class TalUIButton;
class PausePopup2;
class WinPopup2;
class LosePopup2;
class FreeItemPopup;
class BuyItemPopup;
class WayReplay;

class GamePlayManager : public eng::Component, public BoardHost {
public:
    // The controller of the current play scene (nullptr when none lives).
    static thread_local eng::Current<GamePlayManager> instance;
    // Levels the game guarantees.
    static constexpr int LEVEL_MAX = Config::LEVEL_COUNT;

    // `level` (1..1000) and `isPlayTest` come from BoardHost, which the board reads.
    bool isTest = false;                           // play `level` as set instead of the player's level
    LevelFrom levelFrom = LevelFrom::CurrentLevel; // where the level to play came from
    // A day of the daily challenge (a Daily request, or set by a test before Start): the day's level
    // and deal come from the date; its win pays through Config::WinDaily and changes no saved level,
    // level stars or star chest. Power-ups, revive and "show me the way" are the same.
    bool daily = false;
    int dailyDay = 0; // the day played (state/CivilDate.h)

    // Heads-up display, set by the scene.
    TalUIButton* btnPause = nullptr;
    TalUIButton* btnUndo = nullptr;
    TalUIButton* btnSuggest = nullptr;
    TalUIButton* btnShuffle = nullptr;
    TalUIButton* btnWatchVideo = nullptr;
    eng::Text* txtUndoCount = nullptr;
    eng::Text* txtUndoAdd = nullptr;
    eng::GameObject* objUndoBG = nullptr;
    eng::Text* txtSuggestCount = nullptr;
    eng::Text* txtSuggestAdd = nullptr;
    eng::GameObject* objSuggestBG = nullptr;
    eng::Text* txtShuffleCount = nullptr;
    eng::Text* txtShuffleAdd = nullptr;
    eng::GameObject* objShuffleBG = nullptr;
    eng::Text* txtLevel = nullptr;
    StarGroup* starGroup = nullptr;
    eng::Component* coinGroup = nullptr; // the balance in the top bar; comes in with the level label
    eng::GameObject* lockGroup = nullptr;
    eng::GameObject* tut1Obj = nullptr;
    eng::GameObject* tut2Obj = nullptr;
    eng::GameObject* tut3Obj = nullptr;
    eng::GameObject* tut4Obj = nullptr;
    eng::Transform* slotBGTranform = nullptr; // where the slot bar stands (a UI element or a world object)

    // The scene's popups, set by the scene.
    PausePopup2* pausePopup = nullptr;
    WinPopup2* winPopup = nullptr;
    LosePopup2* losePopup = nullptr;
    FreeItemPopup* freeItemPopup = nullptr;
    BuyItemPopup* buyItemPopup = nullptr;
    WayReplay* wayReplay = nullptr; // taps the line of "show me the way"

    // Game state.
    eng::GameObject* levelGame = nullptr;
    bool levelLoadFailed = false; // LoadLevelGame found no level to play
    bool isRevive = false;
    // This scene plays a lost deal's winning line for the player ("show me the way"): no power-ups,
    // no pause, and its win is only the way's end (nothing stored, no win popup).
    bool watchingWay = false;
    eng::Ref<eng::GameObject> handGuild;
    float timeAutoSuggest_Shuffle = 0; // seconds of play since the last move
    bool isShowAutoSuggest_Shuffle = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    bool FrameIsIdle() const override;       // the auto-hint clock runs only in play
    double SecondsUntilDue() const override; // the auto-hint
    void OnDestroy() override;

    // Loads "NewLevel/Level<level>" into the scene and hands the bar anchor and scoring record over.
    // False when the level's file could not be loaded (the player is told and sent back to the menu).
    bool LoadLevelGame();
    // Hides the heads-up elements, sets up the power-up buttons and brings the elements in by stages.
    void InitViews();
    // The staged entry: undo at 0.2 s; level, stars, hint at 0.5 s; pause, wheel, shuffle at 0.7 s.
    void InitViews_ShowView();

    // The board has landed: play is on; due tutorials start; level 5's first free spin.
    void SetStartPlayingGame() override;
    // The board is empty: state WIN, the stored level raised (once per game).
    void SetGameWin() override;
    // The bar is full without a match: state LOSE (once per game).
    void SetGameLose() override;
    // The heads-up buttons stop taking taps.
    void SetFinishedGame();
    // The lose popup revived the player: play resumes, buttons take taps again.
    void SetRevive_Success();
    // Loads "Play" afresh (the next level is already stored); after a daily game, the menu and its
    // calendar.
    void SetNextGame();
    // Loads "Play" afresh on the level being played (Retry, Restart), even one picked in the list.
    void SetReplayGame();
    // "Show me the way": loads "Play" afresh with the same deal, its line tapped for the player.
    void WatchWay();
    // Loads "Play" afresh with the same deal for the player to try again.
    void RetrySameDeal();
    // The deal being played as dealt, with its winning line: the one known from the deal, else the
    // solver's within a small budget (fair deals off); an empty line when none is known.
    const DealRecord& WayOfDeal();
    // The way's taps were stopped: the retry offer.
    void StopWatchingWay();
    // A popup closed: play resumes.
    void SetUnPause();
    // Pause button: only while playing and no end of level is on its way.
    void TouchPause();
    // The game was put away (engine/app_focus.h): the pause popup, as the pause button opens it.
    void PutAway();
    // Prize-wheel button: the same.
    void TouchWatchVideo();
    // The board is decided and its win or loss is about to be reported.
    bool EndOfLevelPending() const;
    // Holds play for the prize wheel.
    void OpenSpinPopup();
    // The prize wheel closed: play resumes.
    void CloseShopSucces();
    // The prize wheel's reward popup holds play with WIN.
    // `onCollected` as in RewardPopupCompletion; play is handed back when the popup closes.
    void OpenRewardPopup(const std::vector<std::shared_ptr<ConfigItemShopData>>& list, bool isShowCollectx2,
                         std::function<void(bool twice)> onCollected = {});
    // The reward popup closed: play resumes.
    void SetRewardPpopup_Finished();
    // The star chest (nothing in the play flow opens it).
    void OpenChestPopup(bool isFullStar);
    // The star chest closed: nothing further here.
    void CloseChestPopup();
    // The coin shop over whatever is open; the game state stays.
    void OpenShopPopup();
    // The rating popup, 0.5 s later.
    void OpenRatePopup();
    // One match of three: the star meter gains.
    void SetAddScore() override;
    // The screen's feedback (MatchFeedback, when the scene has one).
    void ShowMatch(eng::Vec3 where, bool lastMatch) override;
    void ShowBarCount(int entries) override;

    // Power-up buttons.
    void TouchUndo();
    void TouchSuggest();
    void TouchShuffle();
    // A hint found tiles: one hint is spent.
    void SetSuggestSuccess() override;
    // The popups that sell a unit for coins or give one for a video; both hold play (SHOP).
    void OpenBuyItemPopup(Config::ITEMHELP_TYPE type);
    void OpenFreeItemPopup(Config::ITEMHELP_TYPE type);
    // The "+" badge of an empty power-up: the video offer when coins fall short and a video is ready,
    // else the coin offer.
    void OpenItemOffer(Config::ITEMHELP_TYPE type);
    // A popup granted a unit: the counts are shown again.
    void SetFreeItem_Success();
    // Count labels and "+" badges from the stored counts.
    void SetUpdate_CountItem();

    // Tutorials: 1 is the first level's guided taps; 2 to 4 teach undo, hint and shuffle.
    void ShowTut1();
    void HideTut1() override;
    void ShowTut2() override;
    void ShowTut3();
    void ShowTut4();
    void HideTut2();
    void HideTut3();
    void HideTut4();
    // The hand pointer on the undo, hint or shuffle button.
    void ShowTut2_HandGuild();
    void ShowTut3_HandGuild();
    void ShowTut4_HandGuild();
    // Removes the pointing hand and restarts the idle timer.
    void HideTut_HandGuide() override;
    // The idle prompt: the hand on the hint or shuffle button.
    void ShowAutoSuggest_Shuffle();
    // Restarts the idle timer.
    void ResetTimeAutoSuggest();

    // Where the board should place its bar: the anchor's world point.
    eng::Vec3 SlotAnchor() const;

private:
    eng::Routine InitSlotPosition_Later();
    eng::Routine BackToMenu_Later();
    eng::Routine OpenRatePopup_Later();
    void LockButtonsForLevel();
    // Power-ups the level keeps locked stay unpressable (after a revive made every button pressable).
    void KeepLevelLocks();
    void ShowHandOn(TalUIButton* button);
    void SetHudButtonsInteractable(bool interactable);
    // Shows guide N for the power-up `type`, giving one unit when none is owned: the guide waits for
    // the button, and a button with none would open the shop to a player who may have no coins.
    void ShowTutN(bool& flag, Config::ITEMHELP_TYPE type, TalUIButton* button, eng::GameObject* overlay);
    bool HudButtonsAct() const;
    // Loads "Play" afresh on the level with `deal` handed over.
    void ReloadWithDeal(bool watch);
    eng::Sequence showViews_;
    bool waySolved_ = false; // WayOfDeal has asked the solver
    Config::GAME_STATE stateBeforeSpin_ = Config::GAME_STATE::PLAYING;
    Config::GAME_STATE stateBeforeReward_ = Config::GAME_STATE::PLAYING;
};
