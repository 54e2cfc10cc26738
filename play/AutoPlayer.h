#pragma once
// The demo player: the level tool's bot plays the real game, level after level, through the real
// pointer path (a press and a release on a tile or a button, as a finger would). It follows the
// tutorials, spends power-ups as a player would (a hint when stuck, else an undo of the bad move,
// else a shuffle; out of one, it buys one with coins or earns one with a video), takes the win popup's
// coins (multiplied by a video when one is ready) and goes on, and on a loss goes on with the day's free
// video or 100 coins, else retries the level.
// It lives on a surviving object (DontDestroyOnLoad), so it follows every reload of "Play".
#include <cstddef>

#include "board/LevelBot.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"

class GamePlayManager;
class GameLevelManager;
class TalUIButton;
namespace eng {
class GameObject;
}

// Games the demo has finished.
struct AutoPlayStats {
    int won = 0;
    int lost = 0;
    int moves = 0;        // tiles tapped
    int lastLevel = 0;    // the level of the last finished game
    bool lastWon = false; // how it ended
    int games() const { return won + lost; }
};

class AutoPlayer : public eng::Component {
public:
    // Game seconds between two moves; 0 moves as soon as the board has settled (a fast run).
    float moveInterval = 0.4f;
    // Game seconds a popup shows before the demo taps it, so a watcher can read it.
    float popupDelay = 1.0f;
    // Opens the wheel once a level and pays for a spin when it can (the kill test's purchases); the
    // prize is collected.
    bool spinsForCoins = false;

    const AutoPlayStats& stats() const { return stats_; }
    static constexpr std::size_t kClosedPopupCount = 6; // popups it only closes

    void Update() override;

private:
    // One step of the demo; true when it pressed something (the release follows next frame).
    bool Act();
    // What the popup in front wants tapped (nullptr: wait); `shown` says whether one is in front.
    eng::GameObject* PopupTap(bool& shown);
    // The scene's popup the demo only closes, by its index in the list; found once per scene.
    eng::GameObject* Named(std::size_t index);
    // The full-screen advert of this name the network shows (nullptr: none).
    eng::GameObject* FullScreenAd(const char* name);
    bool ActInPlay(GamePlayManager& gpm, GameLevelManager& board);
    bool UsePowerUp(GamePlayManager& gpm, GameLevelManager& board);
    // Presses at the object's place on screen when it is shown (and its button takes taps).
    bool PressOn(eng::GameObject* object);
    bool PressButton(TalUIButton* button);
    // Counts each game once, when its end is known.
    void CountGameEnd();

    eng::Ref<eng::GameObject> closedPopups_[kClosedPopupCount];
    int searchedScene_[kClosedPopupCount] = {}; // the scene each was last looked for in
    eng::Ref<eng::GameObject> adLayer_;         // the network's full-screen layer
    int adLayerScene_ = -1;                     // the scene it was last looked for in, when missing
    LevelBot bot_;
    AutoPlayStats stats_;
    eng::Ref<GamePlayManager> counted_; // the game already counted
    bool popupFront_ = false;
    bool pressedButton_ = false;              // this step pressed a button (not a tile)
    bool bought_ = false;                     // the open offer has sold (or given) the demo one
    eng::Ref<GamePlayManager> wheelOpenedIn_; // the game in which the demo opened the wheel
    bool spinPaid_ = false;                   // this opening of the wheel has had its spin
    int unloadable_ = 0;                      // a level whose file could not be loaded: not tried again
    float wait_ = 0;
    bool releasePending_ = false;
    eng::Vec2 pressedAt_;
};
