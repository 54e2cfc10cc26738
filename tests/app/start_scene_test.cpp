// The real program's ways in: a plain start at the splash, and the saved coins on every way that
// skips the loading scene (a first reward must add to them, never to 0).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/store.h"
#include "game_client.h"

namespace {
std::string StoreWith777Coins(const std::string& name) {
    std::string path = ::testing::TempDir() + name + ".db";
    for (const char* suffix : {"", "-wal", "-shm"})
        std::remove((path + suffix).c_str());
    eng::KeyValueStore store(path);
    store.SetInt("coin", 777);
    store.SetInt("CURR_LEVEL", 6);
    store.Save();
    return path;
}
} // namespace

struct EntryCase {
    const char* name;
    std::vector<std::string> options;
    const char* scene;
};

class StartScene : public ::testing::TestWithParam<EntryCase> {};

TEST_P(StartScene, EveryWayInShowsTheSavedCoins) {
    std::string store = StoreWith777Coins(GetParam().name);
    std::vector<std::string> args = {TILETRIO_BINARY, "--headless", "--fast", "--store",
                                     store,           "--script",   "-"};
    args.insert(args.end(), GetParam().options.begin(), GetParam().options.end());
    GameClient game(args);
    ASSERT_TRUE(game.running());
    game.Send("wait 0.5");
    nlohmann::json dump = game.Dump();
    ASSERT_FALSE(dump.is_null());
    EXPECT_EQ(dump["scene"], GetParam().scene);
    EXPECT_EQ(dump["values"]["config.currCoin"], 777);
    EXPECT_EQ(dump["values"]["config.currLevel"], 6);
    EXPECT_EQ(game.Quit(), 0);
}

INSTANTIATE_TEST_SUITE_P(Options, StartScene,
                         ::testing::Values(EntryCase{"plain", {}, "Splash"},
                                           EntryCase{"level", {"--level", "3"}, "Play"},
                                           EntryCase{"play", {"--scene", "Play"}, "Play"},
                                           EntryCase{"menu", {"--scene", "Menu"}, "Menu"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StartSceneFlow, APlainStartGoesFromTheSplashThroughLoadingToTheMenu) {
    std::string store = ::testing::TempDir() + "flow.db";
    std::remove(store.c_str());
    // A first launch asks for consent in the loading scene; answered beforehand, it does not hold it.
    GameClient game(
        {TILETRIO_BINARY, "--headless", "--fast", "--consent", "accept", "--store", store, "--script", "-"});
    ASSERT_TRUE(game.running());
    std::vector<std::string> seen;
    for (int i = 0; i < 20; ++i) {
        nlohmann::json dump = game.Dump();
        ASSERT_FALSE(dump.is_null());
        std::string scene = dump["scene"];
        if (seen.empty() || seen.back() != scene) seen.push_back(scene);
        if (scene == "Menu") break;
        game.Send("wait 0.5");
    }
    // The pre-load scene lasts a few frames, so a look every 0.5 s may or may not catch it.
    seen.erase(std::remove(seen.begin(), seen.end(), "PreLoad"), seen.end());
    EXPECT_EQ(seen, (std::vector<std::string>{"Splash", "LoadScene", "Menu"}));
}
