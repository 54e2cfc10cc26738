/*
 * Fades a canvas group in frame by frame, then starts a coroutine that waits and loads the next
 * scene.
 */
#include "menu/SplashManager.h"

#include "engine/math.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/ui/canvas_group.h"

void SplashManager::Start() {
    if (auto* group = CanvasGroup.get()) group->alpha = 0;
    isCan = true;
}

void SplashManager::Update() {
    eng::CanvasGroup* group = CanvasGroup.get();
    if (!group) return;
    group->alpha = eng::Mathf::Clamp01(group->alpha + eng::Time::deltaTime() * Speed);
    if (group->alpha >= 1 && isCan) {
        // Update keeps running during the wait, so without this each later frame would start
        // another load.
        isCan = false;
        StartCoroutine(LoadNextScene());
    }
}

eng::Routine SplashManager::LoadNextScene() {
    co_await eng::WaitForSeconds(DelayTime);
    eng::SceneManager::LoadScene(1);
}
