#include "play/GamePlayManager.h"

#include <string>

#include "board/GameLevelManager.h"
#include "engine/assets.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/store.h"
#include "play/StarGroup.h"
#include "state/Config.h"

GamePlayManager* GamePlayManager::instance = nullptr;

namespace {
constexpr int kLevelMax = 1000;
}

void GamePlayManager::Awake() {
    instance = this;
    Config::runningGameLevel = [] { return instance ? instance->level : 0; };
}

void GamePlayManager::OnDestroy() {
    if (instance != this) return;
    instance = nullptr;
    Config::runningGameLevel = nullptr;
}

void GamePlayManager::Start() {
    if (lockGroup) lockGroup->SetActive(true);
    isRevive = false;
    if (!isTest) {
        if (Config::isSelectLevel) {
            Config::isSelectLevel = false;
            level = Config::currSelectLevel;
        } else {
            level = eng::Store::Current().GetInt("CURR_LEVEL", 0);
        }
    }
    if (level > kLevelMax) level = kLevelMax;
    if (level <= 0) level = 1;
    Config::gameState = Config::GAME_STATE::START;
    LoadLevelGame();
}

eng::Vec3 GamePlayManager::SlotAnchor() const {
    return slotBGTranform ? slotBGTranform->position() : eng::Vec3{};
}

void GamePlayManager::LoadLevelGame() {
    if (level == 0) level = 1;
    levelGame = eng::Assets::Instantiate("NewLevel/Level" + std::to_string(level));
    auto* board = levelGame ? levelGame->GetComponent<GameLevelManager>() : nullptr;
    if (!board) {
        eng::Log::Error("play", "level " + std::to_string(level) + " has no board; the game cannot start");
        return;
    }
    board->InitSlotPosition(SlotAnchor());
    if (starGroup) starGroup->InitStarGroup(board->configLevelGame);
    StartCoroutine(InitSlotPosition_Later());
}

eng::Routine GamePlayManager::InitSlotPosition_Later() {
    co_await eng::WaitForSeconds(0.02f);
    if (levelGame)
        if (auto* board = levelGame->GetComponent<GameLevelManager>()) board->InitSlotPosition(SlotAnchor());
}

void GamePlayManager::SetStartPlayingGame() {
    Config::gameState = Config::GAME_STATE::PLAYING;
    if (Config::CheckTutorial_1()) ShowTut1();
    if (lockGroup) lockGroup->SetActive(false);
}

void GamePlayManager::SetGameWin() {
    if (Config::gameState == Config::GAME_STATE::WIN) return;
    Config::gameState = Config::GAME_STATE::WIN;
    Config::SetCurrLevel(level + 1);
    Config::currSelectLevel = Config::currLevel;
}

void GamePlayManager::SetGameLose() {
    if (Config::gameState == Config::GAME_STATE::LOSE) return;
    Config::gameState = Config::GAME_STATE::LOSE;
}

void GamePlayManager::ShowTut1() {
    if (tut1Obj) tut1Obj->SetActive(true);
    if (GameLevelManager::instance) GameLevelManager::instance->ShowTut1_HandGuild();
}

void GamePlayManager::HideTut1() {
    if (tut1Obj) tut1Obj->SetActive(false);
    Config::SetTut_1_Finished();
}

void GamePlayManager::ShowTut2() {
    Config::isShowTut2 = true;
    if (tut2Obj) tut2Obj->SetActive(true);
}

void GamePlayManager::HideTut_HandGuide() {
    if (auto* hand = handGuild.get()) eng::Destroy(hand);
    handGuild.reset();
    timeAutoSuggest_Shuffle = 0;
    isShowAutoSuggest_Shuffle = false;
}

void GamePlayManager::SetSuggestSuccess() {
    int n = Config::GetCount_ItemHelp(Config::ITEMHELP_TYPE::SUGGEST);
    Config::SetCount_ItemHelp(Config::ITEMHELP_TYPE::SUGGEST, n - 1);
}
