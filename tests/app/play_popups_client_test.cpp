// The play scene's popups in the real program, played by a client that looks at the dump and taps,
// with the simulated advert network filling every request.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "client_moves.h"
#include "engine/store.h"
#include "game_client.h"

namespace {
const std::string kWin = "Canvas/WinPopup/";
const std::string kLose = "Canvas/LosePopup/";

const nlohmann::json* Object(const nlohmann::json& dump, const std::string& path) {
    for (const auto& o : dump["objects"])
        if (o["path"] == path) return &o;
    return nullptr;
}
bool Active(const nlohmann::json& dump, const std::string& path) {
    const nlohmann::json* o = Object(dump, path);
    return o && (*o)["active"].get<bool>();
}
// The full-screen advert on screen of this kind ("rewarded", "interstitial"), or null.
const nlohmann::json* Advert(const nlohmann::json& dump, const char* kind) {
    for (const auto& o : dump["objects"])
        if (o.contains("ad") && o["ad"] == kind && o["active"].get<bool>()) return &o;
    return nullptr;
}
std::string CloseButtonOf(const nlohmann::json& advert) {
    return advert["path"].get<std::string>() + "/btnCloseAd";
}

// Watches the rewarded video to its end and closes it; false when none came.
bool WatchTheVideo(GameClient& game) {
    for (int i = 0; i < 40; ++i) {
        nlohmann::json d = game.Dump();
        const nlohmann::json* ad = Advert(d, "rewarded");
        if (ad && (*ad)["earned"].get<bool>()) {
            game.Send("tap-object " + CloseButtonOf(*ad));
            game.Send("wait 0.5");
            return true;
        }
        game.Send("wait 2");
    }
    return false;
}

// Closes an interstitial once its close button is there; nothing when none shows.
void CloseAnInterstitial(GameClient& game) {
    for (int i = 0; i < 10; ++i) {
        nlohmann::json d = game.Dump();
        const nlohmann::json* ad = Advert(d, "interstitial");
        if (!ad) return;
        if (Active(d, CloseButtonOf(*ad))) {
            game.Send("tap-object " + CloseButtonOf(*ad));
            game.Send("wait 0.3");
            return;
        }
        game.Send("wait 1");
    }
}

// The program on the player's saved level `level` (a fresh save), every advert filled.
std::vector<std::string> Program(int level, const std::string& store) {
    std::remove(store.c_str());
    {
        eng::KeyValueStore save(store);
        save.SetInt("CURR_LEVEL", level);
        // Level 5's first free spin is behind this player: the wheel does not open by itself.
        save.SetInt("TUT_TOUCHSPIN_LEVEL5", 1);
    }
    return {TILETRIO_BINARY, "--headless", "--fast",  "--seed",   "11",
            "--scene",       "Play",       "--store", store,      "--ads",
            "always-fill",   "--consent",  "accept",  "--script", "-"};
}

int CoinsFor(int stars) {
    const int table[] = {0, 2, 3, 5};
    return table[stars];
}
} // namespace

TEST(PlayPopupsClient, AWinClaimsFiveTimesItsCoinsAfterAVideoThenTheNextLevelStarts) {
    GameClient game(Program(2, ::testing::TempDir() + "popups_win.db"));
    ASSERT_TRUE(game.running());
    game.Send("wait 2.5");
    ASSERT_EQ(PlayToTheEnd(game, WinningMove), "WIN");
    nlohmann::json d = game.Dump();
    const int coins = d["values"]["config.currCoin"], stars = d["values"]["play.stars"];
    game.Send("wait 1.2"); // the stars pop in, the claims come
    // The pointer sweeps at one bar a second: look twice for where it is going, then press when it
    // reaches the middle of the bar.
    const std::string claimX = kWin + "popupReward/Content/btnClaimxReward";
    const std::string bar = kWin + "popupReward/Content/sliderReward";
    const float v1 = (*Object(game.Dump(), bar))["value"];
    game.Send("wait 0.05");
    const float v2 = (*Object(game.Dump(), bar))["value"];
    ASSERT_NE(v1, v2) << "the pointer does not move";
    const float toMiddle =
        v2 > v1 ? (v2 <= 0.5f ? 0.5f - v2 : 1.5f - v2) : (v2 >= 0.5f ? v2 - 0.5f : v2 + 0.5f);
    game.Send("wait " + std::to_string(toMiddle));
    game.Send("tap-object " + claimX);
    game.Send("wait 0.6");
    const float stopped = (*Object(game.Dump(), bar))["value"];
    EXPECT_NEAR(stopped, 0.5f, 0.05f);
    d = game.Dump();
    EXPECT_EQ((*Object(d, claimX + "/label/Text"))["text"], "+" + std::to_string(5 * CoinsFor(stars)));
    ASSERT_TRUE(WatchTheVideo(game));
    d = game.Dump();
    EXPECT_EQ(d["values"]["config.currCoin"], coins + 5 * CoinsFor(stars));

    game.Send("wait 1.5"); // the reward panel gives way to the next level
    d = game.Dump();
    ASSERT_TRUE(Active(d, kWin + "popupAction/Content/btnNextLevel"));
    game.Send("tap-object " + kWin + "popupAction/Content/btnNextLevel");
    game.Send("wait 0.6");
    CloseAnInterstitial(game);
    game.Send("wait 1");
    d = game.Dump();
    EXPECT_EQ(d["values"]["play.level"], 3);
    EXPECT_FALSE(Active(d, kWin.substr(0, kWin.size() - 1)));
    EXPECT_EQ(game.Quit(), 0);
}

TEST(PlayPopupsClient, ALossRevivesByVideoOnceThenOnlyRetryIsOffered) {
    GameClient game(Program(5, ::testing::TempDir() + "popups_lose.db"));
    ASSERT_TRUE(game.running());
    game.Send("wait 2.5");
    ASSERT_EQ(PlayToTheEnd(game, LosingMove), "LOSE");
    game.Send("wait 0.6"); // the revive offers
    game.Send("tap-object " + kLose + "popupReward/Content/btnContinue_Video");
    ASSERT_TRUE(WatchTheVideo(game));
    game.Send("wait 0.5");
    nlohmann::json d = game.Dump();
    EXPECT_EQ(d["values"]["play.gameState"], "PLAYING");
    EXPECT_EQ(d["values"]["play.isRevive"], true);
    EXPECT_FALSE(Active(d, "Canvas/LosePopup"));

    ASSERT_EQ(PlayToTheEnd(game, LosingMove), "LOSE");
    game.Send("wait 0.5");
    d = game.Dump();
    EXPECT_FALSE(Active(d, kLose + "popupReward/Content/btnContinue_Video")); // no second revive
    ASSERT_TRUE(Active(d, kLose + "popupAction/Content/btnRestart"));
    game.Send("tap-object " + kLose + "popupAction/Content/btnRestart");
    game.Send("wait 0.6");
    CloseAnInterstitial(game);
    game.Send("wait 3"); // the board flies in again
    d = game.Dump();
    EXPECT_EQ(d["values"]["play.level"], 5);
    EXPECT_EQ(d["values"]["play.isRevive"], false);
    EXPECT_EQ(d["values"]["play.gameState"], "PLAYING");
    EXPECT_EQ(game.Quit(), 0);
}
