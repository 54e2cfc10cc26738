#pragma once
// Leaving the play scene from a popup: the interstitial first when one is allowed now, then the
// step whatever the advert's result.
#include <functional>

namespace eng {
class Component;
}

namespace PlayExit {
// Runs `step` in the interstitial's callback when one is available (and `advertAllowed`), else at
// once. The callback is tied to `owner`, so a popup gone with its scene is never called back.
void AfterInterstitial(eng::Component* owner, std::function<void()> step, bool advertAllowed = true);
// Loads the menu scene.
void LoadMenu();
} // namespace PlayExit
