// The real program played to a win and to a loss by a client that only looks at the dump and taps.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "client_moves.h"
#include "game_client.h"

namespace {

std::string PlayUntilTheEnd(int level, const nlohmann::json* (*choose)(const Board&)) {
    std::string store = ::testing::TempDir() + "client_" + std::to_string(level) + ".db";
    std::remove(store.c_str());
    GameClient game({TILETRIO_BINARY, "--headless", "--fast", "--seed", "11", "--level",
                     std::to_string(level), "--store", store, "--ads", "off", "--script", "-"});
    EXPECT_TRUE(game.running());
    game.Send("wait 2.5"); // the board flies in
    // Level 5's first visit opens the prize wheel by itself: close it once its buttons are in.
    nlohmann::json first = game.Dump();
    if (!first.is_null() && first["values"]["rewards.open"].is_array())
        for (const auto& open : first["values"]["rewards.open"])
            if (open == "SpinPopup") {
                game.Send("wait 2.2");
                game.Send("tap-object RewardCanvas/SafeArea/SpinPopup/btnClose");
                game.Send("wait 1");
            }
    return PlayToTheEnd(game, choose);
}

} // namespace

TEST(PlayClient, AClientThatLooksAndTapsWinsLevelTwo) {
    EXPECT_EQ(PlayUntilTheEnd(2, WinningMove), "WIN");
}

TEST(PlayClient, FillingTheBarWithoutATripleLosesLevelFive) {
    EXPECT_EQ(PlayUntilTheEnd(5, LosingMove), "LOSE");
}
