#pragma once
// The real play scene with an advert network the test drives: whether a video or an interstitial is
// ready, and when each one ends and how. Reward screens record that the coin shop was asked for.
#include <functional>
#include <string>
#include <vector>

#include "engine/log.h"
#include "play_scene_fixture.h"
#include "rewards/ShopPopup2.h"
#include "state/AdsGateway.h"
#include "ui/NotificationPopup.h"
#include "ui/TalUIView.h"

class FakeAds : public AdsGateway {
public:
    bool rewardReady = true;
    bool interstitialReady = false;
    int rewardShows = 0, interstitialShows = 0;

    bool isInterstititalAds_Avaiable() override { return interstitialReady; }
    void ShowInterstitialAd_CallBack(eng::OwnerLink owner, CallBack cb) override {
        ++interstitialShows;
        pending_.push_back({owner, std::move(cb)});
    }
    bool isRewardAds_Avaiable() override { return rewardReady; }
    void ShowRewardAd_CallBack(eng::OwnerLink owner, CallBack cb, const std::string&, int) override {
        ++rewardShows;
        pending_.push_back({owner, std::move(cb)});
    }
    // The advert on screen ends (closed, watched to the end, or failed).
    void Finish(ADS_CALLBACK_STATE result) {
        ASSERT_FALSE(pending_.empty()) << "no advert on screen";
        Pending p = pending_.front();
        pending_.erase(pending_.begin());
        last_ = p;
        if (p.owner.Alive()) p.cb(result);
    }
    // The manager answers the last finished advert's callback again, as it does after a failed reload.
    void AnswerAgain(ADS_CALLBACK_STATE result) {
        if (last_.cb && last_.owner.Alive()) last_.cb(result);
    }
    bool Showing() const { return !pending_.empty(); }

private:
    struct Pending {
        eng::OwnerLink owner;
        CallBack cb;
    };
    std::vector<Pending> pending_;
    Pending last_;
};

class PopupTest : public PlaySceneTest {
protected:
    void SetUp() override {
        PlaySceneTest::SetUp();
        AdsGateway::Register(&ads);
    }
    void TearDown() override {
        AdsGateway::Register(nullptr);
        PlaySceneTest::TearDown();
    }
    // Taps the button through the pointer path and lets its press animation end.
    void Press(const eng::Component* button) {
        ASSERT_TRUE(button->gameObject()->activeInHierarchy())
            << button->gameObject()->path() << " is hidden";
        eng::Harness::Tap(*engine, CentreOf(button));
        Advance(0.5);
    }
    static bool Shown(const eng::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    static bool Shown(const eng::GameObject* go) { return go && go->activeInHierarchy(); }
    // The toast lines on screen now.
    static bool Toasted(const std::string& text) {
        auto* host = NotificationPopup::instance.get();
        if (!host) return false;
        std::function<bool(eng::Transform*)> find = [&](eng::Transform* t) {
            for (eng::Transform* c : t->children()) {
                if (auto* label = c->gameObject()->GetComponent<eng::Text>())
                    if (label->text == text) return true;
                if (find(c)) return true;
            }
            return false;
        };
        return find(host->transform());
    }

    // The scene's coin shop is open.
    static bool ShopOpen() {
        return ShopPopup2::instance && ShopPopup2::instance->gameObject()->activeInHierarchy();
    }

    FakeAds ads;
};
