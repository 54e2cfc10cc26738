// Every screen that asks for an advert, on each way the advert can let it down: no fill, a show that
// fails, a video closed before its end (an interstitial closed as soon as it lets the player), and a
// load still under way (slow). The real program is played as a client: open the screen, ask, take
// the outcome, then prove the screen usable again: no lock left on, no advert left over, nothing
// granted without a finished video, and a button of the screen still takes its step.
//
// The adverts' timings come from tests/app/advert_assets (short videos, a 20 s slow load), and so do
// levels 6 (three tiles of one kind: a quick win) and 7 (seven kinds on one floor: a quick loss).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/store.h"
#include "game_client.h"

namespace {
using nlohmann::json;

enum class Path { NoFill, FailToShow, ClosedEarly, Slow };
struct PathCase {
    Path path;
    const char* name;
    const char* mode; // --ads
};
const PathCase kPaths[] = {
    {Path::NoFill, "NoFill", "no-fill"},
    {Path::FailToShow, "FailToShow", "fail-to-show"},
    {Path::ClosedEarly, "ClosedEarly", "always-fill"},
    {Path::Slow, "Slow", "slow"},
};

void PrintTo(const PathCase& c, std::ostream* out) {
    *out << c.name << " (--ads " << c.mode << ")";
}

const char* kNoVideo = "No Video Available!";
const std::string kWin = "Canvas/WinPopup/";
const std::string kLose = "Canvas/LosePopup/";
const std::string kSpin = "RewardCanvas/SafeArea/SpinPopup/";
const std::string kReward = "RewardCanvas/SafeArea/RewardPopup/";
const std::string kChest = "RewardCanvas/SafeArea/ChestPopup/";
const std::string kShop = "RewardCanvas/SafeArea/ShopPopup2/";
const std::string kVideoCoinRow = kShop + "popup/scrollView/content/Row1/";

const json* Object(const json& d, const std::string& path) {
    for (const auto& o : d["objects"])
        if (o["path"] == path) return &o;
    return nullptr;
}
bool Active(const json& d, const std::string& path) {
    const json* o = Object(d, path);
    return o && (*o)["active"].get<bool>();
}
// Active, on screen and taking taps (its own flag and every canvas group above it).
bool TakesTaps(const json& d, const std::string& path) {
    const json* o = Object(d, path);
    return o && (*o)["active"].get<bool>() && o->contains("tapPoint") && o->value("interactable", true);
}
std::string Text(const json& d, const std::string& path) {
    const json* o = Object(d, path);
    return o ? o->value("text", "") : "";
}
// Every touch blocker still on: each popup's lockGroup, the shop row's, the play scene's.
std::vector<std::string> Locks(const json& d) {
    std::vector<std::string> on;
    for (const auto& o : d["objects"])
        if (o["name"] == "lockGroup" && o["active"].get<bool>()) on.push_back(o["path"]);
    return on;
}
// The full-screen advert on screen ("rewarded" or "interstitial"), or null.
const json* Advert(const json& d) {
    for (const auto& o : d["objects"])
        if (o.contains("ad") && o["active"].get<bool>()) return &o;
    return nullptr;
}
bool Open(const json& d, const char* popup) {
    for (const auto& p : d["values"]["rewards.open"])
        if (p == popup) return true;
    return false;
}
std::string State(const json& d) {
    return d["values"].value("play.gameState", "");
}

// What the player owns: coins and the three power-ups.
struct Holdings {
    int coins, undo, hint, shuffle;
    bool operator==(const Holdings&) const = default;
};
Holdings Owned(const json& d) {
    const json& v = d["values"];
    return {v["config.currCoin"], v["config.count"]["UNDO"], v["config.count"]["SUGGEST"],
            v["config.count"]["SHUFFLE"]};
}
std::ostream& operator<<(std::ostream& out, const Holdings& h) {
    return out << h.coins << " coins, " << h.undo << " undo, " << h.hint << " hint, " << h.shuffle
               << " shuffle";
}
// "+25" -> 25.
int Amount(const std::string& label) {
    return label.size() > 1 ? std::atoi(label.c_str() + 1) : 0;
}

class AdvertFailure : public ::testing::TestWithParam<PathCase> {
protected:
    Path path() const { return GetParam().path; }
    bool videoLoads() const { return path() == Path::FailToShow || path() == Path::ClosedEarly; }

    void SetUp() override { setenv("TILETRIO_ASSETS", ADVERT_ASSETS, 1); }
    void TearDown() override {
        if (game_) {
            EXPECT_EQ(game_->Quit(), 0);
        }
        game_.reset();
        unsetenv("TILETRIO_ASSETS");
    }

    // The program on `args` with a fresh save of its own holding `keys`.
    void Launch(std::vector<std::string> args, const std::vector<std::pair<const char*, int>>& keys) {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : name)
            if (c == '/') c = '_';
        const std::string store = ::testing::TempDir() + "adfail_" + name + ".db";
        for (const char* suffix : {"", "-wal", "-shm"})
            std::remove((store + suffix).c_str());
        {
            eng::KeyValueStore save(store);
            for (const auto& [key, value] : keys)
                save.SetInt(key, value);
        }
        std::vector<std::string> all = {TILETRIO_BINARY, "--headless", "--fast", "--seed",        "7",
                                        "--consent",     "accept",     "--ads",  GetParam().mode, "--store",
                                        store,           "--script",   "-"};
        all.insert(all.end(), args.begin(), args.end());
        game_ = std::make_unique<GameClient>(all);
        ASSERT_TRUE(game_->running());
    }

    // One look at the program; it also collects the toasts shown since the last look.
    json Look() {
        json d = game_->Dump();
        if (d.is_null()) {
            ADD_FAILURE() << "the program has gone";
            return d;
        }
        const json& toasts = d["values"]["ui.toasts"];
        if (toasts.is_object()) {
            const int count = toasts["count"], fresh = count - toastCount_;
            const auto& last = toasts["last"];
            for (int i = std::max(0, static_cast<int>(last.size()) - fresh);
                 i < static_cast<int>(last.size()); ++i)
                toasts_.push_back(last[i]);
            toastCount_ = count;
        }
        return d;
    }
    bool Toasted(const std::string& text) const {
        return std::find(toasts_.begin(), toasts_.end(), text) != toasts_.end();
    }
    void Wait(double seconds) { game_->Send("wait " + std::to_string(seconds)); }
    void Tap(const std::string& path) { game_->Send("tap-object " + path); }
    // Looks every `step` seconds of game time until `ready` holds, for at most `seconds`.
    json LookUntil(const std::function<bool(const json&)>& ready, double seconds, double step = 0.25) {
        json d;
        for (double t = 0; t <= seconds; t += step) {
            d = Look();
            if (d.is_null() || ready(d)) return d;
            Wait(step);
        }
        return d;
    }
    // Taps the object once it takes taps and nothing blocks the screen (looking first after `comesIn`
    // seconds, when it is due); false when that never comes. The toasts are counted afresh from the tap.
    bool TapWhenReady(const std::string& path, double comesIn = 0, double seconds = 4) {
        if (comesIn > 0) Wait(comesIn);
        json d =
            LookUntil([&](const json& d) { return TakesTaps(d, path) && Locks(d).empty(); }, seconds, 0.3);
        if (d.is_null() || !TakesTaps(d, path) || !Locks(d).empty()) {
            ADD_FAILURE() << path
                          << " never took taps; locks on: " << (d.is_null() ? "?" : json(Locks(d)).dump());
            return false;
        }
        Wait(0.3); // let it finish popping in
        toasts_.clear();
        Tap(path);
        return true;
    }
    // Play is on (looking first after `settle` seconds: a new board flies in for about two).
    json Playing(double settle = 0.5) {
        Wait(settle);
        return LookUntil([](const json& d) { return d["scene"] == "Play" && State(d) == "PLAYING"; }, 8, 0.5);
    }

    // Right after a tap on a video button: the advert lets the screen down this path's way; the
    // screen then says so and is left with nothing on screen or locked. `failToast`: the screen's
    // message for a video that did not pay (null when the screen has none).
    json VideoFails(const char* failToast) {
        Wait(0.5); // the button's press, then the advert's answer
        if (path() == Path::ClosedEarly) {
            const json shown = Look();
            const json* ad = Advert(shown);
            if (!ad || (*ad)["ad"] != "rewarded") {
                ADD_FAILURE() << "no video came";
                return shown;
            }
            EXPECT_FALSE((*ad)["earned"].get<bool>());
            Tap((*ad)["path"].get<std::string>() + "/btnCloseAd");
            Wait(0.5);
        }
        const json d = Look();
        EXPECT_EQ(Advert(d), nullptr) << "an advert is on screen";
        if (const char* expected = videoLoads() ? failToast : kNoVideo) {
            EXPECT_TRUE(Toasted(expected))
                << "no toast \"" << expected << "\"; toasts: " << json(toasts_).dump();
        }
        EXPECT_EQ(Locks(d), std::vector<std::string>{}) << "the screen is left locked";
        return d;
    }
    // Slow: the load under way arrives by itself later (20 s after the last ask), showing nothing.
    void WaitForTheSlowVideo() {
        Wait(19);
        json d = LookUntil([](const json& d) { return d["values"]["ads.rewardedAvailable"] == true; }, 6, 1);
        ASSERT_EQ(d["values"]["ads.rewardedAvailable"], true) << "the slow video never loaded";
        EXPECT_EQ(Advert(d), nullptr);
    }
    // The video plays to its end and is closed; false when none came.
    bool WatchTheVideo() {
        Wait(2.2);
        json d = LookUntil(
            [](const json& d) {
                const json* ad = Advert(d);
                return ad && (*ad)["earned"].get<bool>();
            },
            2);
        const json* ad = Advert(d);
        if (!ad || !(*ad)["earned"].get<bool>()) return false;
        Tap((*ad)["path"].get<std::string>() + "/btnCloseAd");
        Wait(0.3);
        return true;
    }
    // After a tap on a button that leaves the screen: with fill the interstitial shows and is closed
    // as soon as it lets the player; otherwise none shows. The button's step follows either way.
    void PastTheInterstitial() {
        Wait(0.4);
        if (path() != Path::ClosedEarly) {
            EXPECT_EQ(Advert(Look()), nullptr) << "an interstitial showed";
            return;
        }
        json d = LookUntil([](const json& d) { return Advert(d) != nullptr; }, 1.5, 0.5);
        const json* ad = Advert(d);
        ASSERT_TRUE(ad && (*ad)["ad"] == "interstitial") << "no interstitial came";
        const std::string close = (*ad)["path"].get<std::string>() + "/btnCloseAd";
        Wait(1.1);
        d = LookUntil([&](const json& d) { return Active(d, close); }, 2);
        ASSERT_TRUE(Active(d, close));
        Wait(0.2); // a button that has just appeared takes taps from its next frame on
        Tap(close);
    }

    std::unique_ptr<GameClient> game_;
    int toastCount_ = 0;
    std::vector<std::string> toasts_; // shown since the last tap
};

TEST_P(AdvertFailure, WinPopupMultiplierThenNextLevel) {
    Launch({"--level", "6"}, {{"CURR_LEVEL", 6}});
    ASSERT_EQ(State(Playing(2)), "PLAYING");
    for (int i = 0; i < 3; ++i) {
        Tap("Level6/Floors/Floor1/" + std::to_string(i));
        Wait(0.6);
    }
    json d = LookUntil([](const json& d) { return State(d) == "WIN"; }, 3);
    ASSERT_EQ(State(d), "WIN");
    const Holdings before = Owned(d);
    const std::string claimX = kWin + "popupReward/Content/btnClaimxReward";
    ASSERT_TRUE(TapWhenReady(claimX, 0.8));
    d = VideoFails("Claim Reward Fail!");
    EXPECT_EQ(Owned(d), before) << "paid for a video that did not play";
    EXPECT_TRUE(TakesTaps(d, claimX)) << "both claims stay for another try";

    if (path() == Path::Slow) {
        WaitForTheSlowVideo();
        ASSERT_TRUE(TapWhenReady(claimX));
        ASSERT_TRUE(WatchTheVideo());
        d = Look();
        EXPECT_EQ(Owned(d).coins, before.coins + Amount(Text(d, claimX + "/label/Text")));
    } else {
        const int coins = Amount(Text(d, kWin + "popupReward/Content/btnClaim/label/Text"));
        ASSERT_GT(coins, 0);
        ASSERT_TRUE(TapWhenReady(kWin + "popupReward/Content/btnClaim"));
        d = LookUntil([&](const json& d) { return Owned(d).coins != before.coins; }, 1);
        EXPECT_EQ(Owned(d).coins, before.coins + coins);
    }
    ASSERT_TRUE(TapWhenReady(kWin + "popupAction/Content/btnNextLevel", 0.8));
    PastTheInterstitial();
    d = Playing(2.5);
    EXPECT_EQ(d["values"]["play.level"], 7);
    EXPECT_EQ(Locks(d), std::vector<std::string>{});
}

TEST_P(AdvertFailure, LosePopupReviveThenRestart) {
    Launch({"--level", "7"}, {{"CURR_LEVEL", 7}});
    json d = Playing(2);
    ASSERT_EQ(State(d), "PLAYING");
    // Every tile lies open on one floor: two of each kind fill the bar without a triple.
    std::map<int, int> taken;
    int taps = 0;
    for (const auto& o : d["objects"])
        if (o.contains("tileState") && o["touchable"].get<bool>() && taps < 7 &&
            ++taken[o["itemType"].get<int>()] <= 2) {
            Tap(o["path"]);
            Wait(0.4);
            ++taps;
        }
    d = LookUntil([](const json& d) { return State(d) == "LOSE"; }, 3, 0.5);
    ASSERT_EQ(State(d), "LOSE");
    const std::string revive = kLose + "popupReward/Content/btnContinue_Video";
    ASSERT_TRUE(TapWhenReady(revive, 0.4));
    d = VideoFails("Revive Fail!");
    EXPECT_EQ(State(d), "LOSE");
    EXPECT_EQ(d["values"]["play.isRevive"], false);
    EXPECT_TRUE(TakesTaps(d, revive)) << "the offer stays for another try";

    if (path() == Path::Slow) {
        WaitForTheSlowVideo();
        ASSERT_TRUE(TapWhenReady(revive));
        ASSERT_TRUE(WatchTheVideo());
        d = Playing();
        EXPECT_EQ(d["values"]["play.isRevive"], true);
        EXPECT_FALSE(Active(d, "Canvas/LosePopup"));
        return;
    }
    ASSERT_TRUE(TapWhenReady(kLose + "popupReward/Content/btnNoThanks", 1.5));
    ASSERT_TRUE(TapWhenReady(kLose + "popupAction/Content/btnRestart", 0.8));
    PastTheInterstitial();
    d = Playing(2.5);
    EXPECT_EQ(d["values"]["play.level"], 7);
    EXPECT_EQ(d["values"]["play.isRevive"], false);
    EXPECT_EQ(Locks(d), std::vector<std::string>{});
}

TEST_P(AdvertFailure, PausePopupHome) {
    Launch({"--level", "7"}, {{"CURR_LEVEL", 7}});
    ASSERT_EQ(State(Playing(2)), "PLAYING");
    ASSERT_TRUE(TapWhenReady("Canvas/SafeArea/Top/btnPause"));
    ASSERT_TRUE(TapWhenReady("Canvas/PausePopup/popup/Content/btnHome", 0.3));
    PastTheInterstitial();
    json d = LookUntil([](const json& d) { return d["scene"] == "Menu"; }, 6, 0.5);
    ASSERT_EQ(d["scene"], "Menu");
    d = LookUntil([](const json& d) { return TakesTaps(d, "Canvas/SafeArea/btnPlay"); }, 3, 0.5);
    EXPECT_TRUE(TakesTaps(d, "Canvas/SafeArea/btnPlay"));
    EXPECT_EQ(Locks(d), std::vector<std::string>{});
}

TEST_P(AdvertFailure, FreeItemPopup) {
    const std::string hint = "Canvas/SafeArea/ItemGroup/btnSuggest";
    const std::string free = "Canvas/FreeItemPopup/";
    Launch({"--level", "7"}, {{"CURR_LEVEL", 7}, {"SUGGEST", 0}, {"coin", 40}});
    ASSERT_EQ(State(Playing(2)), "PLAYING");
    const Holdings before = Owned(Look());
    ASSERT_TRUE(TapWhenReady(hint));
    if (!videoLoads()) {
        // No video ready: the empty power-up is offered for coins instead.
        json d = LookUntil([](const json& d) { return Active(d, "Canvas/BuyItemPopup"); }, 1, 0.5);
        ASSERT_TRUE(Active(d, "Canvas/BuyItemPopup"));
        EXPECT_FALSE(Active(d, "Canvas/FreeItemPopup"));
        ASSERT_TRUE(TapWhenReady("Canvas/BuyItemPopup/popup/btnClose", 0.8));
        d = Playing();
        EXPECT_EQ(Owned(d), before);
        if (path() != Path::Slow) return;
        WaitForTheSlowVideo();
        ASSERT_TRUE(TapWhenReady(hint));
        ASSERT_TRUE(TapWhenReady(free + "popup/Content/btnWatchAds", 0.4));
        ASSERT_TRUE(WatchTheVideo());
        d = Playing();
        EXPECT_EQ(Owned(d).hint, 1);
        EXPECT_FALSE(Active(d, "Canvas/FreeItemPopup"));
        return;
    }
    ASSERT_TRUE(TapWhenReady(free + "popup/Content/btnWatchAds", 0.4));
    json d = VideoFails(nullptr);
    EXPECT_EQ(Owned(d), before);
    EXPECT_TRUE(TakesTaps(d, free + "popup/Content/btnWatchAds")) << "the offer stays for another try";
    ASSERT_TRUE(TapWhenReady(free + "popup/btnClose"));
    d = Playing();
    EXPECT_FALSE(Active(d, "Canvas/FreeItemPopup"));
    EXPECT_EQ(Owned(d), before);
    EXPECT_EQ(Locks(d), std::vector<std::string>{});
}

// The play scene's video button opens the wheel; a paid spin then opens the reward popup, whose
// collect-twice video fails too.
TEST_P(AdvertFailure, WheelThenItsRewardPopup) {
    Launch({"--level", "7"}, {{"CURR_LEVEL", 7}, {"coin", 400}});
    ASSERT_EQ(State(Playing(2)), "PLAYING");
    ASSERT_TRUE(TapWhenReady("Canvas/SafeArea/Top/btnWatchVideo"));
    ASSERT_TRUE(TapWhenReady(kSpin + "btnWatchAds", 1.5));
    json d = VideoFails(kNoVideo);
    EXPECT_TRUE(TakesTaps(d, kSpin + "btnWatchAds")) << "the free spin can be tried again";
    EXPECT_EQ(d["values"]["rewards.spin"]["isSpin"], false) << "a spin without a video";
    EXPECT_EQ(d["values"]["config.spin"]["lastTime"], 0);
    EXPECT_EQ(Owned(d).coins, 400);
    const Holdings before = Owned(d);

    if (path() == Path::Slow) {
        // The wheel's video button stays off until the next opening: close, wait, open again.
        ASSERT_TRUE(TapWhenReady(kSpin + "btnClose", 0.3));
        ASSERT_EQ(State(Playing()), "PLAYING");
        WaitForTheSlowVideo();
        ASSERT_TRUE(TapWhenReady("Canvas/SafeArea/Top/btnWatchVideo"));
        ASSERT_TRUE(TapWhenReady(kSpin + "btnWatchAds", 1.5));
        ASSERT_TRUE(WatchTheVideo());
    } else {
        ASSERT_TRUE(TapWhenReady(kSpin + "btnCoin"));
    }
    Wait(4); // the spin
    d = LookUntil([](const json& d) { return Open(d, "RewardPopup"); }, 4, 0.5);
    ASSERT_TRUE(Open(d, "RewardPopup")) << "the wheel never paid out";
    const Holdings won = Owned(d);
    EXPECT_EQ(won.coins, path() == Path::Slow ? 400 : 250);

    ASSERT_TRUE(TapWhenReady(kReward + "btnWatchAds", 0.9));
    d = VideoFails(nullptr); // slow: the reload after the wheel's video is still under way
    EXPECT_EQ(Owned(d), won) << "doubled without a video";
    ASSERT_TRUE(TapWhenReady(kReward + "btnClose"));
    d = LookUntil([](const json& d) { return !Open(d, "RewardPopup"); }, 2, 0.5);
    const Holdings after = Owned(d);
    // A power-up prize is stored with the spin; a coin prize shows in the balance once collected.
    const Holdings paid{won.coins, before.undo, before.hint, before.shuffle};
    const int changed = (after.coins != paid.coins) + (after.undo != paid.undo) + (after.hint != paid.hint) +
                        (after.shuffle != paid.shuffle);
    EXPECT_EQ(changed, 1) << "one prize, collected once: " << paid << " -> " << after;
    ASSERT_TRUE(TapWhenReady(kSpin + "btnClose"));
    Wait(0.5);
    d = LookUntil([](const json& d) { return d["values"]["rewards.open"].empty() && State(d) == "PLAYING"; },
                  2);
    EXPECT_EQ(d["values"]["rewards.open"], json::array());
    EXPECT_EQ(State(d), "PLAYING");
    EXPECT_EQ(Locks(d), std::vector<std::string>{});
}

TEST_P(AdvertFailure, StarChestInTheMenu) {
    Launch({"--scene", "Menu"}, {{"CURR_LEVEL", 7}, {"chest_countStar", 15}});
    ASSERT_TRUE(TapWhenReady("Canvas/SafeArea/btnChest", 0.8));
    Wait(3.2); // the chest's opening show
    json d = LookUntil([](const json& d) { return Active(d, kChest + "btnWatchAds"); }, 2);
    const Holdings before = Owned(d);
    if (videoLoads()) {
        ASSERT_TRUE(TapWhenReady(kChest + "btnWatchAds"));
        d = VideoFails(nullptr);
        EXPECT_EQ(Owned(d), before);
        EXPECT_TRUE(TakesTaps(d, kChest + "btnWatchAds")) << "the video can be tried again";
    } else {
        EXPECT_FALSE(TakesTaps(d, kChest + "btnWatchAds")) << "a video is offered with none loaded";
    }
    ASSERT_TRUE(TapWhenReady(kChest + "btnClose", 2, 3));
    d = LookUntil([](const json& d) { return !Open(d, "ChestPopup"); }, 2, 0.5);
    EXPECT_FALSE(Open(d, "ChestPopup"));
    EXPECT_EQ(Owned(d), before) << "closing the chest without its video gives nothing";
    EXPECT_EQ(d["values"]["config.chestCountStar"], 15) << "an unpaid chest keeps its stars";
    EXPECT_TRUE(TakesTaps(d, "Canvas/SafeArea/btnPlay"));
    EXPECT_EQ(Locks(d), std::vector<std::string>{});
}

TEST_P(AdvertFailure, CoinShopVideoCoins) {
    Launch({"--scene", "Menu"}, {{"CURR_LEVEL", 7}});
    ASSERT_TRUE(TapWhenReady("Canvas/SafeArea/btnShop", 0.8));
    ASSERT_TRUE(TapWhenReady(kVideoCoinRow + "btnBuy", 0.8));
    json d = VideoFails("Claim Reward Fail!");
    EXPECT_EQ(Owned(d).coins, 100);
    EXPECT_EQ(d["values"]["config.daily"]["videoCoinCount"], 10) << "a claim used up by a failed video";
    EXPECT_TRUE(TakesTaps(d, kVideoCoinRow + "btnBuy"));

    if (path() == Path::Slow) {
        WaitForTheSlowVideo();
        ASSERT_TRUE(TapWhenReady(kVideoCoinRow + "btnBuy"));
        ASSERT_TRUE(WatchTheVideo());
        d = LookUntil([](const json& d) { return Owned(d).coins != 100; }, 1);
        EXPECT_GT(Owned(d).coins, 100);
        EXPECT_EQ(d["values"]["config.daily"]["videoCoinCount"], 9);
    }
    ASSERT_TRUE(TapWhenReady(kShop + "btnClose"));
    d = LookUntil([](const json& d) { return !Open(d, "ShopPopup2"); }, 2, 0.5);
    EXPECT_FALSE(Open(d, "ShopPopup2"));
    EXPECT_TRUE(TakesTaps(d, "Canvas/SafeArea/btnPlay"));
    EXPECT_EQ(Locks(d), std::vector<std::string>{});
}

TEST_P(AdvertFailure, LevelListPick) {
    Launch({"--scene", "Menu"}, {{"CURR_LEVEL", 7}});
    ASSERT_TRUE(TapWhenReady("Canvas/SafeArea/btnLevel", 0.8));
    Wait(1.2);
    // Every cell has the same path: tap level 6's where its number is.
    json d = Look();
    std::string cell;
    for (const auto& o : d["objects"])
        if (o["path"].get<std::string>().find("LevelPopup") != std::string::npos &&
            o.value("text", "") == "6" && o["active"].get<bool>())
            cell = std::to_string(o["tapPoint"][0].get<float>()) + " " +
                   std::to_string(o["tapPoint"][1].get<float>());
    ASSERT_FALSE(cell.empty());
    game_->Send("tap " + cell);
    Wait(0.8); // the list closes, then asks
    PastTheInterstitial();
    d = Playing(2.5);
    EXPECT_EQ(d["values"]["play.level"], 6);
    EXPECT_EQ(Locks(d), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Paths, AdvertFailure, ::testing::ValuesIn(kPaths),
                         [](const ::testing::TestParamInfo<PathCase>& info) { return info.param.name; });
} // namespace
