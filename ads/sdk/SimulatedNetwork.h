#pragma once
// The advertising network the game talks to on the desktop: loads finish after a latency and fill at
// a rate (both from AdsSettings, shaped by its mode); full-screen adverts and the banner are drawn by
// the engine on a canvas of their own over everything else. It runs on game time (unscaled), so a
// steppable clock drives it exactly. One lives per engine, on an object that survives scene loads.
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ads/sdk/AdObjects.h"
#include "engine/component.h"
#include "engine/ref.h"

class FullScreenAdView;
class BannerStrip;

namespace adsdk {

class SimulatedNetwork : public eng::Component {
public:
    static constexpr int kCanvasOrder = 30000;

    // The live network; made (with its canvas) on first use.
    static SimulatedNetwork& Get();
    static SimulatedNetwork* Existing();

    void Load(const std::shared_ptr<AdBase>& ad, const AdRequest& request);
    void Show(const std::shared_ptr<AdBase>& ad);
    void Forget(AdBase* ad); // a destroyed advert: no more events, off the screen
    void SetBannerHidden(AdBase* banner, bool hidden);

    // Loads under way (tests).
    int PendingLoads() const { return static_cast<int>(loads_.size()); }
    // The seed of the fill draws (the network's own, so adverts never move the game's random draws).
    void Seed(unsigned seed) { fillDraw_.seed(seed); }

    void Awake() override;
    void Update() override;
    double SecondsUntilDue() const override; // the next load to finish
    void OnDestroy() override;

private:
    struct PendingLoad {
        std::weak_ptr<AdBase> ad;
        double due = 0;
        bool fill = false;
    };
    struct Later {
        std::weak_ptr<AdBase> ad;
        std::string failedToShow; // the message of a show that failed
    };
    void FinishLoad(const std::shared_ptr<AdBase>& ad, bool fill);
    void PutOnScreen(const std::shared_ptr<AdBase>& ad);
    eng::Transform* layer(int index); // 0 banner, 1 full-screen adverts

    std::vector<PendingLoad> loads_;
    std::vector<Later> failedShows_;
    struct OnScreen {
        const AdBase* ad;
        eng::Ref<eng::GameObject> view;
    };
    std::vector<OnScreen> views_;
    std::minstd_rand fillDraw_{20240611u};
};

} // namespace adsdk
