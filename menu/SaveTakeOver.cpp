/*
 * Reopens the current save path and, once it can be written, replaces the in-memory state with
 * what is stored there.
 */
#include "menu/SaveTakeOver.h"

#include <string>

#include "engine/log.h"
#include "engine/store.h"
#include "menu/MusicManager.h"
#include "menu/PlayerStateLoad.h"
#include "state/Config.h"
#include "ui/NotificationPopup.h"
#include "ui/SaveWarning.h"

void TakeOverSave() {
    const std::string path = eng::Store::Current().path();
    // Noted before the reload, which may change Config::isMusic.
    const bool wasMusic = Config::isMusic;
    eng::KeyValueStore& store = eng::Store::Open(path);
    if (store.CannotSave()) {
        eng::Log::Warning("store", "the save was let go but cannot be written here either");
        return;
    }
    LoadSavedPlayerState();
    // Acting only on a change keeps music that is already playing from starting over.
    if (MusicManager::instance && Config::isMusic != wasMusic) {
        if (Config::isMusic)
            MusicManager::instance->PlayMusicBG();
        else
            MusicManager::instance->StopMusicBG();
    }
    if (NotificationPopup::instance)
        NotificationPopup::instance->AddNotification(SaveWarning::kTakenOverText);
}
