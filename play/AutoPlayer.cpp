#include "play/AutoPlayer.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string>

#include "board/GameLevelManager.h"
#include "board/ItemTile.h"
#include "board/ItemTileSlot.h"
#include "engine/game_object.h"
#include "engine/harness.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/ui/text.h"
#include "menu/MenuManager.h"
#include "play/BuyItemPopup.h"
#include "play/FreeItemPopup.h"
#include "play/GamePlayManager.h"
#include "play/ItemOfferPopup.h"
#include "play/LosePopup2.h"
#include "play/WinPopup2.h"
#include "state/AdsGateway.h"
#include "state/Config.h"
#include "ui/TalUIButton.h"
#include "ui/TalUIView.h"

namespace {
using H = Config::ITEMHELP_TYPE;
using State = Config::ITEMTILE_STATE;
// The demo's finger; the mouse (0) stays the player's.
constexpr int kFinger = 7;
// Popups the demo only closes: it spins no wheel, shops for no coins and rates nothing.
constexpr const char* kClosedPopups[] = {"RatePopup", "PausePopup", "RewardPopup",
                                         "SpinPopup", "ChestPopup", "ShopPopup2"};
static_assert(std::size(kClosedPopups) == AutoPlayer::kClosedPopupCount);
// Where the advert network shows its full-screen adverts (its canvas lives across scenes), and their
// names in it.
constexpr const char* kFullScreenAdsPath = "AdNetwork/FullScreen";
constexpr const char* kInterstitial = "InterstitialAd";
constexpr const char* kRewarded = "RewardedAd";

// The video's countdown once the reward is earned.
constexpr const char* kVideoEarned = "Reward earned!";
// A button's press animation runs before its action: pressing again meanwhile does nothing.
constexpr float kButtonSeconds = 0.6f;

bool Shown(const eng::GameObject* go) {
    return go && go->activeInHierarchy();
}

eng::GameObject* Descendant(eng::GameObject* go, const std::string& name) {
    for (eng::Transform* child : go->transform()->children()) {
        eng::GameObject* c = child->gameObject();
        if (c->name == name) return c;
        if (eng::GameObject* found = Descendant(c, name)) return found;
    }
    return nullptr;
}

// A tile or a bar entry still flying: the board the bot looks at is not final yet.
bool Moving(const GameLevelManager& board) {
    for (ItemTile* t : board.BoardTiles())
        if (t->itemTileState != State::FLOOR) return true;
    for (ItemTileSlot* entry : board.listItemSlots)
        if (entry->itemTile && entry->itemTile->itemTileState != State::SLOT) return true;
    return false;
}

// A power-up the level allows (a locked button takes no taps) that the player owns, or can get: its button
// then opens the offer to buy one for coins or earn one with a video.
bool Usable(TalUIButton* button, H type) {
    if (!button || !Shown(button->gameObject()) || !button->Interactable()) return false;
    return Config::GetCount_ItemHelp(type) > 0 || Config::currCoin >= Config::COIN_PRICE_ITEM ||
           AdsGateway::instance().isRewardAds_Avaiable();
}
} // namespace

void AutoPlayer::Update() {
    if (releasePending_) {
        // The press went out last frame; lifting the finger at the same place makes the tap.
        eng::Harness::Release(pressedAt_, kFinger);
        releasePending_ = false;
        return;
    }
    CountGameEnd();
    wait_ -= eng::Time::unscaledDeltaTime();
    if (wait_ > 0) return;
    pressedButton_ = false;
    if (Act()) wait_ = pressedButton_ ? std::max(moveInterval, kButtonSeconds) : moveInterval;
}

void AutoPlayer::CountGameEnd() {
    GamePlayManager* gpm = GamePlayManager::instance;
    if (!gpm || counted_.get() == gpm) return;
    const bool won =
        Config::gameState == Config::GAME_STATE::WIN && WinPopup2::instance && WinPopup2::instance->IsOpen();
    // A loss is final once the popup offers only the retry (a revive would have played on).
    const LosePopup2* lose = LosePopup2::instance;
    const bool lost = Config::gameState == Config::GAME_STATE::LOSE && lose && lose->popupAction &&
                      Shown(lose->popupAction->gameObject());
    if (!won && !lost) return;
    counted_ = gpm->ref<GamePlayManager>();
    ++(won ? stats_.won : stats_.lost);
    stats_.lastLevel = gpm->level;
    stats_.lastWon = won;
}

bool AutoPlayer::PressOn(eng::GameObject* object) {
    eng::Vec2 px;
    if (!Shown(object) || !eng::Harness::ScreenPositionOf(object, px)) return false;
    eng::Harness::Press(px, kFinger);
    pressedAt_ = px;
    releasePending_ = true;
    return true;
}

bool AutoPlayer::PressButton(TalUIButton* button) {
    if (!button || !button->Interactable() || !PressOn(button->gameObject())) return false;
    pressedButton_ = true;
    return true;
}

bool AutoPlayer::Act() {
    bool shown = false;
    eng::GameObject* tap = PopupTap(shown);
    if (shown) {
        // A popup that just came is read before it is tapped; so is each next step of it.
        if (popupFront_ && tap && PressOn(tap)) {
            pressedButton_ = true;
            for (ItemOfferPopup* offer : {static_cast<ItemOfferPopup*>(BuyItemPopup::instance),
                                          static_cast<ItemOfferPopup*>(FreeItemPopup::instance)})
                if (offer && offer->btnWatchAds && tap == offer->btnWatchAds->gameObject()) bought_ = true;
        }
        popupFront_ = true;
        wait_ = pressedButton_ ? std::max(popupDelay, kButtonSeconds) : popupDelay;
        return false;
    }
    popupFront_ = false;
    GamePlayManager* gpm = GamePlayManager::instance;
    GameLevelManager* board = GameLevelManager::instance;
    if (gpm && board && Config::gameState == Config::GAME_STATE::PLAYING) return ActInPlay(*gpm, *board);
    if (gpm && gpm->levelLoadFailed) unloadable_ = gpm->level;
    // Back on the menu (the home button): play on; pressing Play again on a level that could not load
    // would only fail again, so the demo waits there for the player.
    if (!gpm && MenuManager::instance && unloadable_ != Config::currLevel)
        return PressButton(MenuManager::instance->btnPlay);
    return false;
}

eng::GameObject* AutoPlayer::Named(std::size_t index) {
    eng::Ref<eng::GameObject>& kept = closedPopups_[index];
    if (eng::GameObject* popup = kept.get()) return popup;
    // Built with the scene: a search after each load finds it, and a scene without it searches once.
    if (searchedScene_[index] == eng::SceneManager::ActiveSceneId()) return nullptr;
    searchedScene_[index] = eng::SceneManager::ActiveSceneId();
    eng::GameObject* popup = eng::GameObject::Find(kClosedPopups[index]);
    kept = popup ? popup->ref() : eng::Ref<eng::GameObject>();
    return popup;
}

eng::GameObject* AutoPlayer::FullScreenAd(const char* name) {
    eng::GameObject* layer = adLayer_.get();
    // Kept once found (the network makes it with its first advert and keeps it across scenes): a path
    // search from the roots at every step was a tenth of a fast run.
    if (!layer) {
        layer = eng::GameObject::Find(kFullScreenAdsPath);
        if (layer) adLayer_ = layer->ref();
    }
    if (!layer) return nullptr;
    for (eng::Transform* child : layer->transform()->children())
        if (child->gameObject()->name == name) return child->gameObject();
    return nullptr;
}

eng::GameObject* AutoPlayer::PopupTap(bool& shown) {
    auto button = [](TalUIButton* b) {
        return b && Shown(b->gameObject()) && b->Interactable() ? b->gameObject() : nullptr;
    };
    shown = true;
    // An interstitial over everything: its close button comes after a few seconds. The network builds
    // its adverts on its own layer when they show, so only that layer is looked at.
    if (eng::GameObject* ad = FullScreenAd(kInterstitial); Shown(ad)) return Descendant(ad, "btnCloseAd");
    // A video is watched to its end (closed early it earns nothing).
    if (eng::GameObject* ad = FullScreenAd(kRewarded); Shown(ad)) {
        eng::GameObject* countdown = Descendant(ad, "Countdown");
        eng::GameObject* label = countdown ? Descendant(countdown, "Text") : nullptr;
        auto* text = label ? label->GetComponent<eng::Text>() : nullptr;
        return text && text->text == kVideoEarned ? Descendant(ad, "btnCloseAd") : nullptr;
    }
    // Asked only in front of a popup that offers a video (each ask of a missing video starts a load).
    auto video = [] { return AdsGateway::instance().isRewardAds_Avaiable(); };
    // The demo opens these offers when it is stuck without the power-up it wants: one is bought with coins
    // or earned with a video, once per opening, and the offer is closed.
    for (ItemOfferPopup* offer : {static_cast<ItemOfferPopup*>(BuyItemPopup::instance),
                                  static_cast<ItemOfferPopup*>(FreeItemPopup::instance)}) {
        if (!offer || !Shown(offer->gameObject())) continue;
        const bool affordable =
            offer == FreeItemPopup::instance ? video() : Config::currCoin >= Config::COIN_PRICE_ITEM;
        if (!bought_ && affordable && button(offer->btnWatchAds)) return offer->btnWatchAds->gameObject();
        return button(offer->btnClose);
    }
    bought_ = false;
    for (std::size_t i = 0; i < std::size(kClosedPopups); ++i) {
        eng::GameObject* popup = Named(i);
        if (!Shown(popup)) continue;
        if (spinsForCoins && !spinPaid_ && std::string(kClosedPopups[i]) == "SpinPopup" &&
            Config::currCoin >= Config::SPIN_PRICE) {
            eng::GameObject* pay = Descendant(popup, "btnCoin");
            auto* payButton = pay ? pay->GetComponent<TalUIButton>() : nullptr;
            if (payButton && button(payButton)) {
                spinPaid_ = true;
                return pay;
            }
            return nullptr; // its buttons are still coming in
        }
        eng::GameObject* close = Descendant(popup, "btnClose");
        auto* closeButton = close ? close->GetComponent<TalUIButton>() : nullptr;
        return closeButton ? button(closeButton) : close;
    }
    if (WinPopup2* win = WinPopup2::instance; win && Shown(win->gameObject())) {
        // A player who can watch a video for more coins does: they buy power-ups later.
        eng::GameObject* claim = video() ? button(win->btnClaimxReward) : nullptr;
        if (!claim) claim = button(win->btnClaim);
        return claim ? claim : button(win->btnNextLevel);
    }
    if (LosePopup2* lose = LosePopup2::instance; lose && Shown(lose->gameObject())) {
        // Go on when it is free (the day's video) or affordable; else decline and retry the level.
        eng::GameObject* next = video() ? button(lose->btnContinue_Video) : nullptr;
        if (!next && Config::currCoin >= LosePopup2::REVIVE_COIN_PRICE) next = button(lose->btnContinue_Coin);
        if (!next) next = button(lose->btnNoThanks);
        return next ? next : button(lose->btnRestart);
    }
    shown = false;
    return nullptr;
}

bool AutoPlayer::ActInPlay(GamePlayManager& gpm, GameLevelManager& board) {
    // A tutorial points at one button: the player does as shown.
    if (Config::isShowTut2) return PressButton(gpm.btnUndo);
    if (Config::isShowTut3) return PressButton(gpm.btnSuggest);
    if (Config::isShowTut4) return PressButton(gpm.btnShuffle);
    if (!board.listItemTile_Tutorials.empty()) {
        ItemTile* guided = board.listItemTile_Tutorials.front().get();
        return guided && PressOn(guided->gameObject());
    }
    if (spinsForCoins && wheelOpenedIn_.get() != &gpm && Config::currCoin >= Config::SPIN_PRICE &&
        PressButton(gpm.btnWatchVideo)) {
        wheelOpenedIn_ = gpm.ref<GamePlayManager>();
        spinPaid_ = false;
        return true;
    }
    if (Moving(board) || board.CheckGameFinished() || !board.IsItemTileMoveToSlot()) return false;
    const LevelBotChoice choice = bot_.Choose(board);
    if (!choice.tile) return false;
    if (choice.fatal && UsePowerUp(gpm, board)) return true;
    bot_.Avoid(nullptr);
    if (!PressOn(choice.tile->gameObject())) return false;
    ++stats_.moves;
    return true;
}

bool AutoPlayer::UsePowerUp(GamePlayManager& gpm, GameLevelManager& board) {
    // Stuck: a hint fetches the third of a pair from under the floors.
    if (Usable(gpm.btnSuggest, H::SUGGEST) && board.CheckSuggestAvaiable())
        return PressButton(gpm.btnSuggest);
    // Else take the bad move back, and not straight again.
    if (Usable(gpm.btnUndo, H::UNDO) && board.CheckUndoAvaiable()) {
        if (Config::GetCount_ItemHelp(H::UNDO) > 0)
            bot_.Avoid(board.listCheckUndo_ItemTileSlots.back()->itemTile);
        return PressButton(gpm.btnUndo);
    }
    // Else new pictures on the floors.
    if (Usable(gpm.btnShuffle, H::SHUFFLE)) return PressButton(gpm.btnShuffle);
    return false;
}
