#pragma once
// Rating levels by the bot: each level played over many seeded deals, in worker processes over every
// core (an engine in each), with the results in level order whatever the scheduling.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "board/LevelBot.h"
#include "board/LevelFile.h"

struct LevelRating {
    int level = 0;
    int tiles = 0;
    int floors = 0;
    int kinds = 0;
    bool fairDeals = true; // deals and wins are the bot's on the deals players get ("Always winnable deals")
    int deals = 0;
    int wins = 0;
    int drawnDeals = 0;    // the same seeds played on the level's own draw beside them (0: not played)
    int drawnWins = 0;
    int winnable = 0;      // of the level's own draws, deals the solver proved winnable
    int gaveUp = 0;        // of those, deals the solver gave up on (neither proved)
    double meanMoves = 0;  // taps per game
    double cpuSeconds = 0; // wall time the worker spent on the level
    std::string error;     // the level could not be loaded

    double WinRate() const { return deals > 0 ? static_cast<double>(wins) / deals : 0.0; }
    double DrawnWinRate() const { return drawnDeals > 0 ? static_cast<double>(drawnWins) / drawnDeals : 0.0; }
    // Share of deals proved winnable (deals given up on count as not proved).
    double WinnableShare() const { return deals > 0 ? static_cast<double>(winnable) / deals : 0.0; }
};

// A rating as one line of text and back (how workers hand results over).
std::string RatingToLine(const LevelRating& r);
LevelRating RatingFromLine(int level, const std::string& line);

// Seed of deal `deal` of level `level` under the run's seed.
std::uint32_t DealSeed(std::uint32_t seed, int level, int deal);

struct RateOptions {
    std::string dir; // folder of Level<N>.tmj files
    int from = 1;
    int to = 1;
    int deals = 20;
    std::uint32_t seed = 0;
    int jobs = 1;     // worker processes; 1 plays on the calling thread
    LevelBotOptions bot; // bot.fairDeals: the deals rated (on: the ones players get)
    bool alsoDrawn = false; // with fair deals on, play the level's own draw of the same seeds beside them
    std::int64_t solveNodes = 0; // > 0: each seed's own draw is also solved at this budget
};

// Plays `def` as level `level` over options.deals deals on this thread (options.dir, from, to and jobs
// are not used).
LevelRating RateLevelDefinition(const LevelDefinition& def, int level, const RateOptions& options);

// A source of the level to rate, when the levels do not come from files (tune's candidates).
using LevelSource = std::function<LevelFileResult(int level)>;

// Called after each finished level with the count done and the total.
using RateProgress = std::function<void(int done, int total)>;

// Rates options.from..to; levels come from `source`, or from options.dir when it is empty.
std::vector<LevelRating> RateLevels(const RateOptions& options, const LevelSource& source = {},
                                    const RateProgress& progress = {});

// Parallel map over levels in forked worker processes: `work` runs for each level on some worker and returns a
// result line (newlines become spaces; a throw becomes "!<what>"); the lines come back in the order of
// `levels`, and `progress` is called on the calling thread. jobs <= 1 runs on the calling thread.
std::vector<std::string> RunInWorkers(const std::vector<int>& levels, int jobs,
                                      const std::function<std::string(int level)>& work,
                                      const RateProgress& progress = {});

// Hardware threads of this machine (at least 1).
int HardwareJobs();
