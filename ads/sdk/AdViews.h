#pragma once
// What the simulated network draws: a full-screen interstitial (a house advert with a close button
// after a few seconds), a full-screen rewarded video (a visible countdown, closable at any time, the
// reward only at the end) and the banner strip at the bottom. Full-screen views cover everything and
// take every touch. They run on unscaled game time.
#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/math.h"

namespace eng {
class Text;
class Image;
class GameObject;
class Transform;
class RectTransform;
} // namespace eng

class FullScreenAdView : public eng::Component {
public:
    bool rewarded = false;
    double closeAfterSeconds = 3; // interstitial: the close button appears then
    double videoSeconds = 10;     // rewarded: the reward is earned then
    double elapsed = 0;
    bool earned = false;

    std::function<void()> onEarned;        // rewarded: the video has played to its end
    std::function<void(bool)> onClosed;    // the player closed it (whether the reward was earned)
    eng::GameObject* btnCloseAd = nullptr; // the close button
    eng::GameObject* closeTimer = nullptr; // interstitial: the seconds left before it can close
    eng::Text* txtCloseTimer = nullptr;
    eng::Text* txtCountdown = nullptr;    // rewarded: "Reward in N"
    eng::Text* txtCaption = nullptr;      // rewarded: what closing now means
    eng::Image* imgProgress = nullptr;    // rewarded: the video's progress
    eng::Transform* videoTiles = nullptr; // rewarded: the tiles that move in the "video"

    void Start() override { Refresh(); }
    void Update() override;
    void Describe(nlohmann::json& entry) const override;
    // The close button's action.
    void Close();

    // Seconds still shown on the countdown (whole, rounded up).
    int SecondsLeft() const;

private:
    void Refresh();
    bool closed_ = false;
};

// The banner strip: keeps its height right for the screen (the advert manager keeps that much of the
// screen's bottom free for it).
class BannerStrip : public eng::Component {
public:
    // Pixels for a screen: the standard 50-unit banner of a 360-unit-wide phone, kept under 7.5 % of
    // the height on wide screens.
    static float HeightPixels(int screenWidth, int screenHeight);

    void Update() override;
    void OnEnable() override { Fit(); }
    double SecondsUntilDue() const override { return kNeverDue; } // follows the screen only

private:
    void Fit();
    unsigned fittedScreen_ = 0; // Screen::version() it was fitted to
};

namespace AdViews {
// Built under the network's canvas layer; active at once.
FullScreenAdView* BuildInterstitial(eng::Transform* parent, double closeAfterSeconds);
FullScreenAdView* BuildRewarded(eng::Transform* parent, double videoSeconds);
eng::GameObject* BuildBanner(eng::Transform* parent);
} // namespace AdViews
