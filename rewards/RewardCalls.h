#pragma once
// The calls the reward screens share: the scene's shop, toasts and collecting by video.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "state/AdsGateway.h"
#include "state/ConfigItemShopData.h"

namespace eng {
class Component;
class GameObject;
} // namespace eng

namespace RewardCalls {
void OpenShopPopup();
// A toast, when the scene has a toast host.
void Toast(const std::string& text);
// Collect by video: `lockGroup` on while the video runs and off at its first answer; `onSuccess`, then
// the analytics hook with `type`, only on SUCCESS. With no video loaded the manager would never answer:
// a toast says so and the screen unlocks at once.
void WatchAdsForReward(eng::Component* owner, eng::GameObject* lockGroup, const std::string& type,
                       std::function<void()> onSuccess);
} // namespace RewardCalls
