#include "scenes/GameSetup.h"

#include "board/LevelTemplate.h"
#include "scenes/AdsScene.h"
#include "board/SortingLayerSetup.h"
#include "menu/AudioManagers.h"
#include "menu/LevelPopup.h"
#include "menu/PlayerStateLoad.h"
#include "play/GamePlayManager.h"
#include "play/PlayTemplates.h"
#include "scenes/DemoScene.h"
#include "scenes/FlowScenes.h"
#include "scenes/MenuScene.h"
#include "scenes/PlayScene.h"
#include "scenes/UIGalleryScene.h"
#include "state/Config.h"

namespace {
// The level list closing over a running game resumes it.
bool ResumeRunningGame() {
    GamePlayManager* gpm = GamePlayManager::instance;
    if (!gpm || !gpm->isActiveAndEnabled()) return false;
    gpm->SetUnPause();
    return true;
}
} // namespace

void EnsureLongLivedManagers() {
    EnsureAudioManagers();
}

void RegisterGame() {
    SetupSortingLayers();
    RegisterLevelTemplates();
    Config::RegisterNamedValues();
    // What the loading scene reads, so a run started straight into a later scene has the saved state
    // (the coin balance included: a first reward must add to the stored coins, not to 0).
    LoadSavedPlayerState();
    // Build order: the splash is scene 0 and the pre-load scene 1; the others load by name.
    RegisterFlowScenes();
    RegisterMenuScene();
    RegisterPlayTemplates();
    RegisterPlayScene();
    RegisterDemoScene();
    RegisterUIGalleryScene();
    RegisterAdsScene();
    EnsureLongLivedManagers();
    LevelPopup::resumeGame = ResumeRunningGame;
}

std::string StartSceneForLevel(int level) {
    Config::isSelectLevel = true;
    Config::currSelectLevel = level;
    return "Play";
}
