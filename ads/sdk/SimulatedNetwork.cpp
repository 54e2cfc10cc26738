/*
 * Plays the advertising network inside the game: it accepts loads, decides whether they fill, puts
 * views on screen and raises the adverts' events. Load queues a result with a due time, Update
 * delivers it, and Show either opens a full-screen view or queues a failure. Adverts are held
 * weakly in the queues and callbacks, and their state is tested again before an event, because a
 * handler may destroy or reload an advert at any point. All waiting runs on unscaled time.
 */
#include "ads/sdk/SimulatedNetwork.h"

#include <algorithm>

#include "ads/AdsSettings.h"
#include "ads/sdk/AdViews.h"
#include "ads/sdk/MobileAds.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/ui/ui.h"
#include "ui/TalCanvasScaler.h"

namespace adsdk {
namespace {
thread_local SimulatedNetwork* g_network = nullptr; // lives in this thread's engine

const char* NoFillMessage() {
    return "No fill.";
}
} // namespace

SimulatedNetwork* SimulatedNetwork::Existing() {
    return g_network;
}

SimulatedNetwork& SimulatedNetwork::Get() {
    if (!g_network) {
        eng::ConstructionScope scope;
        eng::GameObject* go = eng::UI::CreateCanvas("AdNetwork", kCanvasOrder);
        // The two layers must be the canvas's first children in this order, since layer() finds
        // them by index: 0 for the banner, 1 for full-screen adverts.
        go->AddComponent<TalCanvasScaler>();
        // Layers, lowest first: the banner, then full-screen adverts over it.
        eng::UI::CreateElement("Banner", go->transform())
            ->GetComponent<eng::RectTransform>()
            ->StretchToParent();
        eng::UI::CreateElement("FullScreen", go->transform())
            ->GetComponent<eng::RectTransform>()
            ->StretchToParent();
        go->AddComponent<SimulatedNetwork>();
        eng::DontDestroyOnLoad(go);
        // Awake sets the same pointer; setting it here too means Get does not depend on Awake
        // having run yet.
        g_network = go->GetComponent<SimulatedNetwork>();
    }
    return *g_network;
}

void SimulatedNetwork::Awake() {
    g_network = this;
}

void SimulatedNetwork::OnDestroy() {
    // The test keeps an old network that goes late from clearing the pointer to a newer one.
    if (g_network == this) g_network = nullptr;
}

eng::Transform* SimulatedNetwork::layer(int index) {
    return transform()->children()[static_cast<std::size_t>(index)];
}

void SimulatedNetwork::Load(const std::shared_ptr<AdBase>& ad, const AdRequest& request) {
    RecordRequest(ad->kind(), ad->adUnitId(), request);
    const AdsSettings& s = AdsSettings::current();
    double latency = s.latencySeconds;
    bool fill = true;
    switch (s.mode) {
    case AdsMode::normal:
        // The draw lies in 0 to just under 1, so with the strict comparison a rate of 0 never
        // fills and a rate of 1 always does.
        fill = std::uniform_real_distribution<double>(0, 1)(fillDraw_) < s.fillRate;
        break;
    case AdsMode::slow:
        latency = s.slowLatencySeconds;
        break;
    case AdsMode::no_fill:
    case AdsMode::off:
        fill = false;
        break;
    case AdsMode::always_fill:
    // The load itself fills in this mode; the failure comes later, in Show.
    case AdsMode::fail_to_show:
        break;
    }
    // A new load of the same object replaces the one under way.
    loads_.erase(
        std::remove_if(loads_.begin(), loads_.end(), [&](const PendingLoad& p) { return p.ad.lock() == ad; }),
        loads_.end());
    // An advert that was already loaded stops being so here, and IsLoaded stays false until the
    // new result arrives.
    ad->SetState(AdBase::State::Loading);
    loads_.push_back({ad, eng::Time::unscaledTime() + latency, fill});
}

void SimulatedNetwork::Update() {
    const double now = eng::Time::unscaledTime();
    // Finish what is due first; handlers may start new loads, which wait for a later frame.
    std::vector<PendingLoad> due;
    for (auto it = loads_.begin(); it != loads_.end();) {
        if (it->due <= now) {
            due.push_back(*it);
            it = loads_.erase(it);
        } else {
            ++it;
        }
    }
    std::vector<Later> failed;
    // Swapping empties the member list before handlers run, so a show that fails inside a handler
    // is queued for the next Update instead of growing the list being walked.
    failed.swap(failedShows_);
    for (const Later& f : failed)
        if (auto ad = f.ad.lock(); ad && ad->state() != AdBase::State::Destroyed) {
            ad->SetState(AdBase::State::Failed);
            ad->OnAdFailedToShow.Invoke(f.failedToShow);
        }
    for (const PendingLoad& p : due)
        if (auto ad = p.ad.lock(); ad && ad->state() == AdBase::State::Loading) FinishLoad(ad, p.fill);
}

double SimulatedNetwork::SecondsUntilDue() const {
    // A queued show failure is due at once. Otherwise the nearest load counts: at time 10 with
    // loads due at 11.5 and 10.4, the answer is 0.4. An overdue load gives 0, not a negative
    // number.
    if (!failedShows_.empty()) return 0;
    double due = kNeverDue;
    for (const PendingLoad& p : loads_)
        due = std::min(due, p.due - eng::Time::unscaledTime());
    return std::max(0.0, due);
}

void SimulatedNetwork::FinishLoad(const std::shared_ptr<AdBase>& ad, bool fill) {
    if (!fill) {
        ad->SetState(AdBase::State::Failed);
        ad->OnAdFailedToLoad.Invoke(NoFillMessage());
        return;
    }
    // Set before the event so that a handler can call Show straight away. The state is read again
    // afterwards because that handler may have destroyed the banner or started another load.
    ad->SetState(AdBase::State::Loaded);
    ad->OnAdLoaded.Invoke();
    // A banner shows itself once it has loaded.
    if (ad->kind() == AdKind::Banner && ad->state() == AdBase::State::Loaded) PutOnScreen(ad);
}

// Failures are queued, not raised here, so the caller has returned from Show before
// OnAdFailedToShow arrives.
void SimulatedNetwork::Show(const std::shared_ptr<AdBase>& ad) {
    if (!ad->IsLoaded()) {
        failedShows_.push_back({ad, "The ad is not ready."});
        return;
    }
    if (AdsSettings::current().mode == AdsMode::fail_to_show) {
        failedShows_.push_back({ad, "The ad failed to show."});
        return;
    }
    PutOnScreen(ad);
}

void SimulatedNetwork::PutOnScreen(const std::shared_ptr<AdBase>& ad) {
    const AdsSettings& s = AdsSettings::current();
    eng::GameObject* view = nullptr;
    // The callbacks hold the advert weakly, so an open view does not keep alive an advert the game
    // has dropped.
    std::weak_ptr<AdBase> weak = ad;
    eng::ConstructionScope scope;
    if (ad->kind() == AdKind::Banner) {
        Forget(ad.get()); // the old strip of this banner, if any
        view = AdViews::BuildBanner(layer(0));
        // Applies a Hide made before the strip existed.
        if (static_cast<BannerView*>(ad.get())->hidden()) view->SetActive(false);
    } else {
        FullScreenAdView* fs = ad->kind() == AdKind::Rewarded
                                   ? AdViews::BuildRewarded(layer(1), s.rewardedVideoSeconds)
                                   : AdViews::BuildInterstitial(layer(1), s.interstitialCloseAfterSeconds);
        view = fs->gameObject();
        eng::Ref<eng::GameObject> viewRef = view->ref();
        if (ad->kind() == AdKind::Rewarded)
            fs->onEarned = [weak] {
                if (auto a = weak.lock(); a && a->state() == AdBase::State::Showing)
                    static_cast<RewardedAd*>(a.get())->OnUserEarnedReward.Invoke(Reward{1, "reward"});
            };
        fs->onClosed = [weak, viewRef](bool) {
            // The view goes even when its advert no longer exists, or the shade would stay over
            // the game.
            if (viewRef) eng::Destroy(viewRef.get());
            if (auto a = weak.lock(); a && a->state() == AdBase::State::Showing) {
                // Set before the event, so that a handler that loads the same advert again does
                // not have its Loading state overwritten.
                a->SetState(AdBase::State::Shown);
                a->OnAdClosed.Invoke();
            }
        };
        ad->SetState(AdBase::State::Showing);
    }
    // Recorded before OnAdOpening, so that a handler that destroys the advert finds its view
    // through Forget.
    views_.push_back({ad.get(), view->ref()});
    if (ad->kind() != AdKind::Banner) ad->OnAdOpening.Invoke();
}

// The pointer is only compared, never followed, because the advert's destructor calls this too. By
// then its weak references have expired, so loads are dropped on a failed lock and views are
// matched by address. Entries whose view is already gone are swept out as well.
void SimulatedNetwork::Forget(AdBase* ad) {
    loads_.erase(std::remove_if(loads_.begin(), loads_.end(),
                                [&](const PendingLoad& p) {
                                    auto a = p.ad.lock();
                                    return !a || a.get() == ad;
                                }),
                 loads_.end());
    for (auto it = views_.begin(); it != views_.end();) {
        if (it->ad == ad || !it->view) {
            if (eng::GameObject* v = it->view.get()) eng::Destroy(v);
            it = views_.erase(it);
        } else {
            ++it;
        }
    }
}

void SimulatedNetwork::SetBannerHidden(AdBase* banner, bool hidden) {
    for (OnScreen& v : views_)
        if (v.ad == banner && v.view) v.view->SetActive(!hidden);
}

} // namespace adsdk
