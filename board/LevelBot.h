#pragma once
// A player bot: it sees what a player sees (the uncovered tiles on the floors and the bar's contents,
// never a covered tile's kind) and reads which tile lies over which from the board model. It plays the
// real board, tapping through the tile's own tap path and stepping the engine's fixed clock until each
// move has landed before it looks again, or the board model alone, without an engine.
#include <cstdint>
#include <vector>

#include "board/BoardModel.h"
#include "engine/ref.h"

namespace eng {
class Engine;
}
class GameLevelManager;
class ItemTile;

// Power-ups the bot may spend in one game, like a new player's stock.
struct LevelBotBudget {
    int undo = 3;
    int suggest = 4;
    int shuffle = 4;
};

// How a tap reaches the tile: its tap call, or a finger pressed and released at its place.
enum class LevelBotTap { Direct, Pointer };

struct LevelBotOptions {
    LevelBotBudget budget;
    LevelBotTap tap = LevelBotTap::Direct;
    double step = 1.0 / 60.0;   // fixed frame step, seconds
    double maxSeconds = 1800.0; // game time after which the bot gives the game up as lost
    bool skipIdleFrames = true; // PlayLevelBotGame's engine skips frames in which nothing happens
    // PlayLevelBotGame's deal: the one a player gets ("Always winnable deals" on, as shipped), or with
    // false the level's own draw. The model game always plays the level's own draw.
    bool fairDeals = true;
};

struct LevelBotResult {
    bool won = false;
    bool started = false; // the board came into play at all
    int moves = 0;        // tiles the bot tapped into the bar
    int undos = 0;        // power-ups spent
    int hints = 0;
    int shuffles = 0;
    int tilesLeft = 0;  // tiles still on the floors at the end
    double seconds = 0; // game time from the start of play to the end
};

// What the bot would do next on a board.
struct LevelBotChoice {
    ItemTile* tile = nullptr; // nullptr: no tile can be tapped
    bool fatal = false;       // the tap fills the bar to seven without a triple
};

class LevelBot {
public:
    explicit LevelBot(const LevelBotOptions& options = {});

    // The policy: completes a triple when it can, then a triple it can see, then builds on kinds the bar
    // and the floors show most of; never picks a fatal tap while another tap exists.
    LevelBotChoice Choose(const GameLevelManager& board) const;

    // The same policy on the model alone (every free tile tappable): the tile, or -1 when none is free.
    int Choose(const BoardModel& board, bool* fatal = nullptr) const;

    // The tile just undone is not taken straight back by the next Choose (nullptr: none).
    void Avoid(ItemTile* tile);

    // Plays the board (in play already) until the game is won or lost, stepping `engine`.
    LevelBotResult Play(eng::Engine& engine, GameLevelManager& board);
    // Plays the model until it is won or lost, spending power-ups as on the real board; `draw` shuffles.
    // No clock: the result's seconds stay 0.
    LevelBotResult Play(BoardModel& board, const BoardDraw& draw);

private:
    // Taps `tile` and steps until it has landed in the bar (or been matched away).
    void TapAndLand(eng::Engine& engine, ItemTile* tile);
    // Spends a power-up when every tap would be fatal; false when none is left or none helps.
    bool TryPowerUp(eng::Engine& engine, GameLevelManager& board);
    bool TryPowerUp(BoardModel& board, const BoardDraw& draw);
    // Steps until no tile is on its way into or out of the bar.
    void Settle(eng::Engine& engine, const GameLevelManager& board);
    void Advance(eng::Engine& engine, double seconds);

    LevelBotOptions options_;
    LevelBotBudget left_;
    LevelBotResult result_;
    double clock_ = 0;
    eng::Ref<ItemTile> avoid_; // the tile just undone: not taken straight back
    int avoidTile_ = -1;       // the same on the model
};

struct LevelDefinition;

// One game of `def` on the board model: the deal drawn from `dealSeed` (as the level tool draws one), the
// bot's policy and power-ups, no engine.
LevelBotResult PlayLevelBotModelGame(const LevelDefinition& def, std::uint32_t dealSeed,
                                     const LevelBotOptions& options = {});
