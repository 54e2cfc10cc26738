/*
 * Starts a level without the usual scenes, either to let the bot play it or to read its deal. Both
 * entry points build the engine through StartLevelEngine, then reach the board through
 * GameLevelManager::instance, which may be null if the level did not start. What they return is
 * taken out inside an inner block; the end of that block destroys the engine, and Config is reset
 * after it.
 */
#include "play/LevelBotGame.h"

#include <memory>
#include <string>

#include "board/BoardTemplates.h"
#include "board/GameLevelManager.h"
#include "board/LevelTemplate.h"
#include "board/SortingLayerSetup.h"
#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/store.h"
#include "play/GamePlayManager.h"
#include "play/StarGroup.h"
#include "state/Config.h"

namespace {
// The entrance of the tallest board lasts about 1.4 s; give it room.
constexpr double kEntranceTimeout = 5.0;
} // namespace

namespace {
// A fresh engine with the level built and dealt from `dealSeed`, its board's first frame run; a
// returning player (no guide holds the board) with the setting for fair deals as given.
std::unique_ptr<eng::Engine> StartLevelEngine(const LevelDefinition& def, int level, std::uint32_t dealSeed,
                                              bool fairDeals, const LevelBotOptions& options) {
    auto engine = std::make_unique<eng::Engine>(); // owns the store, the seed and the templates below
    engine->SetSkipIdleFrames(options.skipIdleFrames);
    eng::Store::UseInMemory();
    // The reset comes before the tutorial flags and the fair-deal setting, since it would wipe
    // them if it ran later.
    Config::ResetForTests();
    Config::SetTut_1_Finished();
    Config::SetTut_2_Finished();
    Config::SetTut_3_Finished();
    Config::SetTut_4_Finished();
    // Level 5 would open the prize wheel's guide over the board first.
    Config::SetTut_Finished(Config::TUT::TUT_TOUCHSPIN_LEVEL5);
    Config::SetFairDeals(fairDeals);
    // Seeded before any frame is stepped, so the draws that deal the level start from this seed.
    eng::Random::InitState(dealSeed);
    SetupSortingLayers();
    RegisterBoardTemplates();
    const std::string name = "Level" + std::to_string(level);
    // The builder holds its own copies of the definition and the name, so it does not depend on
    // the caller's objects when it runs. Level 7 registers as "NewLevel/Level7".
    eng::Assets::RegisterTemplate("NewLevel/" + name,
                                  [def, name](eng::Transform* p) { return BuildLevelObject(def, p, name); });
    auto* gpm = eng::GameObject::Create("GamePlayManager")->AddComponent<GamePlayManager>();
    // These fields are filled in before the first frame is stepped, so the controller finds them
    // set when its frames run.
    gpm->isTest = true;
    gpm->level = level;
    gpm->starGroup = eng::GameObject::Create("StarGroup")->AddComponent<StarGroup>();
    engine->StepFrames(2, options.step);
    return engine;
}
} // namespace

LevelBotResult PlayLevelBotGame(const LevelDefinition& def, int level, std::uint32_t dealSeed,
                                const LevelBotOptions& options, std::int64_t solveNodes,
                                DealVerdict* verdict) {
    LevelBotResult result;
    {
        auto engine = StartLevelEngine(def, level, dealSeed, options.fairDeals, options);
        GameLevelManager* board = GameLevelManager::instance;
        // Solved before the bot's first tap, while the model still holds the full deal. With no
        // board, no budget or no place to store it, the verdict is left untouched.
        if (board && solveNodes > 0 && verdict) {
            DealSolverOptions solver;
            solver.maxNodes = solveNodes;
            *verdict = SolveDeal(board->boardModel, solver).verdict;
        }
        // Counts simulated time, not real time: with a step of 0.02 the entrance gets about 250
        // frames at most. The step must be above zero for the timeout to be reached.
        for (double t = 0; board && t < kEntranceTimeout && Config::gameState != Config::GAME_STATE::PLAYING;
             t += options.step)
            engine->StepFrames(1, options.step);
        if (board && Config::gameState == Config::GAME_STATE::PLAYING) {
            LevelBot bot(options);
            result = bot.Play(*engine, *board);
        } else if (board) {
            // The board never came into play, so only its remaining tiles are reported and the
            // other fields keep their defaults.
            result.tilesLeft = static_cast<int>(board->BoardTiles().size());
        }
    }
    Config::ResetForTests();
    return result;
}

LevelDeal DealLevel(const LevelDefinition& def, int level, std::uint32_t dealSeed, bool fairDeals) {
    LevelDeal deal;
    {
        auto engine = StartLevelEngine(def, level, dealSeed, fairDeals, {});
        if (const GameLevelManager* board = GameLevelManager::instance) {
            // Copies, because the board goes away with the engine at the end of this block.
            deal.board = board->boardModel;
            deal.records = board->listItemTileDatas;
            deal.line = board->dealWinningLine;
            deal.fairDeal = board->fairDealReport;
        }
    }
    Config::ResetForTests();
    return deal;
}
