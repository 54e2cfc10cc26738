#pragma once
// The advert objects the game holds: an interstitial, a rewarded video and a banner, each made with
// an ad unit identifier, with load, show, is-loaded and destroy, and events that the network raises on
// the main loop. Create them with std::make_shared: the network keeps only weak references, so an
// object the game drops is simply forgotten.
#include <memory>
#include <string>

#include "ads/sdk/AdRequest.h"
#include "engine/event.h"

namespace adsdk {

enum class AdKind { Interstitial, Rewarded, Banner };

class AdBase : public std::enable_shared_from_this<AdBase> {
public:
    enum class State { Idle, Loading, Loaded, Failed, Showing, Shown, Destroyed };

    AdBase(AdKind kind, std::string adUnitId) : kind_(kind), adUnitId_(std::move(adUnitId)) {}
    virtual ~AdBase();
    AdBase(const AdBase&) = delete;
    AdBase& operator=(const AdBase&) = delete;

    eng::Event<> OnAdLoaded;
    eng::Event<std::string> OnAdFailedToLoad;
    eng::Event<> OnAdOpening;
    eng::Event<std::string> OnAdFailedToShow;
    eng::Event<> OnAdClosed;
    eng::Event<> OnAdLeavingApplication;

    // Starts a load (a load under way is replaced); the result comes as OnAdLoaded or OnAdFailedToLoad.
    void LoadAd(const AdRequest& request);
    bool IsLoaded() const { return state_ == State::Loaded; }
    void Destroy();

    AdKind kind() const { return kind_; }
    const std::string& adUnitId() const { return adUnitId_; }
    State state() const { return state_; }
    // Set by the network as the advert goes through its life.
    void SetState(State s) { state_ = s; }

protected:
    // Full-screen adverts: the network puts it on screen, or reports OnAdFailedToShow.
    void ShowFullScreen();

private:
    AdKind kind_;
    std::string adUnitId_;
    State state_ = State::Idle;
};

class InterstitialAd : public AdBase {
public:
    explicit InterstitialAd(std::string adUnitId) : AdBase(AdKind::Interstitial, std::move(adUnitId)) {}
    void Show() { ShowFullScreen(); }
};

class RewardedAd : public AdBase {
public:
    explicit RewardedAd(std::string adUnitId) : AdBase(AdKind::Rewarded, std::move(adUnitId)) {}
    eng::Event<Reward> OnUserEarnedReward;
    void Show() { ShowFullScreen(); }
};

enum class AdSize { Banner };
enum class AdPosition { Bottom };

// Shows itself as soon as it has loaded; Hide and Show take it off and put it back.
class BannerView : public AdBase {
public:
    BannerView(std::string adUnitId, AdSize size, AdPosition position)
        : AdBase(AdKind::Banner, std::move(adUnitId)), size_(size), position_(position) {}
    void Show() { SetHidden(false); }
    void Hide() { SetHidden(true); }
    bool hidden() const { return hidden_; }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }

private:
    void SetHidden(bool hidden);
    AdSize size_;
    AdPosition position_;
    bool hidden_ = false;
};

} // namespace adsdk
