#include "scenes/GameSetup.h"

#include "engine/sorting_layers.h"
#include "menu/AudioManagers.h"
#include "scenes/DemoScene.h"
#include "state/Config.h"

void RegisterGame() {
    eng::SortingLayers::Set({"Default", "Floor1", "Floor2", "Floor3",   "Floor4",  "Floor5",  "Floor6",
                             "Floor7",  "Floor8", "Floor9", "Floor10",  "Floor11", "Floor12", "Hover",
                             "Move",    "TutDim", "Tut",    "TutHover", "TutMove", "TutUI"});
    Config::RegisterNamedValues();
    // What the loading scene reads, so a run started straight into a scene has the saved state.
    Config::GetSound();
    Config::GetMusic();
    Config::GetCoin();
    Config::GetCurrLevel();
    Config::GetLevelStar();
    RegisterDemoScene();
    EnsureAudioManagers();
}

std::string StartSceneForLevel(int level) {
    Config::isSelectLevel = true;
    Config::currSelectLevel = level;
    return "Play";
}
