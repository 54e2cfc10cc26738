#include "scenes/GameSetup.h"

#include "board/LevelTemplate.h"
#include "board/SortingLayerSetup.h"
#include "engine/late_files.h"
#include "engine/named_values.h"
#include "engine/scene.h"
#include "engine/store.h"
#include "menu/AudioManagers.h"
#include "menu/LevelPopup.h"
#include "menu/PlayerStateLoad.h"
#include "play/GamePlayManager.h"
#include "play/PlayTemplates.h"
#include "scenes/AdsScene.h"
#include "scenes/DemoScene.h"
#include "scenes/FlowScenes.h"
#include "scenes/MenuScene.h"
#include "scenes/PlayScene.h"
#include "scenes/RewardPopups.h"
#include "scenes/UIGalleryScene.h"
#include "state/Config.h"
#include "ui/KeyFocus.h"

namespace {
// The level list closing over a running game resumes it.
bool ResumeRunningGame() {
    GamePlayManager* gpm = GamePlayManager::instance;
    if (!gpm || !gpm->isActiveAndEnabled()) return false;
    gpm->SetUnPause();
    return true;
}

struct GameScene {
    const char* name;
    void (*build)();
    // Shows the fruit pictures, plays the game's sounds: waits for the files the browser page brings
    // after the first frame (engine/late_files.h); the start and the menu need none of them.
    bool needsLateFiles = false;
};

// The build order: a scene's place in this table is its build index. The splash must be scene 0
// (a plain start) and the pre-load scene 1 (the splash loads it by number); the rest load by name.
const GameScene kScenesInBuildOrder[] = {
    {SPLASH_SCENE, BuildSplashScene},         // 0
    {PRELOAD_SCENE, BuildPreLoadScene},       // 1
    {LOAD_SCENE, BuildLoadingScene},          // 2
    {"Menu", BuildMenuScene},                 // 3
    {"Play", BuildPlayScene, true},           // 4
    {"Demo", BuildDemoScene, true},           // 5
    {"UIGallery", BuildUIGalleryScene, true}, // 6
    {"Ads", BuildAdsScene},                   // 7
};
} // namespace

void RegisterScenes() {
    int index = 0;
    for (const GameScene& scene : kScenesInBuildOrder) {
        eng::SceneManager::Register(scene.name, scene.build, index++);
        if (scene.needsLateFiles) eng::LateFiles::NeededBy(scene.name);
    }
}

void EnsureLongLivedManagers() {
    EnsureAudioManagers();
    KeyFocus::Ensure();
}

void RegisterGame() {
    SetupSortingLayers();
    RegisterLevelTemplates();
    Config::RegisterNamedValues();
    // Whether this run's progress reaches the save file (a read-only one is shown, never written).
    eng::NamedValues::Register("store.canSave",
                               [] { return nlohmann::json(!eng::Store::Current().CannotSave()); });
    // What the loading scene reads, so a run started straight into a later scene has the saved state
    // (the coin balance included: a first reward must add to the stored coins, not to 0).
    LoadSavedPlayerState();
    RegisterMenuValues();
    RegisterPlayValues();
    RegisterPlayTemplates();
    RegisterRewardPopups();
    RegisterScenes();
    EnsureLongLivedManagers();
    LevelPopup::resumeGame = ResumeRunningGame;
}

std::string StartSceneForLevel(int level) {
    Config::RequestLevel(level, LevelFrom::Start);
    return "Play";
}
