/*
 * Registers named functions that describe the board as JSON arrays. Registration reads nothing:
 * each function looks up GameLevelManager::instance when it is called, so it follows a board that
 * is replaced later. Without a board the answer is an empty array, not an error.
 */
#include "scenes/BoardValues.h"

#include "board/GameLevelManager.h"
#include "board/ItemTile.h"
#include "board/ItemTileSlot.h"
#include "engine/named_values.h"
#include "state/Config.h"

namespace {

// A missing entry or an entry without a tile gives JSON null, which keeps it apart from any real
// tile id.
nlohmann::json TileIdOf(const ItemTileSlot* entry) {
    return entry && entry->itemTile ? nlohmann::json(entry->itemTile->indexShowTile) : nlohmann::json();
}

} // namespace

void RegisterBoardValues() {
    eng::NamedValues::Register("play.bar", [] {
        nlohmann::json bar = nlohmann::json::array();
        const GameLevelManager* board = GameLevelManager::instance;
        if (!board) return bar;
        for (std::size_t i = 0; i < board->listItemSlots.size(); ++i) {
            const ItemTileSlot* entry = board->listItemSlots[i];
            const ItemTile* tile = entry ? entry->itemTile : nullptr;
            // An empty slot is still listed, with a null tileId and kind 0, so an element's
            // position in the array matches its slot number.
            bar.push_back(
                {{"slot", i},
                 {"tileId", TileIdOf(entry)},
                 {"kind", tile && tile->itemData ? static_cast<int>(tile->itemData->itemType) : 0}});
        }
        return bar;
    });
    // Joining order: an undo takes back the last.
    eng::NamedValues::Register("play.undoOrder", [] {
        // The list's order is kept, and an entry without a tile stays in it as null, so the last
        // element is the next one to be undone.
        nlohmann::json order = nlohmann::json::array();
        if (const GameLevelManager* board = GameLevelManager::instance)
            for (const ItemTileSlot* entry : board->listCheckUndo_ItemTileSlots)
                order.push_back(TileIdOf(entry));
        return order;
    });
    // Tile ids that win the deal as dealt, from the start; empty when no line is known.
    eng::NamedValues::Register("play.winningLine", [] {
        nlohmann::json ids = nlohmann::json::array();
        if (const GameLevelManager* board = GameLevelManager::instance)
            for (int tile : board->dealWinningLine)
                ids.push_back(tile);
        return ids;
    });
    eng::NamedValues::Register("play.guidedTiles", [] {
        nlohmann::json ids = nlohmann::json::array();
        const GameLevelManager* board = GameLevelManager::instance;
        // Outside the first tutorial nothing is guided. During it a tile drops out of the answer
        // as soon as its state is no longer FLOOR.
        if (!board || !Config::CheckTutorial_1()) return ids;
        for (const auto& tile : board->listItemTile_Tutorials)
            if (tile && tile->itemTileState == Config::ITEMTILE_STATE::FLOOR)
                ids.push_back(tile->indexShowTile);
        return ids;
    });
}
