// Board controller: the slot bar, matching and the end of the level.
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
constexpr int kSlotCount = 7;

void Remove(std::vector<ItemTileSlot*>& list, ItemTileSlot* entry) {
    list.erase(std::remove(list.begin(), list.end(), entry), list.end());
}

bool SameKind(const ItemTile* a, const ItemTile* b) {
    return a && b && a->itemData && b->itemData && a->itemData->itemType == b->itemData->itemType;
}
} // namespace

bool GameLevelManager::IsItemTileMoveToSlot() const {
    return static_cast<int>(listItemSlots.size()) < kSlotCount;
}

int GameLevelManager::FindIndexAddItemTileSlot(ItemTile* itemTile) const {
    for (int i = static_cast<int>(listItemSlots.size()) - 1; i >= 0; --i)
        if (SameKind(listItemSlots[i]->itemTile, itemTile)) return i + 1;
    return static_cast<int>(listItemSlots.size());
}

void GameLevelManager::AddItemSlot(ItemTile* itemTile) {
    if (listItemSlots.size() <= 6 && itemTile) {
        int i = FindIndexAddItemTileSlot(itemTile);
        eng::GameObject* object = itemTileSlotTemplate.Instantiate(slotParentTranform);
        ItemTileSlot* entry = object ? object->GetComponent<ItemTileSlot>() : nullptr;
        if (!entry) {
            eng::Log::Error("board",
                            "the slot template \"" + itemTileSlotTemplate.path + "\" makes no ItemTileSlot");
            return;
        }
        object->transform()->SetLocalPosition({ItemTile::TILE_SIZE * (i - 3), 0, 0});
        itemTile->transform()->SetParent(object->transform(), true);
        entry->SetItemTile(itemTile);
        itemTile->SetMoveToSlot(i);
        listCheckUndo_ItemTileSlots.push_back(entry);
        listItemSlots.insert(listItemSlots.begin() + i, entry);
        StartCoroutine(SetListItemSlot_ResetPosition_Now());
    }
    if (Config::CheckTutorial_2() && BoardHost::instance) BoardHost::instance->ShowTut2();
}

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

std::vector<ItemTileSlot*> GameLevelManager::FindMatch3_ItemTile_Slots(ItemTile* _itemTile) const {
    std::vector<ItemTileSlot*> found;
    for (ItemTileSlot* entry : listItemSlots) {
        if (SameKind(entry->itemTile, _itemTile)) found.push_back(entry);
        if (found.size() == 3) break;
    }
    return found;
}

int GameLevelManager::CountItemTileSlot_Have_ItemData(const ItemData* itemData) const {
    int count = 0;
    for (ItemTileSlot* entry : listItemSlots)
        if (entry->itemTile && entry->itemTile->itemData == itemData) ++count;
    return count;
}

void GameLevelManager::SetMoveItemSlot_Finished(ItemTile* _itemTile) {
    std::vector<ItemTileSlot*> match = FindMatch3_ItemTile_Slots(_itemTile);
    if (match.size() == 3) {
        if (countWinVoice % 3 == 0) {
            countWinVoice = 0;
            int v = eng::Random::Range(1, 3); // drawn with or without sound, so seeded boards repeat
            if (SoundManager::instance) SoundManager::instance->PlaySound_Voice(v);
        }
        countWinVoice += 1;
        for (ItemTileSlot* entry : match) {
            Remove(listItemSlots, entry);
            Remove(listCheckUndo_ItemTileSlots, entry);
            entry->SetItemSlot_Match3();
        }
        StartCoroutine(SetListItemSlot_ResetPosition());
        StartCoroutine(CheckGameWin());
        if (SoundManager::instance) SoundManager::instance->PlaySound_FreeBlock();
        if (BoardHost::instance) BoardHost::instance->SetAddScore();
        return;
    }
    if (listItemSlots.size() == 4 || listItemSlots.size() == 6) {
        countVoice = 0;
        int v = eng::Random::Range(3, 6);
        if (SoundManager::instance) SoundManager::instance->PlaySound_Voice(v);
        countVoice += 1;
    }
    StartCoroutine(CheckGameOver_Routine());
}

bool GameLevelManager::CheckGameFinished() const {
    for (eng::Transform* floor : listFloors)
        if (floor && floor->childCount() > 0) return false;
    return true;
}

bool GameLevelManager::CheckGameOver() const {
    if (static_cast<int>(listItemSlots.size()) < kSlotCount) return false;
    for (ItemTileSlot* entry : listItemSlots)
        if (entry->itemTile && CountItemTileSlot_Have_ItemData(entry->itemTile->itemData) == 3) return false;
    return true;
}

void GameLevelManager::SetGameWin() {
    if (BoardHost::instance) BoardHost::instance->SetGameWin();
}

void GameLevelManager::SetGameOver() {
    if (BoardHost::instance) BoardHost::instance->SetGameLose();
}

eng::Routine GameLevelManager::CheckGameWin() {
    bool finished = CheckGameFinished();
    if (finished && SoundManager::instance) SoundManager::instance->PlaySound_Clear();
    co_await eng::WaitForSeconds(0.5f);
    // An undo during the wait may have put a tile back on the board.
    if (finished && CheckGameFinished()) SetGameWin();
}

eng::Routine GameLevelManager::CheckGameOver_Routine() {
    if (!IsItemTileMoveToSlot() && SoundManager::instance) SoundManager::instance->PlaySound_NoMoreMove();
    co_await eng::WaitForSeconds(1.0f);
    if (CheckGameOver()) SetGameOver();
}
