/*
 * Lets the board be played by picking tile objects: one call lists the collider objects of the
 * tiles that take a tap now, another taps the tile behind such an object. Without a board both do
 * nothing.
 */
#include "board/BoardFocus.h"

#include "board/GameLevelManager.h"
#include "board/ItemTile.h"
#include "engine/collider2d.h"
#include "engine/game_object.h"
#include "state/Config.h"

bool BoardFocus::Playing() const {
    return GameLevelManager::instance && Config::gameState == Config::GAME_STATE::PLAYING;
}

// Appends to out without clearing it, so a caller reusing the vector must empty it first.
void BoardFocus::TakeableTiles(std::vector<eng::GameObject*>& out) const {
    GameLevelManager* board = GameLevelManager::instance;
    if (!board) return;
    for (ItemTile* tile : board->BoardTiles())
        if (tile->touchCollider2D && tile->TakesTapNow()) out.push_back(tile->touchCollider2D->gameObject());
}

void BoardFocus::Take(eng::GameObject* tileObject) {
    GameLevelManager* board = GameLevelManager::instance;
    if (!board) return;
    // Asks TakesTapNow again, since the tile may have changed after it was listed; an object that
    // no longer qualifies is ignored.
    for (ItemTile* tile : board->BoardTiles())
        if (tile->touchCollider2D && tile->touchCollider2D->gameObject() == tileObject &&
            tile->TakesTapNow()) {
            tile->OnMouseUpAsButton(); // the board's own tap entry, as a finger's release
            return;
        }
}
