#pragma once
// Deals built winnable: a drawn deal whose line is found as it goes, trading a few kinds where it would
// stick, so the deal comes with its own winning line and stays as close to a drawn one as it can.
#include <cstdint>
#include <vector>

#include "board/BoardModel.h"

struct WinnableDeal {
    std::vector<int> kinds; // per tile
    std::vector<int> line;  // taps that clear the board, in order
    int trades = 0;         // kinds moved off the draw to keep the line winning
};

struct WinnableDealOptions {
    // Between look-aheads, how often the line takes a tile in sight that joins a kind in the bar rather
    // than any tile that fits, percent.
    int joinPercent = 0;
    // Solver budget of each look-ahead (every few taps: can the deal as it lies be won from here?).
    // Without them the line trades a kind every few taps and the bot finds the deal far easier than a
    // drawn one: every other level from 500 to 1000, 20 seeds each, the bot wins 95.7 % of such deals
    // against 61.0 % of drawn deals the solver proves winnable; with 5000 nodes 63.0 %, with about two
    // kinds traded a deal (tiletrio-levels hardness).
    std::int64_t lookAheadNodes = 5000;
};

// Gives `board`'s tiles kinds, three tiles of `triples[i]` for every entry: first dealt at random, then
// a line is played on them (the solver's where it finds one from where the line stands, else taps that
// fit the bar), and where no tile in sight fits, one trades kinds with a tile still to come. `draw`
// picks the deal, the taps and the trades. Empty when the triples do not cover the tiles exactly.
WinnableDeal BuildWinnableDeal(const BoardModel& board, std::vector<int> triples, const BoardDraw& draw,
                               const WinnableDealOptions& options = {});
