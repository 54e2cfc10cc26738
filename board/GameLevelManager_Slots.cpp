// Board controller: the slot bar, matching and the end of the level, as the board model rules them.
#include <algorithm>

#include "board/BoardHost.h"
#include "board/GameLevelManager.h"
#include "board/ItemTile.h"
#include "board/ItemTileSlot.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/random.h"
#include "menu/SoundManager.h"

namespace {
// Takes the pointer out of the list without destroying the entry; an entry that is not listed
// changes nothing.
void Remove(std::vector<ItemTileSlot*>& list, ItemTileSlot* entry) {
    list.erase(std::remove(list.begin(), list.end(), entry), list.end());
}

// Uses 0 for missing itemData, as DealFromBoard does, so kinds compare equal with those in the
// model.
int KindNumber(const ItemData* itemData) {
    return itemData ? static_cast<int>(itemData->itemType) : 0;
}
} // namespace

bool GameLevelManager::IsItemTileMoveToSlot() const {
    return boardModel.BarHasRoom();
}

int GameLevelManager::FindIndexAddItemTileSlot(ItemTile* itemTile) const {
    const int id = ModelTile(itemTile);
    return boardModel.SlotFor(id >= 0 ? boardModel.KindOf(id) : 0);
}

// Moves a tile from its floor into the bar, in the model and on screen. A tile that is unknown,
// already taken, or tapped with the bar full adds nothing. The entry is created before Take is
// called, so a broken template leaves the model unchanged.
void GameLevelManager::AddItemSlot(ItemTile* itemTile) {
    const int id = ModelTile(itemTile);
    if (id >= 0 && boardModel.OnFloor(id) && boardModel.BarHasRoom()) {
        eng::GameObject* object = itemTileSlotTemplate.Instantiate(slotParentTranform);
        ItemTileSlot* entry = object ? object->GetComponent<ItemTileSlot>() : nullptr;
        if (!entry) {
            eng::Log::Error("board",
                            "the slot template \"" + itemTileSlotTemplate.path + "\" makes no ItemTileSlot");
            return;
        }
        const int i = boardModel.Take(id);
        // Centres the seven places on the bar: index 3 lies at x 0, index 0 three tile widths to
        // the left.
        object->transform()->SetLocalPosition({ItemTile::TILE_SIZE * (i - 3), 0, 0});
        itemTile->transform()->SetParent(object->transform(), true);
        entry->SetItemTile(itemTile);
        itemTile->SetMoveToSlot(i);
        listCheckUndo_ItemTileSlots.push_back(entry);
        // Uses the index the model returned, which keeps this list in the model's bar order; the
        // undo list instead grows at its end. Entries to the right have now shifted by one, so the
        // routine below places them again.
        listItemSlots.insert(listItemSlots.begin() + i, entry);
        StartCoroutine(SetListItemSlot_ResetPosition_Now());
    }
    if (Config::CheckTutorial_2() && BoardHost::instance) BoardHost::instance->ShowTut2();
}

// Reads the list after the wait, so entries added or removed meanwhile are placed by their current
// index.
eng::Routine GameLevelManager::SetListItemSlot_ResetPosition_Now() {
    co_await eng::WaitForSeconds(0.01f);
    for (int i = 0; i < static_cast<int>(listItemSlots.size()); ++i)
        listItemSlots[i]->ResetPosSlot(i);
}

eng::Routine GameLevelManager::SetListItemSlot_ResetPosition() {
    co_await eng::WaitForSeconds(0.3f);
    for (int i = 0; i < static_cast<int>(listItemSlots.size()); ++i)
        listItemSlots[i]->ResetPosSlot(i);
}

// Returns the leftmost entries of the tile's kind, three at most and possibly fewer. A null tile
// searches for -1, kept apart from the 0 of a tile without itemData.
std::vector<ItemTileSlot*> GameLevelManager::FindMatch3_ItemTile_Slots(ItemTile* _itemTile) const {
    std::vector<ItemTileSlot*> found;
    const int kind = _itemTile ? KindNumber(_itemTile->itemData) : -1;
    for (ItemTileSlot* entry : listItemSlots) {
        const int id = ModelTile(entry->itemTile);
        if (id >= 0 && boardModel.KindOf(id) == kind) found.push_back(entry);
        if (found.size() == 3) break;
    }
    return found;
}

int GameLevelManager::CountItemTileSlot_Have_ItemData(const ItemData* itemData) const {
    return itemData ? boardModel.BarCount(KindNumber(itemData)) : 0;
}

// Called when a tile has reached its place in the bar. The model decides whether that completes a
// triple and reports the matched tiles as events, which are mapped back to bar entries here. A
// match leads to the win check and returns early; any other landing leads to the loss check.
void GameLevelManager::SetMoveItemSlot_Finished(ItemTile* _itemTile) {
    BoardEvents events;
    boardModel.Land(ModelTile(_itemTile), &events);
    std::vector<ItemTileSlot*> match;
    for (const BoardEvent& e : events)
        if (e.type == BoardEvent::Type::Matched)
            for (ItemTileSlot* entry : listItemSlots)
                if (ModelTile(entry->itemTile) == e.tile) match.push_back(entry);
    if (!match.empty()) {
        // A voice plays on the first match and every third one after it (1, 4, 7): the counter
        // reads 0, 1, 2, then 3, which resets it.
        if (countWinVoice % 3 == 0) {
            countWinVoice = 0;
            int v = eng::Random::Range(1, 3); // drawn with or without sound, so seeded boards repeat
            if (SoundManager::instance) SoundManager::instance->PlaySound_Voice(v);
        }
        countWinVoice += 1;
        // Read before the entries are told they matched; the middle one marks where the match is
        // shown.
        const eng::Vec3 where = match[1]->transform()->position();
        // Each entry leaves both lists before its match effect starts, so neither repositioning
        // nor undo can reach it afterwards.
        for (ItemTileSlot* entry : match) {
            Remove(listItemSlots, entry);
            Remove(listCheckUndo_ItemTileSlots, entry);
            entry->SetItemSlot_Match3();
        }
        StartCoroutine(SetListItemSlot_ResetPosition());
        StartCoroutine(CheckGameWin());
        if (SoundManager::instance) SoundManager::instance->PlaySound_FreeBlock();
        if (BoardHost::instance) {
            BoardHost::instance->SetAddScore();
            BoardHost::instance->ShowMatch(where, CheckGameFinished());
        }
        return;
    }
    // Without a match, the fourth and sixth entries bring a voice from 3 to 5, the upper bound of
    // Range being exclusive. The draw happens without sound too, as it advances the shared random
    // source.
    if (listItemSlots.size() == 4 || listItemSlots.size() == 6) {
        countVoice = 0;
        int v = eng::Random::Range(3, 6);
        if (SoundManager::instance) SoundManager::instance->PlaySound_Voice(v);
        countVoice += 1;
    }
    if (BoardHost::instance) BoardHost::instance->ShowBarCount(static_cast<int>(listItemSlots.size()));
    StartCoroutine(CheckGameOver_Routine());
}

bool GameLevelManager::CheckGameFinished() const {
    return boardModel.FloorsEmpty();
}

bool GameLevelManager::CheckGameOver() const {
    return boardModel.BarStuck();
}

void GameLevelManager::SetGameWin() {
    if (BoardHost::instance) BoardHost::instance->SetGameWin();
}

void GameLevelManager::SetGameOver() {
    if (BoardHost::instance) BoardHost::instance->SetGameLose();
}

// Both readings must hold. If this match left tiles on the floors, this routine cannot win even
// when they empty during the wait; a later match runs its own check.
eng::Routine GameLevelManager::CheckGameWin() {
    bool finished = CheckGameFinished();
    if (finished && SoundManager::instance) SoundManager::instance->PlaySound_Clear();
    co_await eng::WaitForSeconds(0.5f);
    // An undo during the wait may have put a tile back on the board.
    if (finished && CheckGameFinished()) SetGameWin();
}

// The sound goes by the bar being full now, but the loss is decided from the model a second later,
// so a change made in between still counts.
eng::Routine GameLevelManager::CheckGameOver_Routine() {
    if (!IsItemTileMoveToSlot() && SoundManager::instance) SoundManager::instance->PlaySound_NoMoreMove();
    co_await eng::WaitForSeconds(1.0f);
    if (CheckGameOver()) SetGameOver();
}
