#pragma once
// One headless game of a level played by the bot: a fresh engine, the board built from the level data,
// a seeded deal, fixed steps and no waiting.
#include <cstdint>
#include <vector>

#include "board/DealSolver.h"
#include "board/FairDeal.h"
#include "board/LevelBot.h"
#include "board/LevelFile.h"
#include "state/ItemTileData.h"

// Plays `def` as level `level` with the deal drawn from `dealSeed`. Makes the thread's engine (with an
// in-memory store) and resets Config's state, so it must not run while another engine lives on this
// thread; other threads may play their own games meanwhile.
// The bot plays the deal a player gets (`options.fairDeals`: "Always winnable deals" on or off); with
// `solveNodes` > 0 the deal it plays is also solved at that budget and the verdict stored in `*verdict`.
LevelBotResult PlayLevelBotGame(const LevelDefinition& def, int level, std::uint32_t dealSeed,
                                const LevelBotOptions& options = {}, std::int64_t solveNodes = 0,
                                DealVerdict* verdict = nullptr);

// The deal a level start gets for `dealSeed`: the board built as PlayLevelBotGame builds it, with the
// setting "Always winnable deals" as given, read before the first tap. Empty (no tiles) when the level
// does not start.
struct LevelDeal {
    BoardModel board;                  // every tile on its floor
    std::vector<ItemTileData> records; // per model tile: floor and cell
    std::vector<int> line;             // taps that win it, as the board knows them (fair deals on)
    FairDealReport fairDeal;           // how the start decided it (with the setting on)
};
LevelDeal DealLevel(const LevelDefinition& def, int level, std::uint32_t dealSeed, bool fairDeals);
