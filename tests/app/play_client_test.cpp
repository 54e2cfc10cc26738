// The real program played to a win and to a loss by a client that only looks at the dump and taps.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game_client.h"

namespace {

struct Board {
    std::vector<const nlohmann::json*> touchable; // tiles a tap would take
    std::map<int, int> inBar;                     // kind -> tiles in or flying to the bar
    int barCount = 0;
};

Board Look(const nlohmann::json& dump) {
    Board b;
    for (const auto& o : dump["objects"]) {
        if (!o.contains("tileState") || !o["active"].get<bool>()) continue;
        std::string state = o["tileState"];
        if (state == "SLOT" || state == "MOVE_TO_SLOT") {
            ++b.inBar[o["itemType"].get<int>()];
            ++b.barCount;
        } else if (state == "FLOOR" && o["touchable"].get<bool>()) {
            b.touchable.push_back(&o);
        }
    }
    return b;
}

// Completes a triple when it can, else adds to the kind with most copies in reach; never fills the bar.
const nlohmann::json* WinningMove(const Board& b) {
    std::map<int, int> reach;
    for (auto* t : b.touchable)
        ++reach[(*t)["itemType"].get<int>()];
    const nlohmann::json* best = nullptr;
    int bestScore = -1;
    for (auto* t : b.touchable) {
        int kind = (*t)["itemType"];
        int have = b.inBar.count(kind) ? b.inBar.at(kind) : 0;
        int score = have == 2 ? 1000 : have * 100 + reach[kind] * 10;
        if (have < 2 && b.barCount >= 5 && have + reach[kind] < 3) continue; // would clog the bar
        if (score > bestScore) bestScore = score, best = t;
    }
    return best;
}

// Never lets three of a kind meet, so the bar fills up.
const nlohmann::json* LosingMove(const Board& b) {
    for (auto* t : b.touchable) {
        int kind = (*t)["itemType"];
        if ((b.inBar.count(kind) ? b.inBar.at(kind) : 0) < 2) return t;
    }
    return nullptr;
}

std::string PlayUntilTheEnd(int level, const nlohmann::json* (*choose)(const Board&)) {
    std::string store = ::testing::TempDir() + "client_" + std::to_string(level) + ".db";
    std::remove(store.c_str());
    GameClient game({TILETRIO_BINARY, "--headless", "--fast", "--seed", "11", "--level",
                     std::to_string(level), "--store", store, "--ads", "off", "--script", "-"});
    EXPECT_TRUE(game.running());
    game.Send("wait 2.5"); // the board flies in
    for (int move = 0; move < 300; ++move) {
        nlohmann::json dump = game.Dump();
        if (dump.is_null()) return "program gone";
        std::string state = dump["values"]["play.gameState"];
        if (state == "WIN" || state == "LOSE") return state;
        Board b = Look(dump);
        const nlohmann::json* tile = choose(b);
        if (tile) game.Send("tap-object " + (*tile)["path"].get<std::string>());
        game.Send("wait 0.7");
    }
    return "no end";
}

} // namespace

TEST(PlayClient, AClientThatLooksAndTapsWinsLevelTwo) {
    EXPECT_EQ(PlayUntilTheEnd(2, WinningMove), "WIN");
}

TEST(PlayClient, FillingTheBarWithoutATripleLosesLevelFive) {
    EXPECT_EQ(PlayUntilTheEnd(5, LosingMove), "LOSE");
}
