// Play scene controller: tutorial overlays, the hand pointer and the idle prompt.
#include "board/GameLevelManager.h"
#include "engine/assets.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/ui/rect_transform.h"
#include "play/FreeItemPopup.h"
#include "play/GamePlayManager.h"
#include "ui/TalUIButton.h"

// The same four conditions as the early return in Update. A case added to one must be added to the
// other, or SecondsUntilDue would give a due time for a clock that is standing still.
bool GamePlayManager::FrameIsIdle() const {
    return Config::gameState != Config::GAME_STATE::PLAYING || level < 5 || isShowAutoSuggest_Shuffle ||
           watchingWay;
}

double GamePlayManager::SecondsUntilDue() const {
    if (FrameIsIdle()) return kNeverDue;
    // What is left of the wait, converted because the clock in Update adds up game time, not real
    // time.
    return eng::Time::UnscaledSecondsFor(Config::AUTO_TIME_TO_SUGGEST_SHUFFLE - timeAutoSuggest_Shuffle);
}

void GamePlayManager::Update() {
    if (Config::gameState != Config::GAME_STATE::PLAYING || level < 5 || isShowAutoSuggest_Shuffle ||
        watchingWay)
        return;
    timeAutoSuggest_Shuffle += eng::Time::deltaTime();
    if (timeAutoSuggest_Shuffle >= Config::AUTO_TIME_TO_SUGGEST_SHUFFLE) ShowAutoSuggest_Shuffle();
}

void GamePlayManager::ShowAutoSuggest_Shuffle() {
    timeAutoSuggest_Shuffle = 0;
    // Set before the popup check below, so the clock stops either way and the prompt comes once
    // per idle spell; ResetTimeAutoSuggest or HideTut_HandGuide arms it again.
    isShowAutoSuggest_Shuffle = true;
    // No hand while the free-item popup is open (the flag stays set until the next move).
    if (FreeItemPopup::instance && FreeItemPopup::instance->isActiveAndEnabled()) return;
    const bool hintFinds = GameLevelManager::instance && GameLevelManager::instance->CheckSuggestAvaiable();
    // The hint goes first, but only when it would find tiles and one is owned. With 0 hints and 2
    // shuffles the hand goes to shuffle; with none of either it goes to the hint button.
    if (hintFinds && Config::GetCount_ItemHelp(Config::ITEMHELP_TYPE::SUGGEST) >= 1)
        ShowTut3_HandGuild();
    else if (Config::GetCount_ItemHelp(Config::ITEMHELP_TYPE::SHUFFLE) >= 1)
        ShowTut4_HandGuild();
    else
        ShowTut3_HandGuild(); // its "+" badge leads to buying one
}

void GamePlayManager::ResetTimeAutoSuggest() {
    timeAutoSuggest_Shuffle = 0;
    isShowAutoSuggest_Shuffle = false;
}

void GamePlayManager::ShowHandOn(TalUIButton* button) {
    if (!button) return;
    // The button guides and the idle prompt share one hand: if one is already out, it is moved to
    // the new button and no second one is made.
    if (!handGuild.get())
        if (eng::GameObject* hand = eng::Assets::Instantiate("HandGuide2", transform()))
            handGuild = hand->ref();
    eng::GameObject* hand = handGuild.get();
    if (!hand) return;
    auto* handRect = hand->GetComponent<eng::RectTransform>();
    auto* ownRect = gameObject()->GetComponent<eng::RectTransform>();
    auto* target = button->gameObject()->GetComponent<eng::RectTransform>();
    if (handRect && ownRect && target) {
        // On the canvas the hand's place is the button's centre in this object's space.
        eng::Rect r = target->ScreenRect();
        eng::Vec2 local;
        if (ownRect->ScreenPointToLocal(r.Center(), local)) {
            // The hand is a child of this object, so with both anchors in the middle its position
            // counts from this object's centre.
            handRect->anchorMin = handRect->anchorMax = {0.5f, 0.5f};
            handRect->anchoredPosition = local;
        }
        return;
    }
    // Without a rect on all three objects, the hand takes the button's world x and y, at depth 0.
    eng::Vec3 p = button->transform()->position();
    hand->transform()->SetPosition({p.x, p.y, 0});
}

void GamePlayManager::ShowTut2_HandGuild() {
    ShowHandOn(btnUndo);
}

void GamePlayManager::ShowTut3_HandGuild() {
    ShowHandOn(btnSuggest);
}

void GamePlayManager::ShowTut4_HandGuild() {
    ShowHandOn(btnShuffle);
}

void GamePlayManager::HideTut_HandGuide() {
    if (auto* hand = handGuild.get()) eng::Destroy(hand);
    handGuild.reset();
    timeAutoSuggest_Shuffle = 0;
    isShowAutoSuggest_Shuffle = false;
}

void GamePlayManager::ShowTut1() {
    if (tut1Obj) tut1Obj->SetActive(true);
    // This hand is the board's own, not handGuild, so HideTut_HandGuide does not remove it.
    if (GameLevelManager::instance) GameLevelManager::instance->ShowTut1_HandGuild();
}

void GamePlayManager::HideTut1() {
    if (tut1Obj) tut1Obj->SetActive(false);
    Config::SetTut_1_Finished();
}

void GamePlayManager::ShowTutN(bool& flag, Config::ITEMHELP_TYPE type, TalUIButton* button,
                               eng::GameObject* overlay) {
    // The flag is the caller's Config::isShowTutN, which the matching HideTutN clears again.
    flag = true;
    if (Config::GetCount_ItemHelp(type) <= 0) {
        Config::SetCount_ItemHelp(type, 1);
        SetUpdate_CountItem();
    }
    // Last among its siblings, the button is drawn above the overlay.
    if (button) button->transform()->SetAsLastSibling();
    if (overlay) overlay->SetActive(true);
}

void GamePlayManager::ShowTut2() {
    ShowTutN(Config::isShowTut2, Config::ITEMHELP_TYPE::UNDO, btnUndo, tut2Obj);
    ShowTut2_HandGuild();
}

void GamePlayManager::ShowTut3() {
    ShowTutN(Config::isShowTut3, Config::ITEMHELP_TYPE::SUGGEST, btnSuggest, tut3Obj);
    ShowTut3_HandGuild();
}

void GamePlayManager::ShowTut4() {
    ShowTutN(Config::isShowTut4, Config::ITEMHELP_TYPE::SHUFFLE, btnShuffle, tut4Obj);
    ShowTut4_HandGuild();
}

// Drops the hand directly instead of through HideTut_HandGuide, so the idle clock and its flag
// keep their values.
void GamePlayManager::HideTut2() {
    if (auto* hand = handGuild.get()) eng::Destroy(hand);
    handGuild.reset();
    if (tut2Obj) tut2Obj->SetActive(false);
    // Takes back the SetAsLastSibling of ShowTutN. The index is a fixed place among the siblings,
    // as are 2 for hint and 3 for shuffle, so reordering those children in the scene means
    // changing these numbers too.
    if (btnUndo) btnUndo->transform()->SetSiblingIndex(1);
    Config::isShowTut2 = false;
    Config::SetTut_2_Finished();
}

void GamePlayManager::HideTut3() {
    // Also restarts the idle clock, so the prompt comes only after another full wait.
    HideTut_HandGuide();
    if (tut3Obj) tut3Obj->SetActive(false);
    if (btnSuggest) btnSuggest->transform()->SetSiblingIndex(2);
    Config::isShowTut3 = false;
    Config::SetTut_3_Finished();
}

void GamePlayManager::HideTut4() {
    HideTut_HandGuide();
    if (tut4Obj) tut4Obj->SetActive(false);
    if (btnShuffle) btnShuffle->transform()->SetSiblingIndex(3);
    Config::isShowTut4 = false;
    Config::SetTut_4_Finished();
}
