#include "menu/ProgressReset.h"

#include "engine/store.h"
#include "menu/MusicManager.h"
#include "menu/PlayerStateLoad.h"
#include "state/AdsGateway.h"
#include "state/Config.h"

std::string ResetProgress() {
    const bool wasMusic = Config::isMusic;
    std::string kept = eng::Store::StartAfresh("reset");
    LoadSavedPlayerState();
    Config::ClearLevelRequest();
    Config::currSelectLevel = 1;
    Config::gameState = Config::GAME_STATE::START;
    if (Config::isMusic && !wasMusic && MusicManager::instance) MusicManager::instance->PlayMusicBG();
    // The new save has no consent answer: asked now, as on a first launch.
    AdsGateway::instance().AskConsentIfUnanswered();
    return kept;
}
