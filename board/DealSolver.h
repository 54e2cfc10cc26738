#pragma once
// Full-information solver for one deal: with every tile's kind known, finds taps that clear the board
// with the seven-slot bar and no power-ups, proves that none exist, or gives up at its node budget.
// Plain data only (no engine objects), so tools can run many deals on many threads.
#include <cstdint>
#include <vector>

// One tile of a deal: its floor, its centre in the board's space (floor offset included), its kind.
struct DealTile {
    int floor = 0;
    float x = 0;
    float y = 0;
    int kind = 0;
};

enum class DealVerdict { Winnable, Unwinnable, GaveUp };

struct DealSolverOptions {
    // Search nodes (taps tried) before giving up. Counting nodes, not time, keeps a seeded game's deal
    // the same on every machine.
    std::int64_t maxNodes = 200000;
};

struct DealSolution {
    DealVerdict verdict = DealVerdict::GaveUp;
    std::vector<int> taps; // indices into the deal's tiles, in tapping order (Winnable only)
    std::int64_t nodes = 0;
};

// Tile `upper` covers tile `lower`: a higher floor and cover detectors that overlap.
bool DealCovers(const DealTile& upper, const DealTile& lower);

DealSolution SolveDeal(const std::vector<DealTile>& tiles, const DealSolverOptions& options = {});

// Replays taps on the deal by the bar's rules; true when they are all legal and clear the board.
bool DealTapsWin(const std::vector<DealTile>& tiles, const std::vector<int>& taps);

const char* DealVerdictName(DealVerdict verdict);
