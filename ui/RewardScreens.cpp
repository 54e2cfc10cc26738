#include "ui/RewardScreens.h"

#include <string>

#include "engine/log.h"

namespace {

// The callbacks passed in are dropped unrun, so with no screens registered an opener never hears
// onClosed.
class NoRewardScreens final : public RewardScreens {
public:
    void OpenSpinPopup(std::function<void()>, PrizeShower) override { Missing("the prize wheel"); }
    void OpenChestPopup(bool, std::function<void()>) override { Missing("the star chest"); }
    void OpenRewardPopup(const std::vector<std::shared_ptr<ConfigItemShopData>>&, bool,
                         RewardPopupCompletion) override {
        Missing("the reward popup");
    }
    void OpenShopPopup() override { Missing("the coin shop"); }

private:
    static void Missing(const char* what) {
        eng::Log::Warning("screens", std::string("this scene has no ") + what + " to open");
    }
};

thread_local RewardScreens* live = nullptr; // registered by a scene of this thread's engine

} // namespace

RewardScreens& RewardScreens::instance() {
    static NoRewardScreens none;
    return live ? *live : none;
}

void RewardScreens::Register(RewardScreens* screens) {
    live = screens;
}

void RewardScreens::Unregister(RewardScreens* screens) {
    // If scene B registers before scene A is destroyed, A's late call finds B live and leaves it.
    if (live == screens) live = nullptr;
}
