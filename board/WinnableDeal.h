#pragma once
// Deals built winnable: the kinds are given along a random order of taps that the cover relation allows,
// keeping the bar within its seven slots, so the deal comes with its own winning line.
#include <vector>

#include "board/BoardModel.h"

struct WinnableDeal {
    std::vector<int> kinds; // per tile
    std::vector<int> line;  // taps that clear the board, in order
};

struct WinnableDealOptions {
    // How often the line goes on with a kind already in the bar rather than starting the next triple,
    // percent: lower interleaves more kinds in the bar. On every fifth level from 500 to 1000 (10 deals
    // each) the bot wins built deals least often from 25 down (0.73; 0.77 at 40, 0.81 at 70), drawn
    // deals the solver proves winnable 0.58: built deals stay somewhat easier than drawn ones.
    int joinPercent = 25;
};

// Gives `board`'s tiles kinds, one triple of `triples[i]` at a time (every entry is one triple; the
// order is kept where the bar allows, and no kind opens twice in the bar at once). `draw` picks the taps
// and the choices. Empty when the triples do not cover the tiles exactly.
WinnableDeal BuildWinnableDeal(const BoardModel& board, std::vector<int> triples, const BoardDraw& draw,
                               const WinnableDealOptions& options = {});
