#pragma once
// The play scene's controller, board-facing part: picks and loads the level, switches play on when
// the board has landed, takes the end of the level, and the first level's dimming panel.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/routine.h"

namespace eng {
class GameObject;
class Transform;
} // namespace eng

class StarGroup;

class GamePlayManager : public eng::Component {
public:
    // The controller of the current play scene (nullptr when none lives).
    static GamePlayManager* instance;

    int level = 1;           // 1..1000
    bool isTest = false;     // play `level` as set instead of the player's level
    bool isPlayTest = false; // board test mode (fits tall boards)
    StarGroup* starGroup = nullptr;
    eng::GameObject* lockGroup = nullptr;
    eng::GameObject* levelGame = nullptr;
    bool isRevive = false;
    eng::GameObject* tut1Obj = nullptr;
    eng::GameObject* tut2Obj = nullptr;
    eng::Ref<eng::GameObject> handGuild;
    eng::Transform* slotBGTranform = nullptr;
    float timeAutoSuggest_Shuffle = 0; // seconds of play since the last move
    bool isShowAutoSuggest_Shuffle = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Loads "NewLevel/Level<level>" into the scene and hands the bar anchor and scoring record over.
    void LoadLevelGame();
    // The board has landed: play is on; the first level's guide starts when due.
    void SetStartPlayingGame();
    // The board is empty: state WIN and the stored level raised (once per game).
    void SetGameWin();
    // The bar is full without a match: state LOSE (once per game).
    void SetGameLose();
    void ShowTut1();
    void HideTut1();
    void ShowTut2();
    // Removes the pointing hand and restarts the idle timer.
    void HideTut_HandGuide();
    // A hint found tiles: one hint is spent.
    void SetSuggestSuccess();

private:
    eng::Routine InitSlotPosition_Later();
    eng::Vec3 SlotAnchor() const;
};
