// Play scene controller: the three power-up buttons (undo, hint, shuffle).
#include <string>

#include "board/GameLevelManager.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui/text.h"
#include "play/ButtonItemLockManager.h"
#include "play/BuyItemPopup.h"
#include "play/FreeItemPopup.h"
#include "play/GamePlayManager.h"
#include "state/AdsGateway.h"
#include "state/ConfigStore.h"
#include "ui/CountBadge.h"
#include "ui/TalUIButton.h"

namespace {
using H = Config::ITEMHELP_TYPE;

// First level on which each power-up can be used.
constexpr int kUnlockUndo = 2, kUnlockSuggest = 3, kUnlockShuffle = 4;

ButtonItemLockManager* LockOf(TalUIButton* b) {
    return b ? b->gameObject()->GetComponent<ButtonItemLockManager>() : nullptr;
}

void ShowCount(int n, eng::Text* count, eng::Text* add, TalUIButton* button, bool locked) {
    if (count) {
        CountBadge::Set(count, std::to_string(n));
        count->gameObject()->SetActive(true);
    }
    if (add) add->gameObject()->SetActive(false);
    if (n != 0) {
        if (auto* lock = LockOf(button)) lock->ShowButtonItem_Lock(locked);
        return;
    }
    if (add) add->gameObject()->SetActive(true);
    if (count) {
        count->gameObject()->SetActive(false);
        count->text = "+";
    }
}

// A press accepted just before the end of the level completes after it; the board is decided by then.
// Once the last tile is taken or the bar is full, the end popup is on its way: a hint or shuffle
// would only spend a unit and an offer popup would open under it.
bool PowerUpsUsable(const GamePlayManager& gpm) {
    return Config::gameState == Config::GAME_STATE::PLAYING && !gpm.EndOfLevelPending();
}

// An owned undo still takes back the tile that filled the bar: the loss is checked again after it.
bool UndoRescuesFullBar(const GameLevelManager* board) {
    return Config::gameState == Config::GAME_STATE::PLAYING && board && !board->CheckGameFinished() &&
           board->CheckUndoAvaiable() && Config::GetCount_ItemHelp(H::UNDO) >= 1;
}

void Lock(TalUIButton* button, bool locked) {
    if (!button) return;
    button->SetInteractable(!locked);
    if (auto* lock = LockOf(button)) lock->ShowButtonItem_Lock(locked);
}
} // namespace

void GamePlayManager::LockButtonsForLevel() {
    Lock(btnUndo, level < kUnlockUndo);
    Lock(btnSuggest, level < kUnlockSuggest);
    Lock(btnShuffle, level < kUnlockShuffle);
}

void GamePlayManager::KeepLevelLocks() {
    if (btnUndo && level < kUnlockUndo) btnUndo->SetInteractable(false);
    if (btnSuggest && level < kUnlockSuggest) btnSuggest->SetInteractable(false);
    if (btnShuffle && level < kUnlockShuffle) btnShuffle->SetInteractable(false);
}

void GamePlayManager::SetUpdate_CountItem() {
    ShowCount(Config::GetCount_ItemHelp(H::UNDO), txtUndoCount, txtUndoAdd, btnUndo, level < kUnlockUndo);
    ShowCount(Config::GetCount_ItemHelp(H::SUGGEST), txtSuggestCount, txtSuggestAdd, btnSuggest,
              level < kUnlockSuggest);
    ShowCount(Config::GetCount_ItemHelp(H::SHUFFLE), txtShuffleCount, txtShuffleAdd, btnShuffle,
              level < kUnlockShuffle);
}

void GamePlayManager::TouchUndo() {
    GameLevelManager* board = GameLevelManager::instance;
    if (!PowerUpsUsable(*this) && !UndoRescuesFullBar(board)) return;
    const int n = Config::GetCount_ItemHelp(H::UNDO);
    if (board && board->CheckUndoAvaiable() && n >= 1) {
        // The unit and the end of the tutorial that pointed here are one action: one commit.
        config_store::OneCommit action("power-up");
        board->SetUndo();
        Config::UsePowerUp(H::UNDO);
        SetUpdate_CountItem();
        if (objUndoBG) objUndoBG->SetActive(true);
        if (Config::CheckTutorial_2() && Config::isShowTut2) HideTut2();
        AnalyticsGateway::instance().LogUsePowerUp(AnalyticsGateway::POWERUP_UNDO, level);
    } else if (n == 0) {
        OpenItemOffer(H::UNDO);
    }
    HideTut_HandGuide();
}

void GamePlayManager::TouchSuggest() {
    if (!PowerUpsUsable(*this)) return;
    if (Config::GetCount_ItemHelp(H::SUGGEST) >= 1) {
        config_store::OneCommit action("power-up");
        // The unit is spent in SetSuggestSuccess, only when the search finds tiles.
        if (GameLevelManager::instance) GameLevelManager::instance->SetSuggest();
        if (Config::CheckTutorial_3() && Config::isShowTut3) HideTut3();
        AnalyticsGateway::instance().LogUsePowerUp(AnalyticsGateway::POWERUP_HINT, level);
    } else {
        OpenItemOffer(H::SUGGEST);
    }
    HideTut_HandGuide();
}

void GamePlayManager::TouchShuffle() {
    if (!PowerUpsUsable(*this)) return;
    const int n = Config::GetCount_ItemHelp(H::SHUFFLE);
    if (n >= 1) {
        config_store::OneCommit action("power-up");
        if (GameLevelManager::instance) GameLevelManager::instance->SetShuffle();
        Config::UsePowerUp(H::SHUFFLE);
        SetUpdate_CountItem();
        if (objShuffleBG) objShuffleBG->SetActive(true);
        if (Config::CheckTutorial_4() && Config::isShowTut4) HideTut4();
        AnalyticsGateway::instance().LogUsePowerUp(AnalyticsGateway::POWERUP_SHUFFLE, level);
    } else {
        OpenItemOffer(H::SHUFFLE);
    }
    HideTut_HandGuide();
}

void GamePlayManager::SetSuggestSuccess() {
    Config::UsePowerUp(H::SUGGEST);
    SetUpdate_CountItem();
    if (objSuggestBG) objSuggestBG->SetActive(true);
}

void GamePlayManager::SetFreeItem_Success() {
    SetUpdate_CountItem();
}

void GamePlayManager::OpenBuyItemPopup(Config::ITEMHELP_TYPE type) {
    Config::gameState = Config::GAME_STATE::SHOP;
    if (buyItemPopup)
        buyItemPopup->OpenBuyItemPopup(type);
    else
        SetUnPause(); // no popup in this scene: play goes on
}

void GamePlayManager::OpenFreeItemPopup(Config::ITEMHELP_TYPE type) {
    Config::gameState = Config::GAME_STATE::SHOP;
    if (freeItemPopup)
        freeItemPopup->OpenFreeItemPopup(type);
    else
        SetUnPause();
}

void GamePlayManager::OpenItemOffer(Config::ITEMHELP_TYPE type) {
    if (freeItemPopup && Config::currCoin < Config::COIN_PRICE_ITEM &&
        AdsGateway::instance().isRewardAds_Avaiable())
        OpenFreeItemPopup(type);
    else
        OpenBuyItemPopup(type);
}
