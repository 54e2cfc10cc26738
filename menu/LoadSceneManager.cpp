/*
 * Reads the saved player state, starts the music and moves on to the menu after a delay. The state
 * is read first because the music test that follows depends on Config.
 */
#include "menu/LoadSceneManager.h"

#include "engine/scene.h"
#include "engine/single_instance.h"
#include "menu/MusicManager.h"
#include "menu/PlayerStateLoad.h"
#include "state/Config.h"

thread_local eng::Current<LoadSceneManager> LoadSceneManager::instance;

void LoadSceneManager::Awake() {
    // Lives only as long as its scene.
    eng::ClaimSingleInstance(instance, this, false);
}

void LoadSceneManager::OnDestroy() {
    eng::ReleaseSingleInstance(instance, this);
}

void LoadSceneManager::Start() {
    // A copy that is not the current instance stops here, so the menu is not loaded twice.
    if (instance != this) return;
    LoadSavedPlayerState();
    if (Config::isMusic && MusicManager::instance) MusicManager::instance->PlayMusicBG();
    StartCoroutine(LoadMenu_Later());
}

void LoadSceneManager::LoadMenuScene() {
    if (isLoadMenu) return;
    // Set before the load starts, so a call made while it is still running returns above.
    isLoadMenu = true;
    eng::SceneManager::LoadSceneAsync("Menu");
}

eng::Routine LoadSceneManager::LoadMenu_Later() {
    co_await eng::WaitForSeconds(MENU_DELAY);
    LoadMenuScene();
}
