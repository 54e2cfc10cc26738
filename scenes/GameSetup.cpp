#include "scenes/GameSetup.h"

#include "board/LevelTemplate.h"
#include "board/SortingLayerSetup.h"
#include "menu/AudioManagers.h"
#include "play/PlayTemplates.h"
#include "scenes/DemoScene.h"
#include "scenes/PlayScene.h"
#include "scenes/UIGalleryScene.h"
#include "state/Config.h"

void RegisterGame() {
    SetupSortingLayers();
    RegisterLevelTemplates();
    Config::RegisterNamedValues();
    // What the loading scene reads, so a run started straight into a scene has the saved state.
    Config::GetSound();
    Config::GetMusic();
    Config::GetCoin();
    Config::GetCurrLevel();
    Config::GetLevelStar();
    RegisterDemoScene();
    RegisterUIGalleryScene();
    RegisterPlayTemplates();
    RegisterPlayScene();
    EnsureAudioManagers();
}

std::string StartSceneForLevel(int level) {
    Config::isSelectLevel = true;
    Config::currSelectLevel = level;
    return "Play";
}
