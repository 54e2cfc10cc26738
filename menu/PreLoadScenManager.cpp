/*
 * Start applies the run-wide settings first, then requests the next scene asynchronously.
 */
#include "menu/PreLoadScenManager.h"

#include "engine/log.h"
#include "engine/scene.h"
#include "engine/time.h"

void PreLoadScenManager::Start() {
    eng::Log::SetEnabled(false);
    eng::Time::SetTargetFrameRate(60);
    eng::SceneManager::LoadSceneAsync("LoadScene");
}
