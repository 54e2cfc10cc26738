#include "level_solve.h"

#include <random>

#include "board/DealSolver.h"
#include "board/FairDeal.h"

LevelSolveCount SolveLevelDeals(const LevelDefinition& def, int deals, std::uint32_t seed,
                                std::int64_t nodes) {
    LevelSolveCount count;
    std::vector<BoardTile> tiles = DealFromLevel(def, {});
    DealSolverOptions options;
    options.maxNodes = nodes;
    for (int d = 0; d < deals; ++d) {
        std::mt19937 random(seed + static_cast<std::uint32_t>(d) * 7919u);
        const std::vector<int> kinds = DrawLevelKinds(def, random);
        for (std::size_t i = 0; i < tiles.size(); ++i)
            tiles[i].kind = i < kinds.size() ? kinds[i] : 0;
        ++count.deals;
        switch (SolveDeal(tiles, options).verdict) {
        case DealVerdict::Winnable:
            ++count.winnable;
            break;
        case DealVerdict::Unwinnable:
            ++count.unwinnable;
            break;
        case DealVerdict::GaveUp:
            ++count.gaveUp;
            break;
        }
    }
    return count;
}
