#include "play/LevelBotGame.h"

#include <memory>
#include <string>

#include "board/BoardTemplates.h"
#include "board/FairDeal.h"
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

LevelBotResult PlayLevelBotGame(const LevelDefinition& def, int level, std::uint32_t dealSeed,
                                const LevelBotOptions& options, std::int64_t solveNodes,
                                DealVerdict* verdict) {
    LevelBotResult result;
    {
        auto engine = std::make_unique<eng::Engine>(); // owns the store, the seed and the templates below
        engine->SetSkipIdleFrames(options.skipIdleFrames);
        eng::Store::UseInMemory();
        Config::ResetForTests();
        // A returning player: no guide holds the board.
        Config::SetTut_1_Finished();
        Config::SetTut_2_Finished();
        Config::SetTut_3_Finished();
        Config::SetTut_4_Finished();
        Config::SetFairDeals(false);
        eng::Random::InitState(dealSeed);
        SetupSortingLayers();
        RegisterBoardTemplates();
        const std::string name = "Level" + std::to_string(level);
        eng::Assets::RegisterTemplate(
            "NewLevel/" + name, [def, name](eng::Transform* p) { return BuildLevelObject(def, p, name); });
        auto* gpm = eng::GameObject::Create("GamePlayManager")->AddComponent<GamePlayManager>();
        gpm->isTest = true;
        gpm->level = level;
        gpm->starGroup = eng::GameObject::Create("StarGroup")->AddComponent<StarGroup>();
        engine->StepFrames(2, options.step);
        GameLevelManager* board = GameLevelManager::instance;
        if (board && solveNodes > 0 && verdict) {
            DealSolverOptions solver;
            solver.maxNodes = solveNodes;
            *verdict = SolveDeal(DealFromBoard(*board), solver).verdict;
        }
        for (double t = 0; board && t < kEntranceTimeout && Config::gameState != Config::GAME_STATE::PLAYING;
             t += options.step)
            engine->StepFrames(1, options.step);
        if (board && Config::gameState == Config::GAME_STATE::PLAYING) {
            LevelBot bot(options);
            result = bot.Play(*engine, *board);
        } else if (board) {
            result.tilesLeft = static_cast<int>(board->BoardTiles().size());
        }
    }
    Config::ResetForTests();
    return result;
}
