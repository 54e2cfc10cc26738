#pragma once
// The calls the reward screens make to the scene that hosts them: the play controller when one lives,
// else (the menu) the screens themselves.
#include <memory>
#include <string>
#include <vector>

#include "state/ConfigItemShopData.h"

namespace RewardCalls {
void OpenShopPopup();
void OpenRewardPopup(const std::vector<std::shared_ptr<ConfigItemShopData>>& list, bool isShowCollectx2);
// The play controller redraws its power-up counts (no-op outside the play scene).
void SetUpdate_CountItem();
// A toast, when the scene has a toast host.
void Toast(const std::string& text);
} // namespace RewardCalls
