#pragma once
// How an outside client plays a level from the dump alone: the tiles a tap would take, what the bar
// holds, a move that wins and a move that loses.
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game_client.h"

struct Board {
    std::vector<const nlohmann::json*> touchable; // tiles a tap would take
    std::map<int, int> inBar;                     // kind -> tiles in or flying to the bar
    int barCount = 0;
};

inline Board Look(const nlohmann::json& dump) {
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
inline const nlohmann::json* WinningMove(const Board& b) {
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
inline const nlohmann::json* LosingMove(const Board& b) {
    for (auto* t : b.touchable) {
        int kind = (*t)["itemType"];
        if ((b.inBar.count(kind) ? b.inBar.at(kind) : 0) < 2) return t;
    }
    return nullptr;
}

// Taps by `choose` until the game is WIN or LOSE (that state), or the program has gone.
inline std::string PlayToTheEnd(GameClient& game, const nlohmann::json* (*choose)(const Board&)) {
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
