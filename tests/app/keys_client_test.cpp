// The real program played by keys alone: a client that reads the dump (where the focus ring is, which
// tiles a tap would take) and sends only "key" lines wins level 3, its hint tutorial included. And the
// ring is never shown to a player who only taps.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "client_moves.h"
#include "game_client.h"

namespace {

std::string Store(const std::string& name) {
    std::string path = ::testing::TempDir() + name + ".db";
    std::remove(path.c_str());
    return path;
}

const nlohmann::json* ObjectAt(const nlohmann::json& dump, const std::string& path) {
    for (const auto& o : dump["objects"])
        if (o["path"] == path) return &o;
    return nullptr;
}

// The arrow that heads from `from` towards `to` (screen centres), on the longer axis or the other one.
std::string Arrow(const nlohmann::json& from, const nlohmann::json& to, bool otherAxis) {
    const float dx = to["screen"][0].get<float>() - from["screen"][0].get<float>();
    const float dy = to["screen"][1].get<float>() - from["screen"][1].get<float>();
    const bool horizontal = (std::fabs(dx) >= std::fabs(dy)) != otherAxis;
    if (horizontal) return dx > 0 ? "right" : "left";
    return dy > 0 ? "down" : "up";
}

TEST(KeysClient, ArrowsAndEnterAloneWinLevelThree) {
    GameClient game({TILETRIO_BINARY, "--headless", "--fast", "--seed", "11", "--level", "3", "--store",
                     Store("keys_level3"), "--ads", "off", "--script", "-"});
    ASSERT_TRUE(game.running());
    game.Send("wait 2.5"); // the board flies in
    std::string state, lastFocus;
    int keysForThisTile = 0, taken = 0;
    bool otherAxis = false;
    for (int step = 0; step < 800; ++step) {
        const nlohmann::json dump = game.Dump();
        ASSERT_FALSE(dump.is_null()) << "the program has gone";
        state = dump["values"]["play.gameState"];
        if (state == "WIN" || state == "LOSE") break;
        const nlohmann::json& focus = dump["values"]["keyFocus"];
        const std::string focused = focus["target"].is_string() ? focus["target"].get<std::string>() : "";
        if (!focus["shown"].get<bool>()) {
            game.Send("key down"); // the first key only shows the ring
            game.Send("wait 0.1");
            continue;
        }
        const Board board = Look(dump);
        const nlohmann::json* tile = WinningMove(board);
        if (!tile) {
            // The hint tutorial holds the board: the ring is on the one button it lets through.
            if (!focus["tile"].get<bool>()) game.Send("key enter");
            game.Send("wait 0.7");
            continue;
        }
        if ((*tile)["path"] == focused) {
            game.Send("key enter");
            game.Send("wait 0.7");
            ++taken;
            keysForThisTile = 0;
            continue;
        }
        ASSERT_LT(++keysForThisTile, 40)
            << "the ring never reached " << (*tile)["path"] << " from " << focused;
        const nlohmann::json* from = ObjectAt(dump, focused);
        ASSERT_NE(from, nullptr) << focused;
        // An arrow that left the focus where it was: the other axis next.
        otherAxis = focused == lastFocus ? !otherAxis : false;
        lastFocus = focused;
        game.Send("key " + Arrow(*from, *tile, otherAxis));
        game.Send("wait 0.1");
    }
    EXPECT_EQ(state, "WIN");
    EXPECT_GT(taken, 5);
    EXPECT_EQ(game.Quit(), 0);
}

TEST(KeysClient, TheRingShowsFromTheFirstKeyAndNeverForTaps) {
    GameClient game({TILETRIO_BINARY, "--headless", "--fast", "--seed", "11", "--level", "2", "--store",
                     Store("keys_ring"), "--ads", "off", "--script", "-"});
    ASSERT_TRUE(game.running());
    game.Send("wait 2.5");
    auto shown = [&] { return game.Dump()["values"]["keyFocus"]["shown"].get<bool>(); };
    auto tapATile = [&] {
        const nlohmann::json dump = game.Dump();
        const Board b = Look(dump);
        ASSERT_FALSE(b.touchable.empty());
        game.Send("tap-object " + (*b.touchable.front())["path"].get<std::string>());
        game.Send("wait 0.7");
    };
    tapATile();
    EXPECT_FALSE(shown()) << "a player who only taps";
    game.Send("key right");
    game.Send("wait 0.1");
    EXPECT_TRUE(shown());
    // Enter takes the focused tile and the ring stays for the next one.
    const std::string before = game.Dump()["values"]["keyFocus"]["target"];
    game.Send("key enter");
    game.Send("wait 0.7");
    const nlohmann::json after = game.Dump();
    EXPECT_TRUE(after["values"]["keyFocus"]["shown"].get<bool>());
    EXPECT_NE(after["values"]["keyFocus"]["target"], before) << "the focus left the tile taken";
    const nlohmann::json* taken = ObjectAt(after, before);
    EXPECT_TRUE(taken == nullptr || (*taken)["tileState"] != "FLOOR") << before << " was not taken";
    tapATile();
    EXPECT_FALSE(shown()) << "the next tap hides it";
    game.Send("pad right");
    game.Send("wait 0.1");
    EXPECT_TRUE(shown()) << "a pad shows it";
    EXPECT_EQ(game.Quit(), 0);
}

} // namespace
