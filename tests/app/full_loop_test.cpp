// The whole game from a first launch, through the real program as a player would go: the consent,
// the menu, level 1 won through its guide, the coins claimed, home, the level list, level 2.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game_client.h"

namespace {

// The path of the active, on-screen object called `name` ("" when there is none).
std::string ActivePath(const nlohmann::json& dump, const std::string& name) {
    for (const auto& o : dump["objects"])
        if (o["name"] == name && o["active"].get<bool>() && o.contains("tapPoint")) return o["path"];
    return "";
}

// Looks until `ready` holds for the dump (at most `tries` looks, `wait` seconds apart).
template <class Ready>
nlohmann::json LookUntil(GameClient& game, Ready ready, int tries = 40, const char* wait = "wait 0.25") {
    nlohmann::json dump;
    for (int i = 0; i < tries; ++i) {
        dump = game.Dump();
        if (dump.is_null() || ready(dump)) return dump;
        game.Send(wait);
    }
    return dump;
}

// Taps the active object called `name` once it is there and has finished popping in; false when it
// never came.
bool TapWhenShown(GameClient& game, const std::string& name) {
    nlohmann::json dump =
        LookUntil(game, [&](const nlohmann::json& d) { return !ActivePath(d, name).empty(); });
    std::string path = dump.is_null() ? "" : ActivePath(dump, name);
    if (path.empty()) return false;
    game.Send("wait 0.6");
    game.Send("tap-object " + path);
    return true;
}

// A tile to take on level 1: a guided one while the guide runs, else the kind closest to three.
std::string NextTile(const nlohmann::json& dump) {
    const auto& guided = dump["values"]["play.guidedTiles"];
    std::map<int, int> inBar;
    for (const auto& slot : dump["values"]["play.bar"])
        ++inBar[slot["kind"].get<int>()];
    std::string best;
    int bestScore = -1;
    for (const auto& o : dump["objects"]) {
        if (!o.contains("tileState") || o["tileState"] != "FLOOR" || !o["touchable"].get<bool>()) continue;
        if (!guided.empty() && !o["guided"].get<bool>()) continue;
        int score = inBar[o["itemType"].get<int>()];
        if (score > bestScore) bestScore = score, best = o["path"];
    }
    return best;
}

} // namespace

TEST(FullLoop, AFirstLaunchAnswersConsentWinsLevel1GoesHomeAndStartsLevel2FromTheList) {
    std::string store = ::testing::TempDir() + "full_loop.db";
    for (const char* suffix : {"", "-wal", "-shm"})
        std::remove((store + suffix).c_str());
    GameClient game({TILETRIO_BINARY, "--headless", "--fast", "--seed", "5", "--ads", "no-fill", "--store",
                     store, "--script", "-"});
    ASSERT_TRUE(game.running());

    // The splash, then the consent question in the loading scene.
    EXPECT_EQ(game.Dump()["scene"], "Splash");
    ASSERT_TRUE(TapWhenShown(game, "Accept"));
    nlohmann::json dump = LookUntil(game, [](const nlohmann::json& d) { return d["scene"] == "Menu"; });
    ASSERT_EQ(dump["scene"], "Menu");
    EXPECT_EQ(dump["values"]["config.currCoin"], 100);
    EXPECT_EQ(dump["values"]["menu.txtLevel"], "Level:1");

    // Play: level 1 with its guide, to a win.
    ASSERT_TRUE(TapWhenShown(game, "btnPlay"));
    dump = LookUntil(game, [](const nlohmann::json& d) {
        return d["scene"] == "Play" && d["values"]["play.gameState"] == "PLAYING";
    });
    ASSERT_EQ(dump["values"]["play.level"], 1);
    for (int move = 0; move < 60; ++move) {
        dump = game.Dump();
        ASSERT_FALSE(dump.is_null());
        if (dump["values"]["play.gameState"] == "WIN") break;
        std::string tile = NextTile(dump);
        if (!tile.empty()) game.Send("tap-object " + tile);
        game.Send("wait 0.5");
    }
    ASSERT_EQ(dump["values"]["play.gameState"], "WIN");
    EXPECT_EQ(dump["values"]["config.currLevel"], 2);

    // Claim the coins, then home.
    ASSERT_TRUE(TapWhenShown(game, "btnClaim"));
    game.Send("wait 1");
    ASSERT_TRUE(TapWhenShown(game, "btnHome"));
    dump = LookUntil(game, [](const nlohmann::json& d) { return d["scene"] == "Menu"; });
    ASSERT_EQ(dump["scene"], "Menu");
    EXPECT_GT(dump["values"]["config.currCoin"].get<int>(), 100);
    EXPECT_EQ(dump["values"]["menu.txtLevel"], "Level:2");

    // The level list: level 2 is the current one; start it from there.
    game.Send("wait 1.2");
    ASSERT_TRUE(TapWhenShown(game, "btnLevel"));
    game.Send("wait 1.2");
    dump = game.Dump();
    // Every cell has the same path, so the cell of level 2 is tapped where its number is.
    std::string cell2;
    for (const auto& o : dump["objects"]) {
        const std::string path = o["path"];
        if (path.find("LevelPopup") != std::string::npos && o.value("text", "") == "2" &&
            o["active"].get<bool>())
            cell2 = std::to_string(o["tapPoint"][0].get<float>()) + " " +
                    std::to_string(o["tapPoint"][1].get<float>());
    }
    ASSERT_FALSE(cell2.empty());
    game.Send("tap " + cell2);
    dump = LookUntil(game, [](const nlohmann::json& d) {
        return d["scene"] == "Play" && d["values"]["play.gameState"] == "PLAYING";
    });
    EXPECT_EQ(dump["values"]["play.level"], 2);
    EXPECT_EQ(game.Quit(), 0);
}
